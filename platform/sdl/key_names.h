// Key names as the window system names them ("Left", "F4", "A", "Keypad 5")
// to the game's virtual-key codes; 0 for a name SDL does not know or a key
// the game has no code for. Needs no SDL start-up.
#pragma once

#include <SDL.h>

#include <string>

#include "platform/sdl/key_codes.h"

inline int virtualKeyNamed(const std::string& name) {
    const SDL_Keycode k = SDL_GetKeyFromName(name.c_str());
    return k == SDLK_UNKNOWN ? 0 : virtualKey(k);
}

// The name of the first key that gives the code, as the keyboard's layout
// stands (needs SDL's video started); "" for none.
inline std::string nameOfVirtualKey(int vk) {
    for (int sc = 0; sc < SDL_NUM_SCANCODES; ++sc) {
        const SDL_Keycode k = SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(sc));
        if (k != SDLK_UNKNOWN && virtualKey(k) == vk) return SDL_GetKeyName(k);
    }
    return {};
}
