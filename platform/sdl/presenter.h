// Presenter: the game window on SDL: a borderless window over the whole
// screen (or a framed one), its renderer and the one streaming texture a
// frame is copied into, shown enlarged by a whole factor when scaled.
#pragma once

#include <SDL.h>

#include "platform/canvas.h"

// Where the window goes and what it shows.
struct WindowShape {
    int x = 0, y = 0;            // borderless only; a framed window is centred
    int width = 0, height = 0;   // the window's client area
    bool framed = false;         // a normal window with a title bar, not resizable
    int scale = 1;               // every frame pixel is shown as scale x scale pixels
};

class Presenter {
public:
    Presenter() = default;
    ~Presenter();
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;

    // Opens the window "VEKorath"; false with SDL_GetError() set when it
    // cannot. Frames are then (width / scale) x (height / scale) pixels.
    bool open(const WindowShape& shape);
    SDL_Window* window() const { return window_; }

    // Copies the frame into the texture and shows it.
    void present(const platform::Bitmap& frame);
    // Shows the last frame again (after the window was uncovered).
    void represent();
    // Shows the last frame with a picture over it at (x, y).
    void presentWithOverlay(const platform::Bitmap& overlay, int x, int y);

    // Where the pointer is over the frame, in frame pixels; false when it is
    // not over the window.
    bool pointerInFrame(int& x, int& y) const;

    // The frame's size.
    int width() const { return w_; }
    int height() const { return h_; }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_Texture* overlay_ = nullptr;
    int overlayW_ = 0, overlayH_ = 0;
    int w_ = 0, h_ = 0;
};

// Copies a bitmap (0x00RRGGBB) into a locked ARGB8888 streaming texture, row
// by row with the texture's pitch.
void copyToTexture(SDL_Texture* texture, const platform::Bitmap& src);
