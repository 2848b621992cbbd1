// The masked sprite blitter: draw (mask ANDed, image ORed) and drawTinted
// (image ANDed with a colour on the fly, so nothing is allocated per call).
// On a deferred bitmap the blit is recorded and drawn later, band by band.
#include "render/sprite.h"

#include <cstring>

#include "platform/draw_list.h"
#include "render/sprite_spans.h"

#include <algorithm>
#include <cstdint>

namespace {

bool insideSource(const platform::Bitmap& src, int x, int y, int w, int h) {
    return x >= 0 && y >= 0 && w >= 0 && h >= 0 && x <= src.width() - w && y <= src.height() - h;
}

// The part of a sprite at (left, top) inside the destination and the rows
// [bandTop, bandBottom): destination corner (dx, dy), sprite offset (ox, oy),
// size w x h (empty when w or h <= 0).
struct Clip {
    int64_t dx, dy, ox, oy, w, h;
};

Clip clipSprite(const Sprite& sprite, const platform::Bitmap& dst, int left, int top, int bandTop, int bandBottom) {
    Clip c{left, top, 0, 0, sprite.width, sprite.height};
    if (c.dx < 0) { c.ox = -c.dx; c.w += c.dx; c.dx = 0; }
    if (c.dy < bandTop) { c.oy = bandTop - c.dy; c.h -= c.oy; c.dy = bandTop; }
    c.w = std::min<int64_t>(c.w, dst.width() - c.dx);
    c.h = std::min<int64_t>(c.h, bandBottom - c.dy);
    return c;
}

// The mask's AND and the image's OR in one pass over the destination, the
// image ANDed with tint: the very pixels of the two rectangle copies.
void maskedRows(platform::Bitmap& dst, int bandTop, int bandBottom, const Sprite& sprite, int left, int top,
                uint32_t tint) {
    const platform::Bitmap& src = *sprite.source;
    const Clip k = clipSprite(sprite, dst, left, top, bandTop, bandBottom);
    if (k.w <= 0 || k.h <= 0) return;
    const size_t sw = static_cast<size_t>(src.width()), dw = static_cast<size_t>(dst.width());
    const uint32_t* srcPx = src.pixels();
    uint32_t* dstPx = dst.drawingPixels();  // drawn as it stands: this may be a recorded call
    for (int64_t r = 0; r < k.h; ++r) {
        const uint32_t* __restrict m = srcPx + (sprite.maskY + k.oy + r) * sw + sprite.maskX + k.ox;
        const uint32_t* __restrict p = srcPx + (sprite.imageY + k.oy + r) * sw + sprite.imageX + k.ox;
        uint32_t* __restrict d = dstPx + (k.dy + r) * dw + k.dx;
        for (int64_t c = 0; c < k.w; ++c) d[c] = (d[c] & m[c]) | (p[c] & tint);
    }
}

// draw over the precomputed runs: transparent parts skipped, opaque ones
// copied, the rest ANDed and ORed; the very pixels of maskedRows.
void spanRows(platform::Bitmap& dst, int bandTop, int bandBottom, const Sprite& sprite, int left, int top) {
    const SpriteSpans& sp = *sprite.spans;
    const platform::Bitmap& src = *sprite.source;
    const Clip k = clipSprite(sprite, dst, left, top, bandTop, bandBottom);
    if (k.w <= 0 || k.h <= 0) return;
    const int64_t x0 = k.ox, x1 = k.ox + k.w;  // visible columns of the sprite
    const size_t sw = static_cast<size_t>(src.width()), dw = static_cast<size_t>(dst.width());
    const uint32_t* srcPx = src.pixels();
    uint32_t* dstPx = dst.drawingPixels();  // drawn as it stands: this may be a recorded call
    for (int64_t r = 0; r < k.h; ++r) {
        const int64_t row = k.oy + r;
        const uint32_t* m = srcPx + (sprite.maskY + row) * sw + sprite.maskX;
        const uint32_t* p = srcPx + (sprite.imageY + row) * sw + sprite.imageX;
        uint32_t* d = dstPx + (k.dy + r) * dw + k.dx;
        for (uint32_t q = sp.rowStart[row], e = sp.rowStart[row + 1]; q < e; ++q) {
            const SpriteSpans::Run& run = sp.runs[q];
            const int64_t a = std::max<int64_t>(run.x, x0), b = std::min<int64_t>(run.x + run.length, x1);
            if (a >= b) continue;
            if (run.kind == SpriteSpans::Opaque) {
                // Short runs by hand: a library call costs more than the copy.
                if (b - a <= 8) for (int64_t c = a; c < b; ++c) d[c - k.ox] = p[c];
                else std::memcpy(d + (a - k.ox), p + a, static_cast<size_t>(b - a) * sizeof(uint32_t));
            } else {
                for (int64_t c = a; c < b; ++c) d[c - k.ox] = (d[c - k.ox] & m[c]) | p[c];
            }
        }
    }
}

// Recorded forms: the sprite, its corner in (x1, y1), the tint in colour.
void recordedMasked(platform::Bitmap& dst, int bandTop, int bandBottom, const platform::DrawCommand& c) {
    maskedRows(dst, bandTop, bandBottom, *static_cast<const Sprite*>(c.source), c.x1, c.y1, c.colour);
}
void recordedSpans(platform::Bitmap& dst, int bandTop, int bandBottom, const platform::DrawCommand& c) {
    spanRows(dst, bandTop, bandBottom, *static_cast<const Sprite*>(c.source), c.x1, c.y1);
}

// Draws (or records) the sprite at (left, top) with one of the two blits;
// false when neither applies (a rectangle outside its source, or the source
// is the destination).
bool blit(const Sprite& sprite, platform::Bitmap& dst, int left, int top, uint32_t tint, bool useSpans) {
    const platform::Bitmap& src = *sprite.source;
    if (&src == &dst) return false;
    if (useSpans) {
        if (!sprite.spans || !sprite.spans->matches(sprite)) return false;
    } else if (!insideSource(src, sprite.imageX, sprite.imageY, sprite.width, sprite.height) ||
               !insideSource(src, sprite.maskX, sprite.maskY, sprite.width, sprite.height)) {
        return false;
    }
    dst.copyMode = platform::CopyMode::Or;
    if (dst.deferred()) {
        platform::DrawCommand c;
        c.custom = useSpans ? recordedSpans : recordedMasked;
        c.source = &sprite;
        c.x1 = left;
        c.y1 = top;
        c.colour = tint;
        c.top = top;
        c.bottom = static_cast<int>(std::min<int64_t>(int64_t(top) + sprite.height, INT32_MAX));
        dst.recordCustom(c);
    } else if (useSpans) {
        spanRows(dst, 0, dst.height(), sprite, left, top);
    } else {
        maskedRows(dst, 0, dst.height(), sprite, left, top, tint);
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
    if (blit(sprite, dst, left, top, 0xFFFFFFFFu, true)) return;
    if (blit(sprite, dst, left, top, 0xFFFFFFFFu, false)) return;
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
    if (blit(sprite, dst, left, top, colour & 0x00FFFFFFu, false)) return;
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
    // Reads the destination's pixels: drawn at once, after what was recorded.
    uint32_t* dstPx = dst.pixels();
    const uint32_t* srcPx = src.pixels();
    for (int r = 0; r < h; ++r) {
        const uint32_t* s = srcPx + static_cast<size_t>(sy + r) * src.width() + sx;
        uint32_t* d = dstPx + static_cast<size_t>(dy + r) * dst.width() + dx;
        for (int c = 0; c < w; ++c) d[c] |= s[c] & tint;
    }
}
