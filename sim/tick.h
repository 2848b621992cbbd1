// The 50 ms game tick: all 24 phases in their fixed order.
#pragma once

#include "sim/sector_index.h"
#include "state/game_state.h"

// One tick of the main timer. The index is the window's scratch for the
// searches of the planet and review passes.
void tmrMainTimer(GameState& s, SectorIndex& index);

// Phase 7: camera follow, edge and key scrolling with the cursor, and limits.
void moveCamera(GameState& s);
// Phase 3: one game minute.
void advanceCalendar(GameState& s);
