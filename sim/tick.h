// The 50 ms game tick: all 24 phases in their fixed order.
#pragma once

#include "state/game_state.h"

// One tick of the main timer.
void tmrMainTimer(GameState& s);

// Phase 7: camera follow, edge and key scrolling with the cursor, and limits.
void moveCamera(GameState& s);
// Phase 3: one game minute.
void advanceCalendar(GameState& s);
