// Presenter: the game window on SDL: a borderless window over the whole
// screen (or a framed one) and its surface, the memory the window system
// shows. The bitmap the window shows lives in that memory while it fills the
// window pixel for pixel, so the game draws where the window system reads
// and showing a frame copies nothing; an enlarged frame is copied in once.
// No renderer, no texture.
#pragma once

#include <SDL.h>

#include "platform/canvas.h"
#include "platform/sdl/frame_placement.h"

// Where the window goes and what it shows.
struct WindowShape {
    int x = 0, y = 0;            // the client area's top-left on the desktop
    int width = 0, height = 0;   // the window's client area
    bool framed = false;         // a normal window with a title bar, not resizable
    int scale = 1;               // every frame pixel is shown as scale x scale pixels
    bool resizable = false;      // framed only: the player may resize and maximise it; the frame
                                 // keeps its size and is shown at the largest whole scale that fits
};

class Presenter {
public:
    Presenter() = default;
    ~Presenter();
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;

    // Opens the window "VEKorath"; false with SDL_GetError() set when it
    // cannot. Frames are then (width / scale) x (height / scale) pixels, and
    // the mouse events of the window come in frame pixels.
    bool open(const WindowShape& shape);
    SDL_Window* window() const { return window_; }

    // Shows the frame. When it fills the window pixel for pixel its pixels
    // move into the window's memory (Bitmap::moveInto) and stay there until
    // another frame is shown, so showing it again copies nothing; otherwise
    // it is copied in. The frame's pixels never change by this. With
    // updateWindow false the window is updated by the next call (a picture
    // over the frame).
    void present(platform::Bitmap& frame, bool updateWindow = true);
    // The frame shown last gets its pixels back in memory of its own (before
    // it is destroyed, or the window).
    void releaseFrame();
    // Shows the last frame again (after the window was uncovered).
    void represent();
    // Shows the last frame with a picture over it at (x, y), in frame pixels.
    void presentWithOverlay(const platform::Bitmap& overlay, int x, int y);

    // Where the pointer is over the frame, in frame pixels; false when it is
    // not over the window.
    bool pointerInFrame(int& x, int& y) const;

    // The frame's size.
    int width() const { return w_; }
    int height() const { return h_; }

private:
    // The window's surface, got again after the window changed its size;
    // null when there is none.
    SDL_Surface* surface();
    bool surfaceStale() const;
    // The surface can hold the kept bitmap: the frame fills it pixel for pixel.
    bool canHold(const platform::Bitmap& frame);
    void bringHome();
    void copyIn(const platform::Bitmap& frame, int fx, int fy);
    void update();
    // An event watch: the window's mouse positions into frame pixels.
    static int SDLCALL toFramePixels(void* presenter, SDL_Event* ev);

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;   // the window's, not ours to free
    int surfaceW_ = 0, surfaceH_ = 0;
    bool stale_ = false;               // SDL refused it: get it again
    platform::Bitmap* resident_ = nullptr;    // a frame whose pixels may be in the surface
    bool steadySurface_ = false;       // the driver keeps a surface's memory until the window's size changes
    FramePlacement place_;
    int scale_ = 1;
    bool resizable_ = false;
    int w_ = 0, h_ = 0;
    platform::Bitmap* last_ = nullptr;        // the frame shown, to show again on a new surface
    bool overlaid_ = false;                   // a picture lies over the last frame
};
