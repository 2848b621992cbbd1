// Where the frame lies in the window and the one copy that puts it there:
// pure arithmetic over pixel memory, so the tests check it without a window.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>

// The frame (frameW x frameH pixels) in a window of windowW x windowH: at its
// place when the window is the frame enlarged scale times; otherwise as large
// as fits with its sides in proportion (a whole factor when scale > 1, so
// pixels stay square and sharp), centred.
struct FramePlacement {
    int x = 0, y = 0, w = 0, h = 0;  // in window pixels
    int scale = 0;                   // a whole factor, or 0 when the frame is stretched by another

    static FramePlacement fit(int frameW, int frameH, int windowW, int windowH, int scale) {
        FramePlacement p;
        if (frameW <= 0 || frameH <= 0) return p;
        if (windowW == frameW * scale && windowH == frameH * scale) {
            p.w = windowW;
            p.h = windowH;
            p.scale = scale;
            return p;
        }
        const double f = std::min(static_cast<double>(windowW) / frameW, static_cast<double>(windowH) / frameH);
        if (scale > 1) {
            p.scale = std::max(1, static_cast<int>(f));
            p.w = frameW * p.scale;
            p.h = frameH * p.scale;
        } else {
            p.w = std::max(1, static_cast<int>(frameW * f));
            p.h = std::max(1, static_cast<int>(frameH * f));
            if (p.w == frameW && p.h == frameH) p.scale = 1;
        }
        p.x = (windowW - p.w) / 2;
        p.y = (windowH - p.h) / 2;
        return p;
    }

    // A window the player sizes: the largest whole factor that fits, centred
    // on black; scaled down evenly, sides in proportion, when even 1x does not.
    static FramePlacement fitWhole(int frameW, int frameH, int windowW, int windowH) {
        FramePlacement p;
        if (frameW <= 0 || frameH <= 0 || windowW <= 0 || windowH <= 0) return p;
        const int n = std::min(windowW / frameW, windowH / frameH);
        if (n >= 1) {
            p.scale = n;
            p.w = frameW * n;
            p.h = frameH * n;
        } else {
            const double f = std::min(static_cast<double>(windowW) / frameW, static_cast<double>(windowH) / frameH);
            p.w = std::max(1, static_cast<int>(frameW * f));
            p.h = std::max(1, static_cast<int>(frameH * f));
        }
        p.x = (windowW - p.w) / 2;
        p.y = (windowH - p.h) / 2;
        return p;
    }

    bool coversWindow(int windowW, int windowH) const {
        return x <= 0 && y <= 0 && x + w >= windowW && y + h >= windowH;
    }

    // A window point in frame pixels, clamped to the frame.
    void toFrame(int frameW, int frameH, int& px, int& py) const {
        if (w <= 0 || h <= 0) return;
        px = std::clamp(static_cast<int>((static_cast<int64_t>(px) - x) * frameW / w), 0, frameW - 1);
        py = std::clamp(static_cast<int>((static_cast<int64_t>(py) - y) * frameH / h), 0, frameH - 1);
    }
};

// Copies a w x h frame of 32-bit pixels into dst at (dx, dy), each pixel as a
// scale x scale block; dst is dstW x dstH pixels with dstPitch bytes a row.
// What falls outside dst is left out.
inline void copyEnlarged(const uint32_t* src, int w, int h, int scale, uint8_t* dst, int dstPitch, int dstW, int dstH,
                         int dx, int dy) {
    if (scale < 1) return;
    const int x0 = std::max(0, -dx), x1 = std::min(w * scale, dstW - dx);  // columns of the enlarged frame
    if (x0 >= x1) return;
    const size_t bytes = static_cast<size_t>(x1 - x0) * 4;
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = src + static_cast<int64_t>(y) * w;
        for (int k = 0; k < scale; ++k) {
            const int ty = dy + y * scale + k;
            if (ty < 0 || ty >= dstH) continue;
            uint8_t* out = dst + static_cast<int64_t>(ty) * dstPitch + static_cast<int64_t>(dx + x0) * 4;
            if (scale == 1) {
                std::memcpy(out, row + x0, bytes);
            } else if (k > 0 && ty > 0) {
                std::memcpy(out, out - dstPitch, bytes);  // the rows of one block are alike
            } else {
                auto* px = reinterpret_cast<uint32_t*>(out);
                for (int x = x0; x < x1; ++x) px[x - x0] = row[x / scale];
            }
        }
    }
}
