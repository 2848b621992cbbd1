// The invariant checker: every value the tick relies on is in range.
#pragma once

#include <string>

#include "state/game_state.h"

// Empty when the state holds; otherwise a description of the first fault.
// afterTick: the state was produced by a tick (highestObject already capped,
// counts, planet lists and selection aggregates just made).
// ownTable: the object table was built by the game's own rules, so nothing is
// alive above highestObject (a loaded foreign file may leave records there,
// which every loop then ignores).
std::string checkInvariants(const GameState& s, bool afterTick = true, bool ownTable = true);
