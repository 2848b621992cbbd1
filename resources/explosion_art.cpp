// The explosion sheet: three frames of a blast, each filling its rectangle,
// since each shows for a single tick: small and white-hot, medium and
// yellow-orange, large with its fire breaking up into soft smoke.
#include <algorithm>
#include <cmath>

#include "resources/art_parts.h"
#include "resources/raster.h"

namespace art {

namespace {

// Ordered-dither threshold of pixel (x, y), 0..1: where the mask can only be
// on or off, a fringe dithered by it reads as smoke thinning out.
double bayer(double x, double y) {
    static const int m[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    const int px = static_cast<int>(std::floor(x)) & 3, py = static_cast<int>(std::floor(y)) & 3;
    return (m[py][px] + 0.5) / 16;
}

// Fire colour by heat 0..1: dark red, orange, yellow, white.
Rgba fireColour(double heat) {
    if (heat > 0.72) return mix(rgb255(255, 235, 130), rgb255(255, 255, 245), (heat - 0.72) / 0.28);
    if (heat > 0.42) return mix(rgb255(255, 135, 25), rgb255(255, 235, 130), (heat - 0.42) / 0.3);
    if (heat > 0.18) return mix(rgb255(190, 45, 10), rgb255(255, 135, 25), (heat - 0.18) / 0.24);
    return mix(rgb255(110, 30, 15), rgb255(190, 45, 10), heat / 0.18);
}

// stage 0..1: how far the blast has grown (heat falls, smoke rises).
void drawBlast(platform::Bitmap& sheet, int ix, int iy, int mx, int my, int w, int h, double stage, int seed) {
    Surface s(w, h);
    const Vec2 c{w / 2.0, h / 2.0};
    const double rx = w / 2.0 - 0.3, ry = h / 2.0 - 0.3;
    const bool smoky = stage > 0.6;
    s.fillAll([=](Vec2 q) -> Rgba {
        const double dx = (q.x - c.x) / rx, dy = (q.y - c.y) / ry;
        const double d = std::sqrt(dx * dx + dy * dy);
        const double ang = std::atan2(dy, dx);
        // A ragged outline that reaches the rectangle's edges.
        const double n = fractalNoise(std::cos(ang) * 2.5 + 5, std::sin(ang) * 2.5 + 5, seed, 3);
        const double edge = 0.8 + 0.2 * n;
        if (d > edge) return {};
        const double t = d / edge;
        const double turb = fractalNoise(dx * 3 + seed, dy * 3, seed + 5, 4);
        const double heat = clamp01((1 - t * t) * (1.5 - 0.7 * stage) + (turb - 0.5) * 0.7);
        Rgba col = fireColour(heat);
        double cover = 1;
        if (smoky) {
            // Smoke puffs in the outer ring, lit from the upper left, over
            // the fire; their outer fringe thins out in a dither.
            const double puff = fractalNoise(dx * 2.4 + 11, dy * 2.4 + seed, seed + 9, 4);
            const double lit = fractalNoise(dx * 2.4 + 11 - 0.08, dy * 2.4 + seed - 0.08, seed + 9, 4) - puff;
            const double density = smoothstep(0.45, 0.8, t) * smoothstep(0.36, 0.52, puff + 0.15 * t);
            Rgba smoke = mix(rgb255(72, 62, 60), rgb255(170, 150, 135), clamp01(0.5 - lit * 9 + 0.2 * (1 - t)));
            // The fire lights the puffs' inner side.
            smoke = mix(smoke, rgb255(215, 120, 50), clamp01((0.8 - t) * 2.2));
            col = mix(col, smoke, clamp01(density * 1.5));
            cover = clamp01((1 - t) / 0.12);
            if (bayer(q.x, q.y) > cover) return {};
        }
        return {col.r, col.g, col.b, 1};
    });
    // Sparks flying out to the edge.
    const int sparks = 8 + int(stage * 10);
    for (int k = 0; k < sparks; ++k) {
        const double ang = k * 2.39996 + seed + noise2(k * 2.7, seed, 5);
        const Vec2 dir{std::cos(ang) * rx, std::sin(ang) * ry};
        const double dist = 0.5 + 0.45 * noise2(k * 1.3, seed, 3);
        const double len = 0.06 + 0.16 * noise2(k * 0.9, seed, 7) + 0.06 * stage;
        s.fill(thickLine(c + dir * (dist - len), c + dir * dist, 1.4), solid(rgb255(255, 240, 170)));
    }
    s.writeImageAndMask(sheet, ix, iy, mx, my, 0.35);
}

}  // namespace

void drawExplosions(platform::Bitmap& sheet) {
    drawBlast(sheet, 0, 0, 99, 0, 64, 56, 0.0, 11);      // small
    drawBlast(sheet, 0, 57, 99, 57, 98, 92, 0.4, 23);    // medium
    drawBlast(sheet, 0, 150, 99, 150, 99, 114, 0.8, 37); // large
}

}  // namespace art
