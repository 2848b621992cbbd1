// The invariant checker: every value the tick relies on is in range.
#pragma once

#include <string>

#include "state/game_state.h"

// Empty when the state holds; otherwise a description of the first fault.
// afterTick: the state was produced by a tick (highestObject already capped).
std::string checkInvariants(const GameState& s, bool afterTick = true);
