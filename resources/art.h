// The game's pictures, drawn by code: the sprite atlas (980 x 1500), the
// explosion sheet (198 x 264) and the six 32 x 32 cursors. They are drawn at
// build time; the programs read them built in (resources/builtin/builtin_art.h).
#pragma once

#include <array>
#include <cstdint>

#include "platform/canvas.h"
#include "platform/cursor_image.h"

void drawAtlas(platform::Bitmap& atlas);
void drawExplosionSheet(platform::Bitmap& sheet);

// Slot 1..6: LEFTCURR, UPCURR, RIGHTCURR, DOWNCURR, SELCURR, MAINCURR.
CursorImage drawCursorImage(int slot);
