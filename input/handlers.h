// The player's input handlers: mouse on the world view and the minimap, the
// keyboard, and the HUD command dispatch. They only change the state (and
// start sounds); the next tick shows the result.
#pragma once

#include "state/game_state.h"

enum class MouseButton { Left, Right, Middle };

struct ShiftState {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;  // only the help's history keys read it
};

void DrawBoxMouseDown(GameState& s, MouseButton button, ShiftState shift, int x, int y);
void DrawBoxMouseMove(GameState& s, ShiftState shift, int x, int y);
void DrawBoxMouseUp(GameState& s, MouseButton button, ShiftState shift, int x, int y);
void FormKeyDown(GameState& s, int key, ShiftState shift);
void FormKeyUp(GameState& s, int key, ShiftState shift);

// Runs the operation of a command code (screen buttons 1..25, buildings 113..128).
void runCommand(GameState& s, int command, ShiftState shift);
