// Start: the new galaxy, set up for the first game and every later one.
#pragma once

#include "state/game_state.h"

// The start timer's handler: stops the title, builds a new galaxy and enables the tick.
void Start(GameState& s);
