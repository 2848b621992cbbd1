// Presenter: the window, its surface and the copy of the frame into it.
#include "platform/sdl/presenter.h"

#include <algorithm>


Presenter::~Presenter() {
    releaseFrame();
    if (window_ != nullptr) {
        SDL_DelEventWatch(toFramePixels, this);
        SDL_DestroyWindow(window_);
    }
}

bool Presenter::open(const WindowShape& shape) {
    scale_ = std::max(1, shape.scale);
    w_ = shape.width / scale_;
    h_ = shape.height / scale_;
    resizable_ = shape.framed && shape.resizable;
    // The window system's own image memory (shared with the X server where it
    // can be), not a surface SDL would copy into a GL texture: on a machine
    // without a GPU that costs a core for nothing. The environment's
    // SDL_FRAMEBUFFER_ACCELERATION still wins.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    window_ = SDL_CreateWindow("VEKorath", shape.x, shape.y, shape.width, shape.height,
                               shape.framed ? SDL_WINDOW_SHOWN | (resizable_ ? SDL_WINDOW_RESIZABLE : 0)
                                            : SDL_WINDOW_BORDERLESS | SDL_WINDOW_SHOWN);
    if (window_ == nullptr) return false;
    SDL_AddEventWatch(toFramePixels, this);
    // X11 keeps a window surface's memory until the window's size changes;
    // drivers that flip between buffers do not, and get a copy of each frame.
    const char* driver = SDL_GetCurrentVideoDriver();
    steadySurface_ = driver != nullptr && SDL_strcmp(driver, "x11") == 0;
    if (surface() == nullptr) return false;
    update();
    SDL_RaiseWindow(window_);
    return true;
}

bool Presenter::surfaceStale() const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    return surface_ == nullptr || stale_ || ww != surfaceW_ || wh != surfaceH_;
}

SDL_Surface* Presenter::surface() {
    if (!surfaceStale()) return surface_;
    // SDL frees the old surface's memory as it makes the new one: the back
    // buffer leaves it first.
    bringHome();
    stale_ = false;
    // The window manager may give another size than asked: the frame then
    // lies as large as fits in the middle, on black.
    surface_ = SDL_GetWindowSurface(window_);
    if (surface_ == nullptr) return nullptr;
    surfaceW_ = surface_->w;
    surfaceH_ = surface_->h;
    place_ = resizable_ ? FramePlacement::fitWhole(w_, h_, surfaceW_, surfaceH_)
                        : FramePlacement::fit(w_, h_, surfaceW_, surfaceH_, scale_);
    SDL_FillRect(surface_, nullptr, SDL_MapRGB(surface_->format, 0, 0, 0));
    return surface_;
}

// The frame's pixel (fx, fy) goes to its place in the window.
void Presenter::copyIn(const platform::Bitmap& frame, int fx, int fy) {
    SDL_Surface* s = surface();
    if (s == nullptr || frame.width() <= 0 || frame.height() <= 0) return;
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return;
    if (place_.scale > 0 && s->format->format == SDL_PIXELFORMAT_RGB888) {
        copyEnlarged(frame.pixels(), frame.width(), frame.height(), place_.scale, static_cast<uint8_t*>(s->pixels),
                     s->pitch, s->w, s->h, place_.x + fx * place_.scale, place_.y + fy * place_.scale);
        if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
        return;
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    // Another pixel format, or a stretch by a factor that is not whole: SDL converts.
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(frame.pixels()), frame.width(),
                                                          frame.height(), 32, frame.width() * 4, SDL_PIXELFORMAT_RGB888);
    if (src == nullptr) return;
    SDL_Rect to{place_.x + fx * place_.w / w_, place_.y + fy * place_.h / h_, frame.width() * place_.w / w_,
                frame.height() * place_.h / h_};
    SDL_BlitScaled(src, nullptr, s, &to);
    SDL_FreeSurface(src);
}

void Presenter::update() {
    if (SDL_UpdateWindowSurface(window_) != 0) stale_ = true;  // got again before the next frame
}

bool Presenter::canHold(const platform::Bitmap& frame) {
    const SDL_Surface* s = surface();
    return steadySurface_ && s != nullptr && place_.scale == 1 && place_.coversWindow(s->w, s->h) && s->w == frame.width() &&
           s->h == frame.height() && s->pitch == s->w * 4 && s->format->format == SDL_PIXELFORMAT_RGB888 &&
           !SDL_MUSTLOCK(s);
}

void Presenter::bringHome() {
    if (resident_ != nullptr && resident_->elsewhere()) resident_->moveHome();
}

void Presenter::releaseFrame() {
    bringHome();
    resident_ = nullptr;
    last_ = nullptr;
}

void Presenter::present(platform::Bitmap& frame, bool updateWindow) {
    if (window_ == nullptr) return;
    overlaid_ = false;
    last_ = &frame;
    if (&frame != resident_) {
        bringHome();
        resident_ = nullptr;
    }
    if (canHold(frame)) {
        // The last copy: from now on the game draws this frame in the window's memory.
        if (!frame.elsewhere()) frame.moveInto(static_cast<uint32_t*>(surface_->pixels));
        resident_ = &frame;
    } else {
        bringHome();
        copyIn(frame, 0, 0);
    }
    if (updateWindow) update();
}

void Presenter::represent() {
    if (window_ == nullptr) return;
    // Under a picture, or on a new surface that holds nothing yet: the frame again.
    if ((overlaid_ || surfaceStale()) && last_ != nullptr && last_->width() == w_ && last_->height() == h_) {
        present(*last_);
        return;
    }
    if (surface() != nullptr) update();
}

void Presenter::presentWithOverlay(const platform::Bitmap& overlay, int x, int y) {
    if (window_ == nullptr) return;
    // The picture must not land in the back buffer.
    bringHome();
    copyIn(overlay, x, y);
    overlaid_ = true;
    update();
}

int SDLCALL Presenter::toFramePixels(void* presenter, SDL_Event* ev) {
    const auto* self = static_cast<const Presenter*>(presenter);
    const Uint32 id = SDL_GetWindowID(self->window_);
    switch (ev->type) {
    case SDL_MOUSEMOTION:
        if (ev->motion.windowID == id) self->place_.toFrame(self->w_, self->h_, ev->motion.x, ev->motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (ev->button.windowID == id) self->place_.toFrame(self->w_, self->h_, ev->button.x, ev->button.y);
        break;
    case SDL_MOUSEWHEEL:
        if (ev->wheel.windowID == id) self->place_.toFrame(self->w_, self->h_, ev->wheel.mouseX, ev->wheel.mouseY);
        break;
    default:
        break;
    }
    return 0;
}

bool Presenter::pointerInFrame(int& x, int& y) const {
    if (window_ == nullptr) return false;
    int gx = 0, gy = 0, wx = 0, wy = 0, ww = 0, wh = 0;
    SDL_GetGlobalMouseState(&gx, &gy);
    SDL_GetWindowPosition(window_, &wx, &wy);
    SDL_GetWindowSize(window_, &ww, &wh);
    if (ww <= 0 || wh <= 0 || gx < wx || gy < wy || gx >= wx + ww || gy >= wy + wh) return false;
    x = gx - wx;
    y = gy - wy;
    place_.toFrame(w_, h_, x, y);
    return true;
}
