// Selection centre and the fog of war over the view.
#pragma once

#include "state/game_state.h"

// Phase 20: selCentreX/Y from the bounding box (32767 when nothing is selected).
void computeSelectionCentre(GameState& s);
// Phase 20: dark grey over every unexplored 64-unit cell in view.
void drawFog(GameState& s);
// The rows that drawFog will fill from edge to edge, filled ahead on the
// deferred back buffer so that nothing drawn meanwhile is drawn there. Valid
// once the tick has explored and moved the camera for the last time: from the
// end of the planet pass on.
void coverFoggedRows(GameState& s);
// Bench switch: false leaves the fog's rows to drawFog alone.
extern bool coverFogAhead;
