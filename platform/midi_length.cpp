// midiLengthMs: walks every track of a standard MIDI file, collecting tempo
// changes from all tracks, and converts the last event's tick to time.
#include "platform/midi_length.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

namespace {

struct Reader {
    const std::vector<uint8_t>& d;
    size_t p;
    size_t end;
    bool ok = true;
    uint8_t u8() {
        if (p >= end) { ok = false; return 0; }
        return d[p++];
    }
    uint32_t be(int n) {
        uint32_t v = 0;
        for (int k = 0; k < n; ++k) v = (v << 8) | u8();
        return v;
    }
    uint32_t vlq() {
        uint32_t v = 0;
        for (int k = 0; k < 4; ++k) {
            const uint8_t b = u8();
            v = (v << 7) | (b & 0x7F);
            if (!(b & 0x80)) return v;
        }
        ok = false;
        return v;
    }
};

}  // namespace

namespace {

struct MidiSummary {
    uint64_t lastTick = 0;
    uint32_t division = 0;
    std::map<uint64_t, uint32_t> tempo;  // tick -> microseconds per quarter
};

bool readMidi(const std::string& path, MidiSummary& out);

}  // namespace

long long midiLengthTicks(const std::string& path) {
    MidiSummary m;
    if (!readMidi(path, m)) return -1;
    return static_cast<long long>(m.lastTick);
}

long long midiLengthMs(const std::string& path) {
    MidiSummary m;
    if (!readMidi(path, m)) return -1;
    // Integrate time over the tempo map (500000 us per quarter until the first change).
    double us = 0;
    uint64_t prevTick = 0;
    uint32_t cur = 500000;
    for (const auto& [tk, tp] : m.tempo) {
        if (tk >= m.lastTick) break;
        us += double(tk - prevTick) * cur / m.division;
        prevTick = tk;
        cur = tp;
    }
    us += double(m.lastTick - prevTick) * cur / m.division;
    // Kept within the player's int positions (and the conversion defined).
    return static_cast<long long>(std::min(us / 1000.0, 2147483647.0));
}

namespace {

bool readMidi(const std::string& path, MidiSummary& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::vector<uint8_t> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (d.size() < 14 || std::string(d.begin(), d.begin() + 4) != "MThd") return false;
    Reader h{d, 8, d.size()};
    h.be(2);  // format
    const uint32_t tracks = h.be(2);
    const uint32_t division = h.be(2);
    if (division == 0 || (division & 0x8000)) return false;  // SMPTE time is not used by our pieces
    size_t pos = 8 + ((uint32_t(d[4]) << 24) | (uint32_t(d[5]) << 16) | (uint32_t(d[6]) << 8) | d[7]);
    std::map<uint64_t, uint32_t> tempo;  // tick -> microseconds per quarter
    uint64_t lastTick = 0;
    for (uint32_t t = 0; t < tracks; ++t) {
        if (pos + 8 > d.size() || std::string(d.begin() + pos, d.begin() + pos + 4) != "MTrk") return false;
        Reader r{d, pos + 4, d.size()};
        const uint32_t len = r.be(4);
        const size_t end = std::min(d.size(), r.p + len);
        r.end = end;
        uint64_t tick = 0;
        uint8_t status = 0;
        while (r.ok && r.p < end) {
            tick += r.vlq();
            uint8_t b = r.u8();
            if (b == 0xFF) {
                const uint8_t type = r.u8();
                const uint32_t n = r.vlq();
                if (type == 0x51 && n == 3) {
                    tempo[tick] = r.be(3);
                } else {
                    r.p += n;
                }
                if (type == 0x2F) {
                    lastTick = std::max(lastTick, tick);  // the end of the track ends the piece too
                    break;
                }
            } else if (b == 0xF0 || b == 0xF7) {
                r.p += r.vlq();
            } else {
                if (b & 0x80) {
                    status = b;
                    b = r.u8();
                }
                const uint8_t hi = status & 0xF0;
                if (hi != 0xC0 && hi != 0xD0) r.u8();
            }
            lastTick = std::max(lastTick, tick);
        }
        if (!r.ok) return false;
        pos = end;
    }
    out.lastTick = lastTick;
    out.division = division;
    out.tempo = std::move(tempo);
    return true;
}

}  // namespace
