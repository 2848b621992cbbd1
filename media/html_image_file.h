// Reading the help pages' pictures: uncompressed 24- and 32-bit BMP files.
#pragma once

#include <string>

#include "platform/canvas.h"

// False (and `out` untouched) when the file is missing, not such a BMP, or cut short.
bool readBmpFile(const std::string& path, platform::Bitmap& out);
