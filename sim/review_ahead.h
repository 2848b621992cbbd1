// The part of the review pass that reads only what the pass never changes:
// the engagement searches and the computer clans' guard posting. It runs on
// the worker pool in parts of consecutive objects while the pass walks the
// objects whose part is done.
#pragma once

#include <cstdint>

#include "state/game_state.h"

// Starts the work ahead for every object of s; call it at the start of the
// review pass, with the sector index armed for s.
void startReviewAhead(GameState& s);

// Returns when the work ahead for the objects up to i is done (at once when
// none runs). The pass calls it before it reads or changes object i, so that
// no part reads or writes a record while the pass does, and with
// MaxObjects - 1 before it ends.
void awaitReviewAhead(int32_t i);
