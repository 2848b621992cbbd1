// Panels that catch clicks (a mended control, off by default): a press or a
// release on a panel the HUD drew never reaches the world beneath it. The
// panels' own buttons and the minimap work as before.
#pragma once

#include "state/game_state.h"

// The point lies on a panel the last tick drew: the minimap corner, the
// focused object's information panel (the exit button's backing is always
// there), or the planet panel with its navigation buttons.
bool onDrawnPanel(const GameState& s, int x, int y);
// A press there is the panel's alone when it lies outside the minimap
// corner (whose presses never reach the world anyway and may start a
// minimap drag).
bool panelTakesPress(const GameState& s, int x, int y);
// A release there that would finish a selection rectangle drops it instead,
// the selection left as it was; a release that ends a minimap drag or runs
// the hovered button is not the panel's. True when the release was taken.
bool panelTakesRelease(GameState& s, int x, int y);
