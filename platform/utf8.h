// UTF-8 as the window system types it and as file names are kept: stepping
// over whole characters, decoding them, and cleaning typed text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

constexpr uint32_t ReplacementCharacter = 0xFFFD;

// The length of the well-formed character starting at s[i] (no overlong
// forms, no surrogates, nothing past U+10FFFF); 0 when the bytes there do not
// start one. cp receives the code point.
size_t utf8CharLength(std::string_view s, size_t i, uint32_t& cp);

// The code point at s[i], i moved past it; a broken byte is U+FFFD and is
// passed over alone.
uint32_t utf8Decode(std::string_view s, size_t& i);

// The index just past the character at i (i itself at the end).
size_t utf8Next(std::string_view s, size_t i);
// The index of the character that ends at i (0 at the start).
size_t utf8Prev(std::string_view s, size_t i);

// Typed text as a text field takes it: every well-formed character kept as
// it is; control characters and broken bytes left out.
std::string typedText(std::string_view s);

}  // namespace platform
