// The pictures built into the program: drawn once per build by
// vekorath-drawart and decoded here on demand. The game reads them through
// gameArt() (render/game_art.h), which decodes them once per process.
#pragma once

#include "platform/canvas.h"
#include "platform/cursor_image.h"

// Throw std::runtime_error when the built-in bytes do not decode (a broken build).
platform::Bitmap builtinAtlas();
platform::Bitmap builtinExplosionSheet();
// Slot 1..6 as drawCursorImage; any other slot is MAINCURR's.
CursorImage builtinCursor(int slot);
