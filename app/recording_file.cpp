// The recording file's lines: written one at a time, parsed whole.
#include "app/recording_file.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "app/modern_settings.h"
#include "app/option_values.h"
#include "app/packed_bytes.h"
#include "app/rules_number.h"
#include "persist/save_file.h"

// Turns a recording's header and lines into text and back. formatRecordingHeader and
// formatRecordedLine write what the parse functions accept, so a change to one side needs the same
// change on the other. A body line goes first through the two in-place parsers for loaded and
// state lines, then is split into words for parseBody, which hands any word it does not know to
// the events parser. Parsers return or set a reason, empty when the line is good, and put their
// results in the header or line passed in. Header lines must be parsed in file order, because the
// scale is checked against the screen read before it.
const char* const RecordingMagic = "vekorath-recording 1";
const size_t RecordedLoadLimit = SavedGameSize + 1;
#ifdef VEK_VERSION
const char* const GameVersion = VEK_VERSION;
#else
const char* const GameVersion = "unknown";
#endif

namespace {

const char Base64Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gives -1 for a character outside the 64 digits, '=' included, so padding is accepted only where
// base64Decode has already counted it.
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

// A quoted word never counts as a keyword, even when its text is the same.
bool wordIs(const EventWord& w, const char* text) { return !w.quoted && w.text == text; }

// Reads ticks and also the byte count of a loaded line. out keeps its old value when the word is
// refused.
bool toTick(const EventWord& w, int& out) {
    if (w.quoted || w.text.empty() || w.text.size() > 10) return false;
    for (const char c : w.text)
        if (c < '0' || c > '9') return false;
    // Ten digits are enough for INT_MAX (2147483647) and cannot overflow a long long, so the range
    // check after the conversion is reliable.
    const long long v = std::atoll(w.text.c_str());
    if (v > INT_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

// Upper-case digits are refused, which leaves one spelling per hash. Checkpoints use the default
// of 64 digits, digests pass 16.
bool isHash(const std::string& t, size_t digits = 64) {
    if (t.size() != digits) return false;
    for (const char c : t)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// A loaded game's line, "at T loaded N BASE64", read in place: its bytes are
// the only copy made. False when the line is of another kind.
bool parseLoadedLine(std::string_view line, RecordedLine& l, std::string& why) {
    // In "at 40 loaded 3 AAEC", b is 5 (the space after the tick), the count starts at b + 8 = 13,
    // c is 14 and the base64 runs from 15. A false return leaves l and why untouched, so the next
    // parser can try the line; true with why set means a loaded line that is wrong.
    if (line.substr(0, 3) != "at ") return false;
    const size_t b = line.find(' ', 3);
    if (b == std::string::npos || line.substr(b, 8) != " loaded ") return false;
    l.kind = RecordedLine::Kind::Loaded;
    const size_t c = line.find(' ', b + 8);
    if (!toTick(EventWord{std::string(line.substr(3, b - 3)), false}, l.at)) {
        why = "expected \"at T ...\"";
    } else if (c == std::string::npos || line.find(' ', c + 1) != std::string::npos) {
        why = "\"loaded\" takes 2 values";
    } else if (int size = 0; !toTick(EventWord{std::string(line.substr(b + 8, c - b - 8)), false}, size)) {
        why = "bad byte count";
    } else if (static_cast<size_t>(size) > RecordedLoadLimit) {
        // The limit is applied to the stated count before any decoding is done.
        why = "more bytes than a load reads (" + std::to_string(RecordedLoadLimit) + ")";
    } else if (!base64Decode(line.substr(c + 1), l.bytes)) {
        why = "the bytes are not base64";
    } else if (l.bytes.size() != static_cast<size_t>(size)) {
        // A load of no bytes passes too: it is written "loaded 0 " with a trailing space, which c
        // finds, and the empty text after it decodes to nothing.
        why = "the bytes do not match their count";
    }
    return true;
}

// The lines after the first five that still belong to the start, each
// before the first "at": "" or why the line is wrong; not set when the line
// is no header line.
bool parseExtraHeaderLine(const std::vector<EventWord>& w, RecordingHeader& h, std::string& why) {
    if (w.empty() || !wordIs(w[0], "modern")) return false;
    if (w.size() < 2) why = "\"modern\" names at least one setting";
    // Stops at the first fault; settings named before it on the line are already switched on in h
    // by then.
    for (size_t k = 1; k < w.size() && why.empty(); ++k) {
        const ModernSwitch* sw = w[k].quoted ? nullptr : modernSwitch(w[k].text);
        // A setting that exists but is not marked as recorded is refused in the same way as an
        // unknown or quoted name.
        if (sw == nullptr || !sw->recorded) why = "modern: \"" + w[k].text + "\" is not a setting a recording holds";
        else if (h.modern.*sw->field) why = "modern: " + w[k].text + " is named twice";
        else h.modern.*sw->field = true;
    }
    return true;
}

// names is appended to and not cleared, so l must be a fresh RecordedLine.
std::string parseBody(const std::vector<EventWord>& w, RecordedLine& l) {
    using Kind = RecordedLine::Kind;
    if (w.size() < 3 || !wordIs(w[0], "at") || !toTick(w[1], l.at)) return "expected \"at T ...\"";
    // A quoted third word becomes empty here, matches none of the kinds below and ends up with the
    // events parser.
    const std::string what = w[2].quoted ? std::string() : w[2].text;
    // words counts "at", the tick and the kind as well, so 4 means one value. The kind is set even
    // when the count is wrong.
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
    if (what == "digest") {
        if (std::string why = only(Kind::Digest, 4); !why.empty()) return why;
        if (w[3].quoted || !isHash(w[3].text, 16)) return "expected a digest in 16 hexadecimal digits";
        l.text = w[3].text;
        return {};
    }
    if (what == "listed") {
        l.kind = Kind::Listed;
        // No names at all is valid: the panel's list was empty.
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
    // Everything not matched above is taken for an event, and the whole line goes along, "at T"
    // included.
    l.kind = Kind::Event;
    return parseEventWords(w, l.event);
}

// "at T state BASE64", read in place like a load.
bool parseStateLine(std::string_view line, RecordedLine& l, std::string& why) {
    // Works by offsets like parseLoadedLine, with " state " being 7 characters. There is no byte
    // count here; unpackSavedGame decides whether the bytes are good.
    if (line.substr(0, 3) != "at ") return false;
    const size_t b = line.find(' ', 3);
    if (b == std::string::npos || line.substr(b, 7) != " state ") return false;
    l.kind = RecordedLine::Kind::State;
    const std::string_view text = line.substr(b + 7);
    std::vector<uint8_t> packed;
    if (!toTick(EventWord{std::string(line.substr(3, b - 3)), false}, l.at)) why = "expected \"at T ...\"";
    else if (text.find(' ') != std::string_view::npos) why = "\"state\" takes 1 value";
    else if (!base64Decode(text, packed)) why = "the bytes are not base64";
    else if (!unpackSavedGame(packed, l.bytes)) why = "the bytes are not a compressed saved game";
    return true;
}

}  // namespace

// Leading zeros are kept, since parseBody insists on 16 digits: 255 becomes "00000000000000ff".
// The buffer holds those 16 and the terminating zero.
std::string digestText(uint64_t digest) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(digest));
    return buf;
}

std::string base64Encode(const std::vector<uint8_t>& bytes) {
    std::string out;
    // Rounds up to whole groups of three: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t k = 0; k < bytes.size(); k += 3) {
        const uint32_t a = bytes[k];
        const uint32_t b = k + 1 < bytes.size() ? bytes[k + 1] : 0;
        const uint32_t c = k + 2 < bytes.size() ? bytes[k + 2] : 0;
        // Three bytes make 24 bits, cut into four digits of 6 bits. Missing bytes count as 0 and
        // their digits become '='. The bytes 1 and 2 give v = 0x010200, digits 0, 16 and 8, thus
        // "AQI=".
        const uint32_t v = a << 16 | b << 8 | c;
        out += Base64Digits[v >> 18];
        out += Base64Digits[(v >> 12) & 63];
        out += k + 1 < bytes.size() ? Base64Digits[(v >> 6) & 63] : '=';
        out += k + 2 < bytes.size() ? Base64Digits[v & 63] : '=';
    }
    return out;
}

// Empty text is valid and gives no bytes. After a false return, bytes may hold the groups decoded
// before the bad one.
bool base64Decode(std::string_view text, std::vector<uint8_t>& bytes) {
    bytes.clear();
    if (text.size() % 4 != 0) return false;
    bytes.reserve(text.size() / 4 * 3);
    for (size_t k = 0; k < text.size(); k += 4) {
        const bool last = k + 4 == text.size();
        // Padding counts in the last group alone: "AQI=" has 1, "AQ==" has 2. An '=' anywhere else
        // reaches base64Value and fails the decode, as in "A===", where the second character is
        // refused.
        const int pad = last ? (text[k + 3] == '=') + (text[k + 2] == '=' && text[k + 3] == '=') : 0;
        uint32_t v = 0;
        for (int j = 0; j < 4; ++j) {
            const int d = j >= 4 - pad ? 0 : base64Value(text[k + j]);
            if (d < 0) return false;
            v = v << 6 | static_cast<uint32_t>(d);
        }
        // One byte is left out for each '=' of padding, so "AQ==" yields the single byte 1.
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
    // The newline belongs to the result, so that having no settings adds no empty line, which
    // parseRecordingHeaderExtra would refuse.
    return line + "\n";
}

}  // namespace

// The magic, seed, screen, scale and speed must stay the first five lines in this order, because
// the reader tells them apart by line number. The lines after them are recognised by their first
// word.
std::string formatRecordingHeader(const RecordingHeader& h) {
    return std::string(RecordingMagic) + "\nseed " + std::to_string(h.seed) + "\nscreen " + std::to_string(h.width) +
           "x" + std::to_string(h.height) + "\nscale " + std::to_string(h.scale) + "\nspeed " + speedText(h.speed) +
           "\nversion " + GameVersion + "\nrules " + std::to_string(RulesNumber) + "\n" + modernLine(h.modern) +
           (h.keys.isDefault() ? std::string() : "keys " + h.keys.changes() + "\n");
}

std::string formatRecordedLine(const RecordedLine& l) {
    using Kind = RecordedLine::Kind;
    const std::string at = "at " + std::to_string(l.at) + " ";
    switch (l.kind) {
    case Kind::Event: {
        // The line's own tick overrides the one stored in the event, so l.at is the one that
        // counts.
        InputEvent e = l.event;
        e.at = l.at;
        return formatEvent(e);
    }
    case Kind::StartTimer: return at + "start-timer";
    case Kind::Listed: {
        std::string out = at + "listed";
        // Names must be quoted, as parseBody refuses bare ones.
        for (const std::string& n : l.names) out += " " + quoteEventText(n);
        return out;
    }
    case Kind::Loaded: return at + "loaded " + std::to_string(l.bytes.size()) + " " + base64Encode(l.bytes);
    case Kind::LoadFailed: return at + "load-failed " + quoteEventText(l.text);
    case Kind::Checkpoint: return at + "checkpoint " + l.text;
    case Kind::Digest: return at + "digest " + l.text;
    // l.bytes holds the plain saved game; compression happens here and is undone in
    // parseStateLine.
    case Kind::State: return at + "state " + base64Encode(packSavedGame(l.bytes));
    case Kind::End: return at + "end";
    }
    return at;
}

std::string parseRecordingHeaderLine(int number, std::string_view line, RecordingHeader& h) {
    static const char* const Keys[] = {"seed", "screen", "scale", "speed"};
    // number indexes the table, so anything outside 2 to 5 would read past it.
    const char* key = Keys[number - 2];
    std::vector<EventWord> w;
    if (std::string why = splitEventWords(std::string(line), w); !why.empty()) return why;
    if (w.size() != 2 || !wordIs(w[0], key) || w[1].quoted) return std::string("expected \"") + key + " ...\"";
    const std::string& v = w[1].text;
    std::string why;
    long long n = 0;
    switch (number) {
    case 2: why = parseSeed(v, h.seed); break;
    case 3: why = parseScreenSize(v, 320, 240, 8192, 8192, h.width, h.height); break;
    case 4:
        why = parseWhole(v, 1, 4, n);
        h.scale = static_cast<int>(n);
        if (why.empty() && (h.width * h.scale > 8192 || h.height * h.scale > 8192))
            why = "the screen " + std::to_string(h.width) + "x" + std::to_string(h.height) + " at scale " + v +
                  " needs a window of " + std::to_string(h.width * h.scale) + "x" + std::to_string(h.height * h.scale) +
                  ", more than 8192x8192";
        break;
    default: why = parseSpeed(v, h.speed); break;
    }
    return why.empty() ? why : std::string(key) + ": " + why;
}

std::string parseRecordingHeaderExtra(std::string_view line, int number, RecordingHeader& h) {
    std::vector<EventWord> w;
    if (std::string why = splitEventWords(std::string(line), w); !why.empty()) return why;
    if (w.empty()) return "an empty line";
    if (std::string why; parseExtraHeaderLine(w, h, why)) return why;
    if (wordIs(w[0], "keys")) {
        // An earlier keys line is noticed by the bindings no longer being the defaults.
        if (!h.keys.isDefault()) return "keys: given twice";
        // The bindings' own parser gets the raw text after the word, not the split words.
        const std::string_view rest = line.substr(line.find("keys") + 4);
        if (std::string why = h.keys.parseChanges(std::string(rest)); !why.empty()) return "keys: " + why;
        return {};
    }
    if (w.size() != 2 || w[0].quoted || w[1].quoted) return "expected \"at T ...\" or a header line \"KEY VALUE\"";
    if (w[0].text == "version") {
        h.version = w[1].text;
        return {};
    }
    if (w[0].text == "rules") {
        long long n = 0;
        if (std::string why = parseWhole(w[1].text, 1, 1000000000, n); !why.empty()) return "rules: " + why;
        h.rules = static_cast<int>(n);
        // Remembered so that a mismatch found later can be reported at this line.
        h.rulesLine = number;
        return {};
    }
    return "\"" + w[0].text + "\" is no header line";
}

// Only the rules number decides; the version just appears in the message. A header without a rules
// line keeps its default of 1.
std::string recordingRulesFault(const RecordingHeader& h) {
    if (h.rules == RulesNumber) return {};
    const std::string made = h.version.empty() ? "an early vekorath" : "vekorath " + h.version;
    return "made by " + made + " with rules " + std::to_string(h.rules) + "; this is vekorath " + GameVersion +
           " with rules " + std::to_string(RulesNumber) + ", whose games go otherwise: it cannot be replayed";
}

std::string parseRecordedLine(std::string_view line, RecordedLine& l) {
    std::string why;
    // The two kinds that carry a whole saved game are tried first, so their long base64 is not
    // copied into a string and split into words below.
    if (parseLoadedLine(line, l, why) || parseStateLine(line, l, why)) return why;
    std::vector<EventWord> words;
    if (why = splitEventWords(std::string(line), words); !why.empty()) return why;
    if (words.empty()) return "an empty line";
    return parseBody(words, l);
}
