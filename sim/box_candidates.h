// Which surprise boxes a point may reach: per 1024-unit cell, a mask of the
// boxes whose 59 x 59 pickup square touches the cell.
#pragma once

#include <cstdint>

#include "state/game_state.h"

// Boxes 0..99 as bits: box k is bit k % 64 of word k / 64.
struct BoxMask {
    uint64_t word[2];
};
constexpr BoxMask AllBoxes{{~uint64_t{0}, (uint64_t{1} << 36) - 1}};

// A mask holding every box that could be within 29 units of (x, y) on both
// axes, among others that are not; every box when (x, y) lies off the field.
// The masks follow s.boxes: they are brought in step with them on every call.
BoxMask boxCandidates(const GameState& s, int32_t x, int32_t y);
