// The game's pictures, drawn by code: the sprite atlas (980 x 1500), the
// explosion sheet (198 x 264) and the six 32 x 32 cursors. They are drawn at
// build time; the programs read them built in (resources/builtin/builtin_art.h).
#pragma once

#include <array>
#include <cstdint>

#include "platform/canvas.h"

void drawAtlas(platform::Bitmap& atlas);
void drawExplosionSheet(platform::Bitmap& sheet);

// A monochrome cursor: 32 x 32, data and mask bits as rows of 4 bytes, top
// bit leftmost (data 1 + mask 1 black, data 0 + mask 1 white, 0/0 transparent).
struct CursorImage {
    std::array<uint8_t, 128> data{};
    std::array<uint8_t, 128> mask{};
    int hotX = 0, hotY = 0;
};
// Slot 1..6: LEFTCURR, UPCURR, RIGHTCURR, DOWNCURR, SELCURR, MAINCURR.
CursorImage drawCursorImage(int slot);
