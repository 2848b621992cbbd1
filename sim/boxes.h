// Surprise box pickup by any object of a clan (upkeep step 11).
#pragma once

#include "state/game_state.h"

// Object i picks up the first box within 30 units on both axes, if its sector
// holds a box: one of ten random effects, the box jumps to a new place and a
// message names the effect.
void pickUpBox(GameState& s, int i);
