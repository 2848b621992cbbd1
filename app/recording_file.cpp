// The recording file's lines: written one at a time, parsed whole.
#include "app/recording_file.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "app/modern_settings.h"
#include "app/option_values.h"

const char* const RecordingMagic = "vekorath-recording 1";

namespace {

const char Base64Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

std::string speedText(double speed) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", speed);
    return buf;
}

bool wordIs(const EventWord& w, const char* text) { return !w.quoted && w.text == text; }

bool toTick(const EventWord& w, int& out) {
    if (w.quoted || w.text.empty() || w.text.size() > 10) return false;
    for (const char c : w.text)
        if (c < '0' || c > '9') return false;
    const long long v = std::atoll(w.text.c_str());
    if (v > INT_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

bool isHash(const std::string& t) {
    if (t.size() != 64) return false;
    for (const char c : t)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// One header line "key value": "" or why it is wrong.
std::string parseHeaderLine(const std::vector<EventWord>& w, const char* key, RecordingHeader& h) {
    if (w.size() != 2 || !wordIs(w[0], key) || w[1].quoted) return std::string("expected \"") + key + " ...\"";
    const std::string key_ = key;
    const std::string& v = w[1].text;
    long long n = 0;
    if (key_ == "seed") return parseSeed(v, h.seed);
    if (key_ == "screen") return parseScreenSize(v, 80, 60, 8192, 8192, h.width, h.height);
    if (key_ == "scale") {
        const std::string why = parseWhole(v, 1, 4, n);
        h.scale = static_cast<int>(n);
        return why;
    }
    return parseSpeed(v, h.speed);
}

// The lines after the first five that still belong to the start, each
// before the first "at": "" or why the line is wrong; not set when the line
// is no header line.
bool parseExtraHeaderLine(const std::vector<EventWord>& w, RecordingHeader& h, std::string& why) {
    if (w.empty() || !wordIs(w[0], "modern")) return false;
    if (w.size() < 2) why = "\"modern\" names at least one setting";
    for (size_t k = 1; k < w.size() && why.empty(); ++k) {
        const ModernSwitch* sw = w[k].quoted ? nullptr : modernSwitch(w[k].text);
        if (sw == nullptr || !sw->recorded) why = "modern: \"" + w[k].text + "\" is not a setting a recording holds";
        else if (h.modern.*sw->field) why = "modern: " + w[k].text + " is named twice";
        else h.modern.*sw->field = true;
    }
    return true;
}

std::string parseBody(const std::vector<EventWord>& w, RecordedLine& l) {
    using Kind = RecordedLine::Kind;
    if (w.size() < 3 || !wordIs(w[0], "at") || !toTick(w[1], l.at)) return "expected \"at T ...\"";
    const std::string what = w[2].quoted ? std::string() : w[2].text;
    auto only = [&](Kind k, size_t words) -> std::string {
        l.kind = k;
        return w.size() == words ? std::string() : "\"" + what + "\" takes " + std::to_string(words - 3) + " values";
    };
    if (what == "start-timer") return only(Kind::StartTimer, 3);
    if (what == "end") return only(Kind::End, 3);
    if (what == "checkpoint") {
        if (std::string why = only(Kind::Checkpoint, 4); !why.empty()) return why;
        if (w[3].quoted || !isHash(w[3].text)) return "expected a SHA-256 in 64 hexadecimal digits";
        l.text = w[3].text;
        return {};
    }
    if (what == "listed") {
        l.kind = Kind::Listed;
        for (size_t k = 3; k < w.size(); ++k) {
            if (!w[k].quoted) return "expected quoted names";
            l.names.push_back(w[k].text);
        }
        return {};
    }
    if (what == "load-failed") {
        if (std::string why = only(Kind::LoadFailed, 4); !why.empty()) return why;
        if (!w[3].quoted) return "expected a quoted reason";
        l.text = w[3].text;
        return {};
    }
    if (what == "loaded") {
        if (std::string why = only(Kind::Loaded, 5); !why.empty()) return why;
        int size = 0;
        if (!toTick(w[3], size)) return "bad byte count";
        if (w[4].quoted || !base64Decode(w[4].text, l.bytes)) return "the bytes are not base64";
        if (l.bytes.size() != static_cast<size_t>(size)) return "the bytes do not match their count";
        return {};
    }
    l.kind = Kind::Event;
    return parseEventWords(w, l.event);
}

}  // namespace

std::string base64Encode(const std::vector<uint8_t>& bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t k = 0; k < bytes.size(); k += 3) {
        const uint32_t a = bytes[k];
        const uint32_t b = k + 1 < bytes.size() ? bytes[k + 1] : 0;
        const uint32_t c = k + 2 < bytes.size() ? bytes[k + 2] : 0;
        const uint32_t v = a << 16 | b << 8 | c;
        out += Base64Digits[v >> 18];
        out += Base64Digits[(v >> 12) & 63];
        out += k + 1 < bytes.size() ? Base64Digits[(v >> 6) & 63] : '=';
        out += k + 2 < bytes.size() ? Base64Digits[v & 63] : '=';
    }
    return out;
}

bool base64Decode(const std::string& text, std::vector<uint8_t>& bytes) {
    bytes.clear();
    if (text.size() % 4 != 0) return false;
    bytes.reserve(text.size() / 4 * 3);
    for (size_t k = 0; k < text.size(); k += 4) {
        const bool last = k + 4 == text.size();
        const int pad = last ? (text[k + 3] == '=') + (text[k + 2] == '=' && text[k + 3] == '=') : 0;
        uint32_t v = 0;
        for (int j = 0; j < 4; ++j) {
            const int d = j >= 4 - pad ? 0 : base64Value(text[k + j]);
            if (d < 0) return false;
            v = v << 6 | static_cast<uint32_t>(d);
        }
        bytes.push_back(static_cast<uint8_t>(v >> 16));
        if (pad < 2) bytes.push_back(static_cast<uint8_t>(v >> 8));
        if (pad < 1) bytes.push_back(static_cast<uint8_t>(v));
    }
    return true;
}

namespace {

// "" when no recorded setting is on: the header is then today's five lines.
std::string modernLine(const Modern& m) {
    const std::vector<std::string> names = recordedModernNames(m);
    if (names.empty()) return {};
    std::string line = "modern";
    for (const std::string& n : names) line += " " + n;
    return line + "\n";
}

}  // namespace

std::string formatRecordingHeader(const RecordingHeader& h) {
    return std::string(RecordingMagic) + "\nseed " + std::to_string(h.seed) + "\nscreen " + std::to_string(h.width) +
           "x" + std::to_string(h.height) + "\nscale " + std::to_string(h.scale) + "\nspeed " + speedText(h.speed) +
           "\n" + modernLine(h.modern);
}

std::string formatRecordedLine(const RecordedLine& l) {
    using Kind = RecordedLine::Kind;
    const std::string at = "at " + std::to_string(l.at) + " ";
    switch (l.kind) {
    case Kind::Event: {
        InputEvent e = l.event;
        e.at = l.at;
        return formatEvent(e);
    }
    case Kind::StartTimer: return at + "start-timer";
    case Kind::Listed: {
        std::string out = at + "listed";
        for (const std::string& n : l.names) out += " " + quoteEventText(n);
        return out;
    }
    case Kind::Loaded: return at + "loaded " + std::to_string(l.bytes.size()) + " " + base64Encode(l.bytes);
    case Kind::LoadFailed: return at + "load-failed " + quoteEventText(l.text);
    case Kind::Checkpoint: return at + "checkpoint " + l.text;
    case Kind::End: return at + "end";
    }
    return at;
}

EventsError parseRecording(const std::string& text, Recording& out) {
    out = Recording{};
    static const char* const HeaderKeys[] = {"seed", "screen", "scale", "speed"};
    size_t p = 0;
    int number = 0;
    int lastAt = 0;
    while (p < text.size()) {
        ++number;
        const size_t nl = text.find('\n', p);
        if (nl == std::string::npos) return {number, "the line is cut short (no newline): the recording ends inside it"};
        const std::string line = text.substr(p, nl - p);
        p = nl + 1;
        if (number == 1) {
            if (line != RecordingMagic) return {1, std::string("not a recording (it does not start \"") + RecordingMagic + "\")"};
            continue;
        }
        std::vector<EventWord> words;
        if (std::string why = splitEventWords(line, words); !why.empty()) return {number, why};
        if (number <= 5) {
            if (std::string why = parseHeaderLine(words, HeaderKeys[number - 2], out.header); !why.empty())
                return {number, why.rfind("expected", 0) == 0 ? why : std::string(HeaderKeys[number - 2]) + ": " + why};
            continue;
        }
        if (words.empty()) return {number, "an empty line"};
        if (out.lines.empty()) {
            std::string why;
            if (parseExtraHeaderLine(words, out.header, why)) {
                if (!why.empty()) return {number, why};
                continue;
            }
        }
        RecordedLine l;
        l.line = number;
        if (std::string why = parseBody(words, l); !why.empty()) return {number, why};
        if (l.at < lastAt) return {number, "the tick goes back (" + std::to_string(l.at) + " after " + std::to_string(lastAt) + ")"};
        lastAt = l.at;
        if (l.kind == RecordedLine::Kind::End && p < text.size()) return {number + 1, "a line after the end"};
        out.lines.push_back(std::move(l));
    }
    if (number < 5) return {number + 1, number == 0 ? "not a recording (the file is empty)" : "the recording's start is cut short"};
    return {};
}
