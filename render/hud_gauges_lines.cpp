// The build gauge of the focused planet, the status line and the fading
// event message line.
#include <algorithm>
#include <cstdint>

#include "render/hud_parts.h"
#include "state/helpers.h"

namespace hud {

void drawBuildGauge(GameState& s) {
    const int f = focusedPlanet(s);
    if (f == 0) return;
    const GameObject& p = s.obj(f);
    if (p.buildKind == 0 || p.owner > 8 || p.buildTotal <= 0) return;
    const int W = s.screenWidth, H = s.screenHeight;
    // Plain copies: the corner frame is not black under the gauge, so ORing it
    // there would mix the two pictures.
    copyFromAtlas(s, platform::CopyMode::Copy, 121, 158, W - 19, H - 45, W - 9, H - 9);
    // Taken wide, as progress from a foreign file may lie far below zero. Work
    // beyond the total keeps the filling inside its frame; 29 and up show none.
    const int64_t wide = 30 - int64_t{wrapMul(p.buildProgress, 30) / p.buildTotal};
    const int fill = static_cast<int>(std::clamp<int64_t>(wide, 0, 30));
    copyFromAtlas(s, platform::CopyMode::Copy, 135, fill + 162, W - 16, H + fill - 41, W - 12, H - 12);
}

void drawStatusLine(GameState& s) { text(s, FD, 5, s.screenHeight - 27, s.statusText, Ground::World); }

void drawMessageLine(GameState& s) {
    if (s.messageTime <= 0) return;
    const int b = s.messageTime * 255 / 600;
    platform::FontSpec grey = FD;
    grey.colour = platform::rgb(b, b, b);
    text(s, grey, 5, s.screenHeight - 15, s.messageText, Ground::World);
    s.messageTime -= 10;
}

}  // namespace hud
