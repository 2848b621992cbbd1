// Heading and sprite direction of a cruiser from its position and destination.
#pragma once

#include "state/game_object.h"

// Sprite direction 1..16 for an arc tangent a (radians) of a move with
// ex > 0 (rightwards) or ex < 0 (leftwards), by the multiples of pi/16.
int directionFromHeading(float a, bool leftwards);

// Sets heading, direction and headingReversed of o for the move from (x, y)
// to (destX, destY).
void computeHeading(GameObject& o);
