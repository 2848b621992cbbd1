// The game's single-byte (Latin-1) texts as the UTF-8 that SDL's message
// boxes take. (Typed text stays UTF-8: see platform/utf8.h.)
#pragma once

#include <string>
#include <string_view>

// Every byte is a Latin-1 character.
inline std::string latin1ToUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char ch : s) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}
