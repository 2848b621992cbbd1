// Key names as the window system names them ("Left", "F4", "A", "Keypad 5")
// to the game's virtual-key codes; 0 for a name SDL does not know or a key
// the game has no code for. Needs no SDL start-up.
#pragma once

#include <string>

#include "platform/sdl/key_codes.h"

inline int virtualKeyNamed(const std::string& name) {
    const SDL_Keycode k = SDL_GetKeyFromName(name.c_str());
    return k == SDLK_UNKNOWN ? 0 : virtualKey(k);
}
