// The game window as the desktop knows it: its class (WM_CLASS on X11),
// which the menu entry's StartupWMClass names so that a dock ties the window
// to the entry, and the program's icon (_NET_WM_ICON), drawn by our own code.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

// The class of the game's windows. Called before SDL_Init: SDL takes the
// class from SDL_VIDEO_X11_WMCLASS in the environment as its video starts
// (SDL 2.26 reads no hint for it), so this sets that variable unless the
// player has set it already.
void nameWindowClass(const std::string& name);
// Shows the program's icon (size x size RGBA pixels, drawn by the program) on
// the window, once it is made.
void setWindowIcon(SDL_Window* window, const std::vector<uint8_t>& rgba, int size);
