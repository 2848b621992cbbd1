// nameWindowClass and setWindowIcon: the class through SDL's environment
// variable, the icon through SDL_SetWindowIcon.
#include "platform/sdl/window_identity.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

void nameWindowClass(const std::string& name) { setenv("SDL_VIDEO_X11_WMCLASS", name.c_str(), 0); }

void setWindowIcon(SDL_Window* window, const std::vector<uint8_t>& rgba, int size) {
    // SDL copies the pixels; it only reads them here.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), size, size, 32,
                                                           size * 4, SDL_PIXELFORMAT_RGBA32);
    if (icon == nullptr) return;  // no icon is no reason not to play
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}
