// The value checks: whole texts only, no signs or spaces a number would not
// be written with.
#include "app/option_values.h"

#include <charconv>
#include <cstdio>

namespace {

// The first character must be a digit because from_chars would take a leading minus for a signed
// type; leading zeros pass, so "007" gives 7.
bool wholeText(const std::string& t, long long& v) {
    if (t.empty() || t[0] < '0' || t[0] > '9') return false;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // A number too large for long long sets ec, and leftover characters leave end short of the
    // text's end, so "12x" is refused.
    return ec == std::errc() && end == t.data() + t.size();
}

// The first-character test also keeps out "inf" and "nan", which from_chars would read. With the
// fixed format "1e3" stops at the e and fails the end check.
bool decimalText(const std::string& t, double& v) {
    if (t.empty() || !((t[0] >= '0' && t[0] <= '9') || t[0] == '.')) return false;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::fixed);
    return ec == std::errc() && end == t.data() + t.size();
}

// Control characters as \n or \xNN, so that a message stays one line.
std::string escaped(std::string_view text) {
    std::string out;
    for (const char ch : text) {
        // Where char is signed, a UTF-8 byte would be negative and pass for a control character
        // without this cast.
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c == '\n') {
            out += "\\n";
        } else if (c < 0x20 || c == 0x7f) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        } else {
            out += ch;
        }
    }
    return out;
}

}  // namespace

std::string quotedValue(std::string_view text) {
    constexpr size_t Whole = 60, Head = 30, Tail = 26;
    if (text.size() <= Whole) {
        const std::string all = escaped(text);
        // Escaping can lengthen a text: 40 newlines become 80 characters, so even a short text may
        // go on to be cut.
        if (all.size() <= Whole) return "\"" + all + "\"";
    }
    // The start and the end, each ending or starting at a character's start
    // (not inside a UTF-8 sequence), and the length.
    auto continuation = [&](size_t i) { return (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80; };
    // Bytes are escaped one at a time, so the cut never splits an escape; h and t are positions in
    // the unescaped text, and t never passes h, so no byte shows twice.
    std::string head, tail;
    size_t h = 0;
    while (h < text.size() && head.size() < Head) head += escaped(text.substr(h++, 1));
    while (h < text.size() && continuation(h)) head += text[h++];
    size_t t = text.size();
    while (t > h && tail.size() < Tail) tail.insert(0, escaped(text.substr(--t, 1)));
    while (t > h && continuation(t)) tail.insert(0, 1, text[--t]);
    // The two pieces met, so nothing was left out.
    if (t == h) return "\"" + head + tail + "\"";
    return "\"" + head + "..." + tail + "\" (" + std::to_string(text.size()) + " bytes)";
}

std::string parseWhole(const std::string& text, long long lo, long long hi, long long& value) {
    long long v = 0;
    if (!wholeText(text, v) || v < lo || v > hi)
        return quotedValue(text) + " is not a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
    value = v;
    return {};
}

std::string parseScreenSize(const std::string& text, int minW, int minH, int maxW, int maxH, int& w, int& h) {
    // Splits at the first x; in "1280x720x2" the second part is "720x2", which wholeText refuses.
    const size_t x = text.find('x');
    long long a = 0, b = 0;
    if (x == std::string::npos || !wholeText(text.substr(0, x), a) || !wholeText(text.substr(x + 1), b))
        return quotedValue(text) + " is not of the form WxH (such as 1280x720)";
    // Compared as long long, before the casts below: 4294968576 would otherwise wrap to 1280 in a
    // 32-bit int.
    if (a < minW || a > maxW || b < minH || b > maxH)
        return quotedValue(text) + " is not from " + std::to_string(minW) + "x" + std::to_string(minH) + " to " +
               std::to_string(maxW) + "x" + std::to_string(maxH);
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return {};
}

std::string parseScale(const std::string& text, int& scale) {
    if (text == "auto") {
        scale = 0;
        return {};
    }
    long long v = 0;
    if (!wholeText(text, v) || v < 1 || v > 4) return quotedValue(text) + " is not 1, 2, 3, 4 or auto";
    scale = static_cast<int>(v);
    return {};
}

std::string parseSpeed(const std::string& text, double& speed) {
    double v = 0;
    // Exact comparison works because all five are powers of two, which a double holds exactly;
    // "0.50" passes too.
    if (decimalText(text, v) && (v == 0.5 || v == 1 || v == 2 || v == 4 || v == 8)) {
        speed = v;
        return {};
    }
    return quotedValue(text) + " is not 0.5, 1, 2, 4 or 8";
}

std::string parseSeed(const std::string& text, uint64_t& seed) {
    // Unsigned, since wholeText's long long ends at 9223372036854775807, half this range.
    uint64_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || text[0] < '0' || text[0] > '9' || ec != std::errc() || end != text.data() + text.size())
        return quotedValue(text) + " is not a whole number from 0 to 18446744073709551615";
    seed = v;
    return {};
}

std::string parseMinutes(const std::string& text, double& minutes) {
    double v = 0;
    // Zero is let through apart from the range; 0.005 is refused, not rounded to off.
    if (!decimalText(text, v) || !(v == 0 || (v >= 0.01 && v <= 1440)))
        return quotedValue(text) + " is not 0 (off) or a number of minutes from 0.01 to 1440";
    minutes = v;
    return {};
}
