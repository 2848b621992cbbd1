// The minimap's pointer handlers: dragging the view and the right-click order
// to every selected object. Points are minimap pixels (0..128 on the square).
#pragma once

#include "input/handlers.h"

void MiniBoxMouseDown(GameState& s, MouseButton button, int mx, int my);
void MiniBoxMouseMove(GameState& s, int mx, int my);
void MiniBoxMouseUp(GameState& s);
