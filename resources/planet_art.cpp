// The planet: an ocean world with continents, ice caps and clouds, lit from
// the upper left, with a soft blue atmosphere at its rim.
#include "resources/planet_art.h"

#include <algorithm>
#include <cmath>

namespace art {

Rgba planetColour(Vec2 q, Vec2 c, double r, double longitude) {
    const double dx = (q.x - c.x) / r, dy = (q.y - c.y) / r;
    const double d2 = dx * dx + dy * dy;
    // Light from the upper left, a little from the front.
    const double lx = -0.62, ly = -0.5, lz = 0.6;
    if (d2 > 1.0) {
        // The atmosphere: a thin glow just outside the rim, on the lit side.
        const double d = std::sqrt(d2);
        if (d > 1.06) return {};
        const double lit = clamp01(0.35 + (-(dx / d) * lx - (dy / d) * ly) * -0.9);
        const double a = (1 - (d - 1) / 0.06) * (0.3 + 0.7 * lit);
        return rgba(0.35, 0.6, 1.0, a * 0.8);
    }
    const double nz = std::sqrt(1 - d2);
    // Texture coordinates on the sphere.
    const double lat = std::asin(-dy);
    const double lon = std::atan2(dx, nz) + longitude;
    const double u = lon / (2 * M_PI) * 16, v = (lat / M_PI + 0.5) * 8;
    const double height = fractalNoise(u, v, 7, 5, 16);
    const double cloud = fractalNoise(u * 1.7 + 3, v * 2.2, 21, 4, 27);
    Rgba ground;
    if (height < 0.5) {
        ground = mix(rgb255(10, 40, 110), rgb255(30, 90, 170), smoothstep(0.3, 0.5, height));
    } else if (height < 0.53) {
        ground = rgb255(200, 190, 130);
    } else {
        ground = mix(rgb255(60, 130, 60), rgb255(120, 100, 60), smoothstep(0.55, 0.7, height));
        ground = mix(ground, rgb255(170, 160, 150), smoothstep(0.68, 0.8, height));
    }
    const double polar = std::abs(lat) / (M_PI / 2);
    ground = mix(ground, rgb255(235, 240, 250), smoothstep(0.78, 0.86, polar + (height - 0.5) * 0.2));
    ground = mix(ground, rgb255(240, 245, 255), smoothstep(0.55, 0.75, cloud) * 0.85);
    const double lambert = std::max(0.0, dx * lx + -dy * -ly + nz * lz);
    // Ocean glint.
    const double hx = lx, hy = ly, hz = lz + 1, hn = std::sqrt(hx * hx + hy * hy + hz * hz);
    const double spec = height < 0.5 ? std::pow(std::max(0.0, (dx * hx + dy * hy + nz * hz) / hn), 40) * 0.5 : 0;
    const double k = 0.06 + 1.05 * lambert;
    Rgba col = {ground.r * k + spec, ground.g * k + spec, ground.b * k + spec, 1};
    // The atmosphere thickens towards the rim.
    const double rim = std::pow(1 - nz, 3);
    col = mix(col, rgba(0.4, 0.65, 1.0), rim * (0.2 + 0.6 * lambert));
    return col;
}

}  // namespace art
