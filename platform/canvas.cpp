// Canvas raster operations over 32-bit pixels.
#include "platform/canvas.h"

#include <algorithm>

#include "platform/font.h"

namespace platform {

void Bitmap::setSize(int w, int h) {
    w_ = std::max(0, w);
    h_ = std::max(0, h);
    px_.assign(static_cast<size_t>(w_) * static_cast<size_t>(h_), 0u);
}

Colour Bitmap::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return 0;
    return px_[static_cast<size_t>(y) * w_ + x];
}

void Bitmap::setPixel(int x, int y, Colour c) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    px_[static_cast<size_t>(y) * w_ + x] = c & 0xFFFFFFu;
}

void Bitmap::fillRect(int x1, int y1, int x2, int y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, w_);
    y2 = std::min(y2, h_);
    for (int y = y1; y < y2; ++y) std::fill_n(&px_[static_cast<size_t>(y) * w_ + x1], std::max(0, x2 - x1), brushColour);
}

void Bitmap::copyRect(int dx, int dy, const Bitmap& src, int sx, int sy, int w, int h) {
    // Clip against the source, then the destination.
    if (sx < 0) { dx -= sx; w += sx; sx = 0; }
    if (sy < 0) { dy -= sy; h += sy; sy = 0; }
    if (dx < 0) { sx -= dx; w += dx; dx = 0; }
    if (dy < 0) { sy -= dy; h += dy; dy = 0; }
    w = std::min({w, src.w_ - sx, w_ - dx});
    h = std::min({h, src.h_ - sy, h_ - dy});
    if (w <= 0 || h <= 0) return;
    for (int r = 0; r < h; ++r) {
        const uint32_t* s = &src.px_[static_cast<size_t>(sy + r) * src.w_ + sx];
        uint32_t* d = &px_[static_cast<size_t>(dy + r) * w_ + dx];
        switch (copyMode) {
        case CopyMode::Copy: std::copy_n(s, w, d); break;
        case CopyMode::And: for (int c = 0; c < w; ++c) d[c] &= s[c]; break;
        case CopyMode::Or: for (int c = 0; c < w; ++c) d[c] |= s[c]; break;
        }
    }
}

void Bitmap::moveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

void Bitmap::lineTo(int x, int y) {
    if (penStyle == PenStyle::Solid) {
        // Bresenham from the pen position; the end point is not drawn.
        int x0 = penX_, y0 = penY_;
        const int dx = std::abs(x - x0), dy = -std::abs(y - y0);
        const int stx = x0 < x ? 1 : -1, sty = y0 < y ? 1 : -1;
        int err = dx + dy;
        while (x0 != x || y0 != y) {
            setPixel(x0, y0, penColour);
            const int e2 = 2 * err;
            if (e2 >= dy) { err += dy; x0 += stx; }
            if (e2 <= dx) { err += dx; y0 += sty; }
        }
    }
    penX_ = x;
    penY_ = y;
}

void Bitmap::ellipse(int x1, int y1, int x2, int y2) {
    // Filled inside, outlined with the pen. (Refined by the canvas work.)
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    const double cx = (x1 + x2 - 1) / 2.0, cy = (y1 + y2 - 1) / 2.0;
    const double rx = (x2 - x1) / 2.0, ry = (y2 - y1) / 2.0;
    if (rx <= 0 || ry <= 0) return;
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x) {
            const double nx = (x - cx) / rx, ny = (y - cy) / ry;
            const double d = nx * nx + ny * ny;
            if (d > 1.0) continue;
            if (brushStyle == BrushStyle::Solid) setPixel(x, y, brushColour);
        }
}

void Bitmap::rectangle(int x1, int y1, int x2, int y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (brushStyle == BrushStyle::Solid) fillRect(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
    if (penStyle == PenStyle::Solid) {
        const Colour saved = brushColour;
        brushColour = penColour;
        fillRect(x1, y1, x2, y1 + 1);
        fillRect(x1, y2 - 1, x2, y2);
        fillRect(x1, y1, x1 + 1, y2);
        fillRect(x2 - 1, y1, x2, y2);
        brushColour = saved;
    }
}

void Bitmap::textOut(int x, int y, std::string_view text) {
    if (brushStyle == BrushStyle::Solid)
        fillRect(x, y, x + textWidth(text), y + textHeight(text));
    drawText(*this, x, y, font, text);
}

int Bitmap::textWidth(std::string_view text) const { return measureTextWidth(font, text); }
int Bitmap::textHeight(std::string_view) const { return measureTextHeight(font); }

}  // namespace platform
