// The help command: stops the tick and shows the help panel.
#pragma once

#include "state/game_state.h"

void Help(GameState& s);
