// Presenter: window, renderer and the streaming texture of the frame.
#include "platform/sdl/presenter.h"

#include <algorithm>
#include <cstring>

Presenter::~Presenter() {
    if (overlay_ != nullptr) SDL_DestroyTexture(overlay_);
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
}

bool Presenter::open(int x, int y, int w, int h) {
    w_ = w;
    h_ = h;
    // The frame is composed in memory, so presenting is one blit: the software
    // renderer on the window's own framebuffer does it without a GL context
    // (which, on a machine without a GPU, costs a core for nothing). The
    // environment's SDL_RENDER_DRIVER / SDL_FRAMEBUFFER_ACCELERATION still win.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    window_ = SDL_CreateWindow("VEKorath", x, y, w, h, SDL_WINDOW_BORDERLESS | SDL_WINDOW_SHOWN);
    if (window_ == nullptr) return false;
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_ == nullptr) return false;
    // The window manager may give another size: the frame is scaled to it and
    // mouse positions come back in frame pixels.
    SDL_RenderSetLogicalSize(renderer_, w, h);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (texture_ == nullptr) return false;
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
    SDL_RaiseWindow(window_);
    return true;
}

void copyToTexture(SDL_Texture* texture, const platform::Bitmap& src) {
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    void* dst = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &dst, &pitch) != 0) return;
    // The texture blends as "none", so the unused top byte can stay as it is.
    const int w = std::min(tw, src.width()), h = std::min(th, src.height());
    for (int y = 0; y < th; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst) + static_cast<ptrdiff_t>(y) * pitch);
        int x = 0;
        if (y < h) {
            std::memcpy(row, src.pixels() + static_cast<ptrdiff_t>(y) * src.width(), static_cast<size_t>(w) * 4);
            x = w;
        }
        if (x < tw) std::memset(row + x, 0, static_cast<size_t>(tw - x) * 4);
    }
    SDL_UnlockTexture(texture);
}

void Presenter::present(const platform::Bitmap& frame) {
    if (texture_ == nullptr) return;
    copyToTexture(texture_, frame);
    represent();
}

void Presenter::represent() {
    if (texture_ == nullptr) return;
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

void Presenter::presentWithOverlay(const platform::Bitmap& overlay, int x, int y) {
    if (texture_ == nullptr) return;
    if (overlay_ == nullptr || overlayW_ != overlay.width() || overlayH_ != overlay.height()) {
        if (overlay_ != nullptr) SDL_DestroyTexture(overlay_);
        overlayW_ = overlay.width();
        overlayH_ = overlay.height();
        overlay_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, overlayW_,
                                     overlayH_);
        if (overlay_ == nullptr) return;
        SDL_SetTextureBlendMode(overlay_, SDL_BLENDMODE_NONE);
    }
    copyToTexture(overlay_, overlay);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    const SDL_Rect r{x, y, overlayW_, overlayH_};
    SDL_RenderCopy(renderer_, overlay_, nullptr, &r);
    SDL_RenderPresent(renderer_);
}

bool Presenter::pointerInFrame(int& x, int& y) const {
    if (window_ == nullptr) return false;
    int gx = 0, gy = 0, wx = 0, wy = 0, ww = 0, wh = 0;
    SDL_GetGlobalMouseState(&gx, &gy);
    SDL_GetWindowPosition(window_, &wx, &wy);
    SDL_GetWindowSize(window_, &ww, &wh);
    if (ww <= 0 || wh <= 0 || gx < wx || gy < wy || gx >= wx + ww || gy >= wy + wh) return false;
    x = static_cast<int>(static_cast<int64_t>(gx - wx) * w_ / ww);
    y = static_cast<int>(static_cast<int64_t>(gy - wy) * h_ / wh);
    return true;
}
