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

bool Presenter::open(const WindowShape& shape) {
    w_ = shape.width / shape.scale;
    h_ = shape.height / shape.scale;
    // The frame is composed in memory, so presenting is one blit: the software
    // renderer on the window's own framebuffer does it without a GL context
    // (which, on a machine without a GPU, costs a core for nothing). The
    // environment's SDL_RENDER_DRIVER / SDL_FRAMEBUFFER_ACCELERATION still win.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    window_ = shape.framed ? SDL_CreateWindow("VEKorath", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, shape.width,
                                              shape.height, SDL_WINDOW_SHOWN)
                           : SDL_CreateWindow("VEKorath", shape.x, shape.y, shape.width, shape.height,
                                              SDL_WINDOW_BORDERLESS | SDL_WINDOW_SHOWN);
    if (window_ == nullptr) return false;
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_ == nullptr) return false;
    // The window manager may give another size: the frame is scaled to it and
    // mouse positions come back in frame pixels.
    SDL_RenderSetLogicalSize(renderer_, w_, h_);
    // Enlarged frames keep square, sharp pixels.
    if (shape.scale > 1) SDL_RenderSetIntegerScale(renderer_, SDL_TRUE);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w_, h_);
    if (texture_ == nullptr) return false;
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    if (shape.scale > 1) SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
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
        SDL_SetTextureScaleMode(overlay_, SDL_ScaleModeNearest);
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
    float lx = 0, ly = 0;
    SDL_RenderWindowToLogical(renderer_, gx - wx, gy - wy, &lx, &ly);
    x = std::clamp(static_cast<int>(lx), 0, w_ - 1);
    y = std::clamp(static_cast<int>(ly), 0, h_ - 1);
    return true;
}
