// Surprise box pickup by any object of a clan (upkeep step 11).
#pragma once

#include <cstdint>

#include "state/game_state.h"

// Sector index of a world coordinate by unsigned division, kept inside the
// grid's 0..64 so that a point off the field never indexes outside it.
inline int sectorIndexOf(int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v) / 1024u;
    return u > 64u ? 64 : static_cast<int>(u);
}

// Object i picks up the first box within 30 units on both axes, if its sector
// holds a box: one of ten random effects, the box jumps to a new place and a
// message names the effect. The sector test is inline (most objects stop
// there); the boxes that may be in reach come from per-cell masks
// (sim/box_candidates).
void pickUpBoxInReach(GameState& s, int i);  // what follows the sector test
inline void pickUpBox(GameState& s, int i) {
    const GameObject& o = s.obj(i);
    if (s.boxSectors[sectorIndexOf(o.x)][sectorIndexOf(o.y)] != 0) pickUpBoxInReach(s, i);
}

// Test switch: when set, pickUpBox walks all 100 boxes as written (the
// differential tests compare the two).
extern bool useLiteralBoxWalk;
