// UTF-8 stepping, decoding and the cleaning of typed text.
#include "platform/utf8.h"

namespace platform {

// Writes cp only on success; 0 means no valid character starts at i, which includes i at or past
// the end.
size_t utf8CharLength(std::string_view s, size_t i, uint32_t& cp) {
    if (i >= s.size()) return 0;
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
        cp = c;
        return 1;
    }
    const size_t len = (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) return 0;
    // Keeps the lead byte's payload bits: for length 3 the mask is 0x0F, so E2 82 AC gives 2, then
    // 130, then 0x20AC.
    uint32_t v = c & (0x7F >> len);
    for (size_t k = 1; k < len; ++k) {
        const unsigned char d = static_cast<unsigned char>(s[i + k]);
        if ((d & 0xC0) != 0x80) return 0;
        v = (v << 6) | (d & 0x3F);
    }
    // The smallest code point allowed per length, against overlong forms: C0 80 decodes to 0,
    // below 0x80, and is refused.
    constexpr uint32_t Least[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (v < Least[len] || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return 0;
    cp = v;
    return len;
}

// Moves i on by at least one even at a bad byte, so a loop over the text ends.
uint32_t utf8Decode(std::string_view s, size_t& i) {
    uint32_t cp = 0;
    const size_t len = utf8CharLength(s, i, cp);
    if (len == 0) {
        ++i;
        return ReplacementCharacter;
    }
    i += len;
    return cp;
}

size_t utf8Next(std::string_view s, size_t i) {
    if (i >= s.size()) return s.size();
    uint32_t cp = 0;
    const size_t len = utf8CharLength(s, i, cp);
    return i + (len == 0 ? 1 : len);
}

size_t utf8Prev(std::string_view s, size_t i) {
    if (i == 0) return 0;
    if (i > s.size()) i = s.size();
    // Back over at most three continuation bytes to a start that spans to i.
    for (size_t back = 1; back <= 4 && back <= i; ++back) {
        uint32_t cp = 0;
        // The length must equal back: with "a" and a lone 0x80 after it, the "a" spans one byte,
        // not two, so only the broken byte is stepped over.
        if (utf8CharLength(s, i - back, cp) == back) return i - back;
    }
    return i - 1;  // a broken byte goes alone
}

std::string typedText(std::string_view s) {
    std::string out;
    size_t i = 0;
    while (i < s.size()) {
        uint32_t cp = 0;
        const size_t len = utf8CharLength(s, i, cp);
        if (len == 0) {
            ++i;
            continue;
        }
        // Tested on the code point, not the bytes: C2 85 is well-formed UTF-8 yet a control
        // character.
        if (cp >= 0x20 && cp != 0x7F && !(cp >= 0x80 && cp < 0xA0)) out.append(s.substr(i, len));
        i += len;
    }
    return out;
}

}  // namespace platform
