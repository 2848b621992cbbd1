// Placeholder handlers until the input subsystem lands: they only track the
// mouse position so that scrolling at the screen edges works.
#include "input/handlers.h"

void DrawBoxMouseDown(GameState&, MouseButton, ShiftState, int, int) {}
void DrawBoxMouseMove(GameState& s, ShiftState, int x, int y) {
    s.mouseX = x;
    s.mouseY = y;
}
void DrawBoxMouseUp(GameState&, MouseButton, ShiftState, int, int) {}
void FormKeyDown(GameState&, int, ShiftState) {}
void FormKeyUp(GameState&, int, ShiftState) {}
void runCommand(GameState&, int, ShiftState) {}
