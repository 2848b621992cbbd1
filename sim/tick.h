// The 50 ms game tick: all 24 phases in their fixed order.
#pragma once

#include "state/game_state.h"

// Test switch: when cleared, the tick draws the world view call by call
// instead of recording it and drawing it in rows in parallel (a test
// compares the two frames).
extern bool useDeferredWorldDrawing;

// One tick of the main timer.
void tmrMainTimer(GameState& s);

// Phase 7: camera follow, edge and key scrolling with the cursor, and limits.
void moveCamera(GameState& s);
// Phase 3: one game minute.
void advanceCalendar(GameState& s);
