// Canvas raster operations over 32-bit pixels: fills, rectangle copies in
// plain, AND and OR modes, pen lines, ellipses, rectangles, pixels and text.
#include "platform/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "platform/font.h"

namespace platform {

namespace {

// Left inset of row j of an ellipse inscribed in a w x h box: the row covers
// columns inset .. w-1-inset. A row outside the box is empty (inset w).
// A pixel belongs to the ellipse when its centre lies inside; every row keeps
// at least its middle pixel(s) and the middle row(s) span the full width, so
// the shape touches all four sides of its box. Symmetric by construction.
int64_t ellipseInset(int64_t w, int64_t h, int64_t j) {
    if (j < 0 || j >= h) return w;
    const int64_t jm = std::min(j, h - 1 - j);
    if (jm >= (h - 1) / 2) return 0;
    const double a = double(w) / 2.0, b = double(h) / 2.0;
    const double dy = (double(jm) + 0.5 - b) / b;
    const double halfWidth = a * std::sqrt(std::max(0.0, 1.0 - dy * dy));
    const double inset = std::ceil(a - halfWidth - 0.5 - 1e-9);
    return std::clamp(int64_t(inset), int64_t(0), (w - 1) / 2);
}

}  // namespace

void Bitmap::setSize(int w, int h) {
    w_ = std::max(0, w);
    h_ = std::max(0, h);
    own_.assign(static_cast<size_t>(w_) * static_cast<size_t>(h_), 0u);
    if (own_.capacity() > own_.size()) own_.shrink_to_fit();  // a smaller bitmap gives its memory back
    px_ = own_.data();
}

Bitmap::Bitmap(const Bitmap& other) { *this = other; }

Bitmap& Bitmap::operator=(const Bitmap& other) {
    if (this == &other) return *this;
    copySettings(other);
    w_ = other.w_;
    h_ = other.h_;
    own_.assign(other.px_, other.px_ + static_cast<size_t>(w_) * static_cast<size_t>(h_));
    px_ = own_.data();
    return *this;
}

Bitmap::Bitmap(Bitmap&& other) noexcept { *this = std::move(other); }

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
    if (this == &other) return *this;
    copySettings(other);
    w_ = std::exchange(other.w_, 0);
    h_ = std::exchange(other.h_, 0);
    own_ = std::move(other.own_);
    px_ = std::exchange(other.px_, nullptr);
    other.own_.clear();
    return *this;
}

void Bitmap::copySettings(const Bitmap& other) {
    penColour = other.penColour;
    penStyle = other.penStyle;
    brushColour = other.brushColour;
    brushStyle = other.brushStyle;
    copyMode = other.copyMode;
    font = other.font;
    penX_ = other.penX_;
    penY_ = other.penY_;
}

void Bitmap::moveInto(uint32_t* memory) {
    if (memory == px_) return;
    std::copy_n(px_, static_cast<size_t>(w_) * static_cast<size_t>(h_), memory);
    px_ = memory;
    own_.clear();
    own_.shrink_to_fit();
}

void Bitmap::moveHome() {
    if (!elsewhere()) return;
    own_.assign(px_, px_ + static_cast<size_t>(w_) * static_cast<size_t>(h_));
    px_ = own_.data();
}

Colour Bitmap::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return 0;
    return px_[static_cast<size_t>(y) * w_ + x];
}

void Bitmap::setPixel(int x, int y, Colour c) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    px_[static_cast<size_t>(y) * w_ + x] = c & 0xFFFFFFu;
}

// Horizontal run of pixels xa..xb (both included) on row y, clipped.
static void fillRun(uint32_t* px, int w, int h, int64_t y, int64_t xa, int64_t xb, Colour c) {
    if (y < 0 || y >= h) return;
    xa = std::max<int64_t>(xa, 0);
    xb = std::min<int64_t>(xb, w - 1);
    if (xa > xb) return;
    std::fill_n(px + static_cast<size_t>(y) * w + xa, xb - xa + 1, c & 0xFFFFFFu);
}

void Bitmap::fillRect(int x1, int y1, int x2, int y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, w_);
    y2 = std::min(y2, h_);
    if (x1 >= x2) return;
    for (int y = y1; y < y2; ++y)
        std::fill_n(&px_[static_cast<size_t>(y) * w_ + x1], x2 - x1, brushColour & 0xFFFFFFu);
}

void Bitmap::copyRect(int dx, int dy, const Bitmap& src, int sx, int sy, int w, int h) {
    // Clip against the source, then the destination (64-bit: no overflow).
    int64_t dX = dx, dY = dy, sX = sx, sY = sy, cw = w, ch = h;
    if (sX < 0) { dX -= sX; cw += sX; sX = 0; }
    if (sY < 0) { dY -= sY; ch += sY; sY = 0; }
    if (dX < 0) { sX -= dX; cw += dX; dX = 0; }
    if (dY < 0) { sY -= dY; ch += dY; dY = 0; }
    cw = std::min({cw, int64_t(src.w_) - sX, int64_t(w_) - dX});
    ch = std::min({ch, int64_t(src.h_) - sY, int64_t(h_) - dY});
    if (cw <= 0 || ch <= 0) return;

    // Copying within one bitmap: walk rows and columns so that no source
    // pixel is overwritten before it is read.
    const bool same = &src == this;
    const bool upward = same && dY > sY;
    const bool backward = same && dY == sY && dX > sX;
    const int n = int(cw);
    for (int64_t i = 0; i < ch; ++i) {
        const int64_t r = upward ? ch - 1 - i : i;
        const uint32_t* s = src.px_ + static_cast<size_t>(sY + r) * src.w_ + sX;
        uint32_t* d = px_ + static_cast<size_t>(dY + r) * w_ + dX;
        switch (copyMode) {
        case CopyMode::Copy:
            std::memmove(d, s, static_cast<size_t>(n) * sizeof(uint32_t));
            break;
        case CopyMode::And:
            if (backward) for (int c = n - 1; c >= 0; --c) d[c] &= s[c];
            else for (int c = 0; c < n; ++c) d[c] &= s[c];
            break;
        case CopyMode::Or:
            if (backward) for (int c = n - 1; c >= 0; --c) d[c] |= s[c];
            else for (int c = 0; c < n; ++c) d[c] |= s[c];
            break;
        }
    }
}

void Bitmap::moveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

void Bitmap::lineTo(int x, int y) {
    if (penStyle == PenStyle::Solid) {
        // Bresenham in closed form: step i of the major axis puts the minor
        // axis at round(i * minor / major), halves rounded away from the start.
        // Steps 0 .. major-1 are drawn, so the end point is not; only the steps
        // whose major coordinate lies inside the bitmap are visited.
        const int64_t ddx = int64_t(x) - penX_, ddy = int64_t(y) - penY_;
        const int64_t adx = ddx < 0 ? -ddx : ddx, ady = ddy < 0 ? -ddy : ddy;
        const bool xMajor = adx >= ady;
        const int64_t major = xMajor ? adx : ady, minor = xMajor ? ady : adx;
        const int64_t m0 = xMajor ? penX_ : penY_, n0 = xMajor ? penY_ : penX_;
        const int64_t ms = (xMajor ? ddx : ddy) < 0 ? -1 : 1;
        const int64_t ns = (xMajor ? ddy : ddx) < 0 ? -1 : 1;
        const int64_t limit = xMajor ? w_ : h_;
        int64_t first = 0, last = major - 1;
        if (ms > 0) {
            first = std::max(first, -m0);
            last = std::min(last, limit - 1 - m0);
        } else {
            first = std::max(first, m0 - (limit - 1));
            last = std::min(last, m0);
        }
        for (int64_t i = first; i <= last; ++i) {
            const __int128 num = __int128(2) * i * minor + major;
            const int64_t step = int64_t(num / (__int128(2) * major));
            const int64_t m = m0 + ms * i, n = n0 + ns * step;
            const int64_t px = xMajor ? m : n, py = xMajor ? n : m;
            if (px >= 0 && py >= 0 && px < w_ && py < h_) px_[static_cast<size_t>(py) * w_ + px] = penColour & 0xFFFFFFu;
        }
    }
    penX_ = x;
    penY_ = y;
}

void Bitmap::ellipse(int x1, int y1, int x2, int y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    const int64_t w = int64_t(x2) - x1, h = int64_t(y2) - y1;
    if (w <= 0 || h <= 0) return;
    const bool fill = brushStyle == BrushStyle::Solid, outline = penStyle == PenStyle::Solid;
    if (!fill && !outline) return;
    // A box at most two pixels across has no inside: a 1-pixel outline would
    // cover it whole, so such tiny ellipses (small stars) show their fill.
    const bool tiny = w <= 2 || h <= 2;

    const int64_t jFirst = std::max<int64_t>(0, -int64_t(y1));
    const int64_t jLast = std::min<int64_t>(h - 1, int64_t(h_) - 1 - y1);
    for (int64_t j = jFirst; j <= jLast; ++j) {
        const int64_t y = y1 + j;
        const int64_t l = ellipseInset(w, h, j), r = w - 1 - l;
        if (tiny || !outline) {
            fillRun(px_, w_, h_, y, x1 + l, x1 + r, fill ? brushColour : penColour);
            continue;
        }
        // The outline is every pixel with a 4-neighbour outside the shape;
        // the rest is the inside.
        const int64_t in = std::max({l + 1, ellipseInset(w, h, j - 1), ellipseInset(w, h, j + 1)});
        const int64_t inR = w - 1 - in;
        if (in > inR) {
            if (outline) fillRun(px_, w_, h_, y, x1 + l, x1 + r, penColour);
            continue;
        }
        if (fill) fillRun(px_, w_, h_, y, x1 + in, x1 + inR, brushColour);
        if (outline) {
            fillRun(px_, w_, h_, y, x1 + l, x1 + in - 1, penColour);
            fillRun(px_, w_, h_, y, x1 + inR + 1, x1 + r, penColour);
        }
    }
}

void Bitmap::rectangle(int x1, int y1, int x2, int y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (x1 == x2 || y1 == y2) return;
    const Colour saved = brushColour;
    if (penStyle == PenStyle::Clear) {
        if (brushStyle == BrushStyle::Solid) fillRect(x1, y1, x2, y2);
        return;
    }
    if (brushStyle == BrushStyle::Solid) fillRect(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
    brushColour = penColour;
    fillRect(x1, y1, x2, y1 + 1);
    fillRect(x1, y2 - 1, x2, y2);
    fillRect(x1, y1, x1 + 1, y2);
    fillRect(x2 - 1, y1, x2, y2);
    brushColour = saved;
}

void Bitmap::textOut(int x, int y, std::string_view text) {
    if (brushStyle == BrushStyle::Solid) {
        const int64_t x2 = std::min<int64_t>(int64_t(x) + textWidth(text), INT32_MAX);
        const int64_t y2 = std::min<int64_t>(int64_t(y) + textHeight(text), INT32_MAX);
        fillRect(x, y, int(x2), int(y2));
    }
    drawText(*this, x, y, font, text);
}

int Bitmap::textWidth(std::string_view text) const { return measureTextWidth(font, text); }
int Bitmap::textHeight(std::string_view) const { return measureTextHeight(font); }

}  // namespace platform
