// Selection centre and the fog of war over the view.
#pragma once

#include "state/game_state.h"

// Phase 20: selCentreX/Y from the bounding box (32767 when nothing is selected).
void computeSelectionCentre(GameState& s);
// Phase 20: dark grey over every unexplored 64-unit cell in view.
void drawFog(GameState& s);
