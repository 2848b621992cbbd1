// The four formations: the selected cruisers line up around their centre.
#pragma once

#include "state/game_state.h"

void Line(GameState& s);
void VLine(GameState& s);
void RoundForm(GameState& s);
void Square(GameState& s);
