// drawPauseMark: the word in the window's font, with the one-pixel shadow the
// HUD gives its texts over the world.
#include "render/pause_mark.h"

#include "render/hud_parts.h"

void drawPauseMark(platform::Bitmap& frame) {
    constexpr const char* Mark = "PAUSED";
    frame.brushStyle = platform::BrushStyle::Clear;
    platform::FontSpec shadow = hud::WindowFont;
    shadow.colour = platform::Black;
    frame.font = hud::WindowFont;
    const int x = (frame.width() - frame.textWidth(Mark)) / 2;
    const int y = (frame.height() - frame.textHeight(Mark)) / 2;
    frame.font = shadow;
    frame.textOut(x + 1, y + 1, Mark);
    frame.font = hud::WindowFont;
    frame.textOut(x, y, Mark);
}
