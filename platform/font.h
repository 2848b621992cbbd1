// Text rendering for the canvas: the game's three faces resolved through
// fontconfig and drawn by SDL2_ttf, with every rendered glyph cached, since
// the HUD writes its texts every tick. Works without a display.
#pragma once

#include <string_view>

#include "platform/canvas.h"

namespace platform {

// Draws text with its cell's top-left at (x, y) onto the bitmap, blending the
// glyph coverage in spec.colour. Characters are single bytes (Latin-1); for
// the Symbol face "a".."p" are the Greek letters.
void drawText(Bitmap& dst, int x, int y, const FontSpec& spec, std::string_view text);
int measureTextWidth(const FontSpec& spec, std::string_view text);
int measureTextHeight(const FontSpec& spec);

// The same for a UTF-8 text (a file name): every character the face has is
// drawn, any other as an empty box of a digit's width, never left out.
void drawUtf8Text(Bitmap& dst, int x, int y, const FontSpec& spec, std::string_view text);
int measureUtf8TextWidth(const FontSpec& spec, std::string_view text);

}  // namespace platform
