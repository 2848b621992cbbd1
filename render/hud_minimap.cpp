// The minimap: the marker of the view drawn on it, and its copy into the HUD.
#include "render/hud_parts.h"
#include "state/helpers.h"

namespace hud {

void drawMinimapMarker(GameState& s) {
    platform::Bitmap& m = s.minimapBitmap;
    m.penColour = platform::White;
    m.penStyle = platform::PenStyle::Solid;
    const int c = wrapSub(s.cameraX, 100) / 512, r = wrapSub(s.cameraY, 100) / 512;
    m.moveTo(c - 3, r - 3);
    m.lineTo(c, r);
    m.moveTo(c - 3, r + 5);
    m.lineTo(c, r + 2);
    m.moveTo(c + 5, r - 3);
    m.lineTo(c + 2, r);
    m.moveTo(c + 5, r + 5);
    m.lineTo(c + 2, r + 2);
}

void drawMinimapCopy(GameState& s) {
    const int W = s.screenWidth, H = s.screenHeight;
    // A plain copy whatever mode the steps before left: after a hovered button
    // that would be AND, which would black the minimap out.
    s.backBuffer.copyMode = platform::CopyMode::Copy;
    s.backBuffer.copyRect(W - 137, H - 177, s.minimapBitmap, 0, 0, 128, 128);
}

}  // namespace hud
