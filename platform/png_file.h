// A picture written as a PNG file (8-bit RGBA, not compressed: the deflate
// stream is made of stored blocks, so no compression library is needed).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// rgba: width x height pixels, 4 bytes each, rows from the top. False when
// the file cannot be written completely.
bool writePngRgba(const std::vector<uint8_t>& rgba, int width, int height, const std::string& path);
