// The masked sprite blitter: draw (mask ANDed, image ORed) and drawTinted
// (image ANDed with a colour on the fly, so nothing is allocated per call).
#include "render/sprite.h"

#include <cstring>

#include "render/sprite_spans.h"

#include <algorithm>
#include <cstdint>

namespace {

bool insideSource(const platform::Bitmap& src, int x, int y, int w, int h) {
    return x >= 0 && y >= 0 && w >= 0 && h >= 0 && x <= src.width() - w && y <= src.height() - h;
}

// The part of a sprite at (left, top) inside the destination: destination
// corner (dx, dy), sprite offset (ox, oy), size w x h (empty when w or h <= 0).
struct Clip {
    int64_t dx, dy, ox, oy, w, h;
};

Clip clipSprite(const Sprite& sprite, const platform::Bitmap& dst, int left, int top) {
    Clip c{left, top, 0, 0, sprite.width, sprite.height};
    if (c.dx < 0) { c.ox = -c.dx; c.w += c.dx; c.dx = 0; }
    if (c.dy < 0) { c.oy = -c.dy; c.h += c.dy; c.dy = 0; }
    c.w = std::min<int64_t>(c.w, dst.width() - c.dx);
    c.h = std::min<int64_t>(c.h, dst.height() - c.dy);
    return c;
}

// The mask's AND and the image's OR in one pass over the destination, the
// image ANDed with tint: the very pixels of the two rectangle copies, as long
// as both rectangles lie inside their source and it is another bitmap (else
// false, and nothing is drawn). Clipped against the destination as copyRect.
bool blitMasked(const Sprite& sprite, platform::Bitmap& dst, int left, int top, uint32_t tint) {
    const platform::Bitmap& src = *sprite.source;
    if (&src == &dst || !insideSource(src, sprite.imageX, sprite.imageY, sprite.width, sprite.height) ||
        !insideSource(src, sprite.maskX, sprite.maskY, sprite.width, sprite.height))
        return false;
    const auto [dx, dy, ox, oy, w, h] = clipSprite(sprite, dst, left, top);
    dst.copyMode = platform::CopyMode::Or;
    if (w <= 0 || h <= 0) return true;
    const size_t sw = static_cast<size_t>(src.width()), dw = static_cast<size_t>(dst.width());
    for (int64_t r = 0; r < h; ++r) {
        const uint32_t* __restrict m = src.pixels() + (sprite.maskY + oy + r) * sw + sprite.maskX + ox;
        const uint32_t* __restrict p = src.pixels() + (sprite.imageY + oy + r) * sw + sprite.imageX + ox;
        uint32_t* __restrict d = dst.pixels() + (dy + r) * dw + dx;
        for (int64_t c = 0; c < w; ++c) d[c] = (d[c] & m[c]) | (p[c] & tint);
    }
    return true;
}

// draw over the precomputed runs: transparent parts skipped, opaque ones
// copied, the rest ANDed and ORed; the very pixels of blitMasked.
bool blitSpans(const Sprite& sprite, platform::Bitmap& dst, int left, int top) {
    const SpriteSpans& sp = *sprite.spans;
    const platform::Bitmap& src = *sprite.source;
    if (&src == &dst || !sp.matches(sprite)) return false;
    const auto [dx, dy, ox, oy, w, h] = clipSprite(sprite, dst, left, top);
    dst.copyMode = platform::CopyMode::Or;
    if (w <= 0 || h <= 0) return true;
    const int64_t x0 = ox, x1 = ox + w;  // visible columns of the sprite
    const size_t sw = static_cast<size_t>(src.width()), dw = static_cast<size_t>(dst.width());
    for (int64_t r = 0; r < h; ++r) {
        const int64_t row = oy + r;
        const uint32_t* m = src.pixels() + (sprite.maskY + row) * sw + sprite.maskX;
        const uint32_t* p = src.pixels() + (sprite.imageY + row) * sw + sprite.imageX;
        uint32_t* d = dst.pixels() + (dy + r) * dw + dx;
        for (uint32_t k = sp.rowStart[row], e = sp.rowStart[row + 1]; k < e; ++k) {
            const SpriteSpans::Run& run = sp.runs[k];
            const int64_t a = std::max<int64_t>(run.x, x0), b = std::min<int64_t>(run.x + run.length, x1);
            if (a >= b) continue;
            if (run.kind == SpriteSpans::Opaque) {
                // By hand: for runs as short as a sprite's, a library call costs more than the copy.
                for (int64_t c = a; c < b; ++c) d[c - ox] = p[c];
            } else {
                for (int64_t c = a; c < b; ++c) d[c - ox] = (d[c - ox] & m[c]) | p[c];
            }
        }
    }
    return true;
}

}  // namespace

void draw(const Sprite& sprite, platform::Bitmap& dst, int cx, int cy) {
    if (sprite.source == nullptr) {
        dst.copyMode = platform::CopyMode::Or;
        return;
    }
    const int left = cx - sprite.width / 2, top = cy - sprite.height / 2;
    if (sprite.spans && blitSpans(sprite, dst, left, top)) return;
    if (blitMasked(sprite, dst, left, top, 0xFFFFFFFFu)) return;
    dst.copyMode = platform::CopyMode::And;
    dst.copyRect(left, top, *sprite.source, sprite.maskX, sprite.maskY, sprite.width, sprite.height);
    dst.copyMode = platform::CopyMode::Or;
    dst.copyRect(left, top, *sprite.source, sprite.imageX, sprite.imageY, sprite.width, sprite.height);
}

void drawTinted(const Sprite& sprite, platform::Bitmap& dst, int cx, int cy, platform::Colour colour) {
    if (sprite.source == nullptr) {
        dst.copyMode = platform::CopyMode::Or;
        return;
    }
    const platform::Bitmap& src = *sprite.source;
    const int left = cx - sprite.width / 2, top = cy - sprite.height / 2;
    if (blitMasked(sprite, dst, left, top, colour & 0x00FFFFFFu)) return;
    dst.copyMode = platform::CopyMode::And;
    dst.copyRect(left, top, src, sprite.maskX, sprite.maskY, sprite.width, sprite.height);
    dst.copyMode = platform::CopyMode::Or;
    // The image ANDed with the colour, ORed in: the same clipping as copyRect,
    // against the image rectangle in the source and the destination bitmap.
    int sx = sprite.imageX, sy = sprite.imageY, dx = left, dy = top;
    int w = sprite.width, h = sprite.height;
    if (sx < 0) { dx -= sx; w += sx; sx = 0; }
    if (sy < 0) { dy -= sy; h += sy; sy = 0; }
    if (dx < 0) { sx -= dx; w += dx; dx = 0; }
    if (dy < 0) { sy -= dy; h += dy; dy = 0; }
    w = std::min({w, src.width() - sx, dst.width() - dx});
    h = std::min({h, src.height() - sy, dst.height() - dy});
    if (w <= 0 || h <= 0) return;
    const uint32_t tint = colour & 0x00FFFFFFu;
    for (int r = 0; r < h; ++r) {
        const uint32_t* s = src.pixels() + static_cast<size_t>(sy + r) * src.width() + sx;
        uint32_t* d = dst.pixels() + static_cast<size_t>(dy + r) * dst.width() + dx;
        for (int c = 0; c < w; ++c) d[c] |= s[c] & tint;
    }
}
