// The player's input handlers: mouse on the world view and the minimap, the
// keyboard, and the HUD command dispatch. They only change the state (and
// start sounds); the next tick shows the result.
#pragma once

#include "state/game_state.h"
#include "state/window_handlers.h"  // MouseButton, ShiftState


void DrawBoxMouseDown(GameState& s, MouseButton button, ShiftState shift, int x, int y);
void DrawBoxMouseMove(GameState& s, ShiftState shift, int x, int y);
void DrawBoxMouseUp(GameState& s, MouseButton button, ShiftState shift, int x, int y);
void FormKeyDown(GameState& s, int key, ShiftState shift);
void FormKeyUp(GameState& s, int key, ShiftState shift);

// Runs the operation of a command code (screen buttons 1..25, buildings 113..128).
void runCommand(GameState& s, int command, ShiftState shift);

// A command of the load/save panel or of the help, through the window's table.
inline void runPanelCommand(GameState& s, void (*command)(GameState&)) {
    if (command != nullptr) command(s);
}
