// The heads-up display drawn over the world view in phase 20.
#pragma once

#include "state/game_state.h"

// Step 1: the six context buttons for the focused object (before the fog).
void fillContextButtons(GameState& s);
// Steps 2..15: alerts, status line, resources, date, selection rectangle,
// minimap marker, frame, panels, buttons, planet panel, gauges, lines, minimap.
void drawHud(GameState& s);
