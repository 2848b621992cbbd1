// The drawn pictures as bytes: what vekorath-drawart writes at build time and
// the programs decode from the copy built into them (resources/builtin/).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/canvas.h"
#include "resources/art.h"

// A bitmap as its size (two 16-bit little-endian numbers) and runs of equal
// pixels, each a LEB128 length and the colour's red, green and blue bytes:
// most of the atlas is black between the pictures.
std::vector<uint8_t> encodeBitmap(const platform::Bitmap& bitmap);
// False, leaving the bitmap as it was, unless bytes is exactly one encoded bitmap.
bool decodeBitmap(std::span<const uint8_t> bytes, platform::Bitmap& bitmap);

// The cursors of slots 1..6 (index 0 is slot 1): data, mask, hot spot x and y.
using CursorImages = std::array<CursorImage, 6>;
std::vector<uint8_t> encodeCursors(const CursorImages& cursors);
bool decodeCursors(std::span<const uint8_t> bytes, CursorImages& cursors);
