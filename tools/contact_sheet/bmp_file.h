// Writes a bitmap to a 24-bit BMP file.
#pragma once

#include <string>

#include "platform/canvas.h"

bool writeBmp(const platform::Bitmap& b, const std::string& path);
