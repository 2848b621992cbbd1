// The selection rectangle while dragging and the corner frame around the minimap.
#include "render/hud_parts.h"
#include "state/helpers.h"

namespace hud {

void drawSelectionRectangle(GameState& s) {
    s.backBuffer.font = WindowFont;
    if (!s.dragging) return;
    platform::Bitmap& b = s.backBuffer;
    b.penColour = platform::White;
    b.penStyle = platform::PenStyle::Solid;
    b.brushStyle = platform::BrushStyle::Clear;
    b.rectangle(wrapSub(s.dragX1, s.cameraX), wrapSub(s.dragY1, s.cameraY), wrapSub(s.dragX2, s.cameraX),
                wrapSub(s.dragY2, s.cameraY));
}

void drawCornerFrame(GameState& s) {
    const int W = s.screenWidth, H = s.screenHeight;
    copyFromAtlas(s, platform::CopyMode::Copy, 350, 879, W - 146, H - 186, W, H);
}

}  // namespace hud
