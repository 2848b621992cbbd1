// A bitmap written as an uncompressed 24-bit BMP file.
#pragma once

#include <string>

#include "platform/canvas.h"

// False when the file cannot be written completely.
bool writeBmp24(const platform::Bitmap& bitmap, const std::string& path);
