// The step of a cruiser along its heading: cos and sin of the heading times
// the speed added to the position, truncated toward zero, bit for bit the
// value the library's cos and sin give, mostly without calling them.
#pragma once

#include <cstdint>

#include "state/game_object.h"

// trunc(v + step), kept inside the 32-bit range.
int32_t stepCoordinate(int32_t v, double step);

// Moves o by (cos(heading), sin(heading)) * speed, subtracted when
// headingReversed is set, each coordinate truncated toward zero.
void stepAlongHeading(GameObject& o);

// The same move from the fast cos and sin alone: false (o untouched) where
// they cannot decide a coordinate, or the heading or speed lies outside the
// range they serve, and the library has to answer.
bool stepAlongHeadingFast(GameObject& o);
