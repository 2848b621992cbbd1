// A bitmap written as an uncompressed 24-bit BMP file.
#pragma once

#include <string>

#include "platform/canvas.h"

// False when the file cannot be written completely. scale > 1 writes every
// pixel as a square of scale x scale, as a scaled window shows it.
bool writeBmp24(const platform::Bitmap& bitmap, const std::string& path, int scale = 1);
