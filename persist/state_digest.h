// The digest of a game's state: a fast 64-bit hash over every field the saved
// game holds, read where the state keeps them (no file is encoded), and the
// random generator's state. Two games of equal digests go on alike; a
// recording keeps one every few ticks to find the first tick a replay differs.
#pragma once

#include <cstdint>

#include "state/game_state.h"

uint64_t stateDigest(const GameState& s);
