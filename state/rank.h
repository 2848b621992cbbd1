// A cruiser's rank from its force field, attack and speed.
#pragma once

#include "state/game_object.h"

// Index into rankNames: sqrt(|maxForceField * attack * maxSpeed|) / 69, the
// product taken in wrapping 32-bit arithmetic. May exceed 6 for strong
// cruisers. -1 for a Cloyster-13, which has no rank.
int rankIndex(const GameObject& o);
