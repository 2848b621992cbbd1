// The HUD command dispatch: a release over a screen button or a planet-panel
// building runs the command that the last tick left in hoveredCommand.
#pragma once

#include "input/handlers.h"

// Turns hoveredCommand into a command code (with the click sound for screen
// buttons) and runs it through runCommand.
void dispatchHoveredCommand(GameState& s, ShiftState shift);
