// nameWindowClass and setWindowIcon: the class through SDL's environment
// variable, the icon through SDL_SetWindowIcon.
#include "platform/sdl/window_identity.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "resources/program_icon.h"

// VEK_WINDOW_CLASS: the menu entry's StartupWMClass (resources/install.cmake).
void nameWindowClass() { setenv("SDL_VIDEO_X11_WMCLASS", VEK_WINDOW_CLASS, 0); }

void setWindowIcon(SDL_Window* window) {
    constexpr int size = 128;
    std::vector<uint8_t> rgba = programIcon(size);
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), size, size, 32, size * 4, SDL_PIXELFORMAT_RGBA32);
    if (icon == nullptr) return;  // no icon is no reason not to play
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}
