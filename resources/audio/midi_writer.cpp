// MIDI file writing: events sorted per track, delta times as variable-length numbers.
#include "resources/audio/midi_writer.h"

#include <algorithm>
#include <fstream>

// The MidiTrack methods append finished messages stamped with absolute ticks, so they may be
// called in any time order. writeMidi later sorts each track, turns ticks into deltas and wraps
// the bytes in chunks. At equal ticks, order decides: 0 for setup and tempo, 1 for note-off, 2 for
// note-on. Channels are ORed into the status byte and must be 0 to 15.
void MidiTrack::program(int channel, int prog, uint32_t tick) {
    events.push_back({tick, 0, {static_cast<uint8_t>(0xC0 | channel), static_cast<uint8_t>(prog)}});
}

void MidiTrack::controller(int channel, int cc, int value, uint32_t tick) {
    events.push_back({tick, 0,
                      {static_cast<uint8_t>(0xB0 | channel), static_cast<uint8_t>(cc), static_cast<uint8_t>(value)}});
}

void MidiTrack::note(int channel, uint32_t tick, uint32_t length, int key, int velocity) {
    // A key outside the MIDI range drops the whole note, while velocity is clamped; its minimum is
    // 1 because a note-on with velocity 0 means note-off.
    if (key < 0 || key > 127) return;
    velocity = std::clamp(velocity, 1, 127);
    events.push_back({tick, 2,
                      {static_cast<uint8_t>(0x90 | channel), static_cast<uint8_t>(key), static_cast<uint8_t>(velocity)}});
    events.push_back({tick + length, 1, {static_cast<uint8_t>(0x80 | channel), static_cast<uint8_t>(key), 0}});
}

void MidiTrack::tempo(uint32_t tick, double bpm) {
    // Microseconds per quarter note: 120 bpm gives 500000. Only three bytes are stored, so the
    // value must stay below 2^24.
    const uint32_t us = static_cast<uint32_t>(60000000.0 / bpm);
    events.push_back({tick, 0,
                      {0xFF, 0x51, 3, static_cast<uint8_t>(us >> 16), static_cast<uint8_t>(us >> 8),
                       static_cast<uint8_t>(us)}});
}

namespace {
void put32(std::vector<uint8_t>& o, uint32_t v) {
    for (int k = 3; k >= 0; --k) o.push_back(static_cast<uint8_t>(v >> (8 * k)));
}
void putVlq(std::vector<uint8_t>& o, uint32_t v) {
    // Five groups of seven bits hold any 32-bit value. They are collected lowest first and emitted
    // in reverse, so 480 becomes 0x83 0x60.
    uint8_t buf[5];
    int n = 0;
    buf[n++] = v & 0x7F;
    while (v >>= 7) buf[n++] = static_cast<uint8_t>(0x80 | (v & 0x7F));
    while (n) o.push_back(buf[--n]);
}
}  // namespace

bool writeMidi(const std::string& path, std::vector<MidiTrack> tracks) {
    std::vector<uint8_t> out = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
    out.push_back(static_cast<uint8_t>(tracks.size() >> 8));
    out.push_back(static_cast<uint8_t>(tracks.size()));
    out.push_back(TicksPerQuarter >> 8);
    out.push_back(TicksPerQuarter & 255);
    for (auto& t : tracks) {
        // Being stable, the sort keeps messages with equal tick and order as they were added.
        std::stable_sort(t.events.begin(), t.events.end(), [](const MidiTrack::Event& a, const MidiTrack::Event& b) {
            return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
        });
        // The body is built apart because its length must precede it in the chunk.
        std::vector<uint8_t> body;
        putVlq(body, 0);
        body.push_back(0xFF);
        body.push_back(0x03);
        putVlq(body, static_cast<uint32_t>(t.name.size()));
        body.insert(body.end(), t.name.begin(), t.name.end());
        uint32_t last = 0;
        for (const auto& e : t.events) {
            // Sorted ticks never decrease, so this unsigned difference cannot wrap.
            putVlq(body, e.tick - last);
            last = e.tick;
            body.insert(body.end(), e.bytes.begin(), e.bytes.end());
        }
        putVlq(body, 0);
        body.insert(body.end(), {0xFF, 0x2F, 0x00});
        out.insert(out.end(), {'M', 'T', 'r', 'k'});
        put32(out, static_cast<uint32_t>(body.size()));
        out.insert(out.end(), body.begin(), body.end());
    }
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    f.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(f);
}
