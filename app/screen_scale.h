// The game's screen inside a client area: the area divided by the scale,
// every game pixel shown as a square of scale x scale.
#pragma once

#include <string>

struct GameScreen {
    int scale = 1;
    int width = 0, height = 0;  // the game's screen, in game pixels
};

// scale 1..4, or 0 for the largest that keeps the game's screen at least
// 1024x768 (1 when even the area itself is smaller). Returns "" or why the
// screen would be too small for the game (under 320x240).
std::string fitGameScreen(int areaWidth, int areaHeight, int scale, GameScreen& out);
