// The panels' areas as the HUD draws them, for the mended controls that let
// them catch clicks.
#include "input/panel_clicks.h"

namespace {

bool inside(int x, int y, int x1, int y1, int x2, int y2) { return x >= x1 && x < x2 && y >= y1 && y < y2; }

bool inCorner(const GameState& s, int x, int y) { return x >= s.screenWidth - 146 && y >= s.screenHeight - 186; }

int focusAlive(const GameState& s) {
    const int f = s.focusObject;
    return f > 0 && f < MaxObjects && s.obj(f).alive ? f : 0;
}

}  // namespace

bool onDrawnPanel(const GameState& s, int x, int y) {
    const int W = s.screenWidth, H = s.screenHeight;
    if (inCorner(s, x, y)) return true;
    if (inside(x, y, W - 32, H - 210, W, H - 186)) return true;  // the exit button's backing
    const int f = focusAlive(s);
    if (f == 0) return false;
    if (inside(x, y, W - 146, H - 324, W, H - 186)) return true;  // the information panel
    // The planet panel's frame, and the navigation buttons under it.
    return s.obj(f).kind == kind::Planet && inside(x, y, W - 131, 8, W - 8, 143);
}

bool panelTakesPress(const GameState& s, int x, int y) { return !inCorner(s, x, y) && onDrawnPanel(s, x, y); }

bool panelTakesRelease(GameState& s, int x, int y) {
    if (s.minimapDragging == 1 || (s.hoveredCommand >= 0 && s.dragging == 0)) return false;
    if (!onDrawnPanel(s, x, y)) return false;
    s.dragging = 0;
    return true;
}
