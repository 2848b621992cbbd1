// The explosion sheet: three frames of a blast, small and white-hot, medium
// and orange, large and breaking up into smoke and sparks.
#include <algorithm>
#include <cmath>

#include "resources/art_parts.h"
#include "resources/raster.h"

namespace art {

namespace {

// stage 0..1: how far the blast has grown (heat falls, smoke rises).
void drawBlast(platform::Bitmap& sheet, int ix, int iy, int mx, int my, int w, int h, double stage, int seed) {
    Surface s(w, h);
    const Vec2 c{w / 2 + 0.5, h / 2 + 0.5};
    const double r = std::min(w, h) / 2.0 - 1.5;
    s.fillAll([=](Vec2 q) -> Rgba {
        const double dx = (q.x - c.x) / r, dy = (q.y - c.y) / r;
        const double d = std::sqrt(dx * dx + dy * dy);
        const double ang = std::atan2(dy, dx);
        const double n = fractalNoise(std::cos(ang) * 2.5 + 5, std::sin(ang) * 2.5 + 5, seed, 3);
        const double edge = 0.62 + 0.38 * n;  // ragged outline
        if (d > edge) return {};
        const double t = d / edge;
        const double turb = fractalNoise(q.x / r * 3 + seed, q.y / r * 3, seed + 5, 4);
        // Heat from the core outwards; later stages cool faster.
        const double heat = clamp01((1 - t) * (1.5 - stage) + (turb - 0.5) * 0.8);
        Rgba col;
        if (heat > 0.75) col = mix(rgb255(255, 230, 120), rgb255(255, 255, 240), (heat - 0.75) / 0.25);
        else if (heat > 0.45) col = mix(rgb255(255, 120, 20), rgb255(255, 230, 120), (heat - 0.45) / 0.3);
        else if (heat > 0.2) col = mix(rgb255(150, 30, 10), rgb255(255, 120, 20), (heat - 0.2) / 0.25);
        else col = mix(rgb255(60, 50, 50), rgb255(150, 30, 10), heat / 0.2);
        // Smoke holes open up in the late stage.
        if (stage > 0.6 && turb < 0.38 && t > 0.3) return {};
        col.a = 1 - smoothstep(0.85, 1.0, t);
        return col;
    });
    // Sparks flying out.
    for (int k = 0; k < 10 + int(stage * 14); ++k) {
        const double ang = k * 2.39996 + seed;
        const double dist = r * (0.55 + 0.4 * noise2(k * 1.3, seed, 3));
        const Vec2 p = c + Vec2{std::cos(ang), std::sin(ang)} * dist;
        const Vec2 tail = c + Vec2{std::cos(ang), std::sin(ang)} * (dist - 2.5 - 3 * stage);
        s.fill(thickLine(tail, p, 1.3), solid(rgb255(255, 220, 120)));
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
