// The sprite tables, built once by the window constructor over the atlas and
// the explosion sheet.
#pragma once

#include "state/game_state.h"

void buildSpriteTables(GameState& s);
