// The single pictures of the world view: the Rhydon-48 colonizer station, the
// planet, the surprise box, the three alert icons and the planet gun's flash.
#include <algorithm>
#include <cmath>

#include "resources/art_parts.h"
#include "resources/planet_art.h"
#include "resources/raster.h"

namespace art {

namespace {

// Paints the single pictures of the world view on small surfaces and copies each with its mask to
// a fixed place in the atlas. Shapes are given directly in surface pixels, with y downwards, so
// one identity transform serves all of them. Three paint makers turn a pixel position into a
// colour: two light a rounded surface from the upper left, the third fades a glow outwards. Later
// fills cover earlier ones, so the order of fills within a picture matters.
const Transform identity{};

// A ring of tube radius `tube` around radius `radius`, shaded as a torus.
Paint torusPaint(Vec2 c, double radius, double tube, Rgba colour) {
    return [=](Vec2 q) -> Rgba {
        const double dx = q.x - c.x, dy = q.y - c.y, d = std::hypot(dx, dy);
        // The centre has no radial direction, and going on would divide by zero.
        if (d == 0) return colour;
        // t runs from -1 at the tube's inner edge through 0 on its crest to 1 at the outer edge,
        // and tilts the normal along the radius. On the crest the normal is (0, 0, 1), so lambert
        // is 0.58 and k is 0.3 + 0.9 * 0.58 = 0.822.
        const double t = std::clamp((d - radius) / tube, -1.0, 1.0);
        const double nx = dx / d * t, ny = dy / d * t, nz = std::sqrt(std::max(0.0, 1 - t * t));
        const double lambert = std::max(0.0, -0.55 * nx - 0.6 * ny + 0.58 * nz);
        const double k = 0.3 + 0.9 * lambert;
        // Plates: a dark seam every 30 degrees.
        const double a = std::atan2(dy, dx) / (2 * M_PI) * 12;
        // One unit of a is 30 degrees, so a seam reaches 0.04 * 30 = 1.2 degrees to either side.
        const double seam = std::abs(a - std::round(a)) < 0.04 ? 0.6 : 1.0;
        return {colour.r * k * seam, colour.g * k * seam, colour.b * k * seam, 1};
    };
}

Paint domePaint(Vec2 c, double r, Rgba colour, double emissive = 0) {
    return [=](Vec2 q) -> Rgba {
        const double nx = (q.x - c.x) / r, ny = (q.y - c.y) / r;
        // Beyond the radius the difference turns negative; the clamp keeps the root from giving
        // NaN there.
        const double nz = std::sqrt(std::max(0.0, 1 - nx * nx - ny * ny));
        const double lambert = std::max(0.0, -0.55 * nx - 0.6 * ny + 0.58 * nz);
        const double spec = std::pow(std::max(0.0, -0.3 * nx - 0.33 * ny + 0.9 * nz), 30) * 0.6;
        const double k = 0.3 + 0.85 * lambert + emissive;
        return {colour.r * k + spec, colour.g * k + spec, colour.b * k + spec, 1};
    };
}

Paint glowPaint(Vec2 c, double r, Rgba colour) {
    return [=](Vec2 q) -> Rgba {
        // The square tightens the glow: halfway out alpha is a quarter of its peak, and from r
        // onwards it is 0.
        const double f = clamp01(1 - std::hypot(q.x - c.x, q.y - c.y) / r);
        return {colour.r, colour.g, colour.b, colour.a * f * f};
    };
}

void drawColonizer(platform::Bitmap& a) {
    Surface s(61, 61);
    const Vec2 c{30.5, 30.5};
    // Solar wings between the spokes.
    for (int k = 0; k < 4; ++k) {
        const double ang = M_PI / 4 + k * M_PI / 2;
        const Vec2 dir{std::cos(ang), std::sin(ang)}, side{-dir.y, dir.x};
        const Vec2 p0 = c + dir * 10, p1 = c + dir * 22;
        Polygon wing = {p0 + side * 4.5, p1 + side * 6, p1 - side * 6, p0 - side * 4.5};
        s.fill(wing, [=](Vec2 q) {
            // u is the distance from the centre along the wing, about 10 to 22, so fmod darkens a
            // half-pixel line every 3 pixels.
            const double u = (q.x - c.x) * dir.x + (q.y - c.y) * dir.y;
            const double cell = std::fmod(u, 3.0) < 0.5 ? 0.5 : 1.0;
            return scaled(rgb255(50, 90, 190), cell * (0.8 + 0.2 * dir.y));
        }, identity);
    }
    // Spokes.
    for (int k = 0; k < 4; ++k) {
        const double ang = k * M_PI / 2;
        const Vec2 dir{std::cos(ang), std::sin(ang)};
        // Each spoke runs too far at both ends on purpose: the hub (radius 10.5) and the ring
        // (from 22.4) are painted later and hide the joints.
        s.fill(thickLine(c + dir * 8, c + dir * 26, 3.2), solid(rgb255(150, 150, 160)), identity);
    }
    // The habitat ring.
    s.fill(annulusPolygon(c, 29.6, 22.4, 96), torusPaint(c, 26, 3.6, rgb255(185, 185, 195)), identity);
    // Lit windows on the ring.
    for (int k = 0; k < 24; ++k) {
        // The half step puts windows at 7.5, 22.5, 37.5 degrees and so on, clear of the ring's
        // seams at multiples of 30.
        const double ang = (k + 0.5) * M_PI / 12;
        const Vec2 p = c + Vec2{std::cos(ang), std::sin(ang)} * 26;
        const Rgba col = k % 6 == 0 ? rgb255(255, 90, 70) : rgb255(255, 230, 140);
        s.fill(ellipsePolygon(p, 0.9, 0.9, 12), solid(col), identity);
    }
    // Hub with the green colony dome.
    s.fill(ellipsePolygon(c, 10.5, 10.5, 48), domePaint(c, 10.5, rgb255(160, 160, 170)), identity);
    s.fill(ellipsePolygon(c, 7, 7, 48), domePaint(c, 7, rgb255(70, 190, 110), 0.15), identity);
    s.fill(ellipsePolygon(c + Vec2{-2, -2}, 2.2, 2.2, 16), glowPaint(c + Vec2{-2, -2}, 2.5, rgba(1, 1, 1, 0.8)),
           identity, Blend::Add);
    s.writeImageAndMask(a, 92, 799, 153, 799);
}

void drawPlanet(platform::Bitmap& a) {
    Surface s(175, 180);
    const Vec2 c{87.5, 90};
    s.fillAll([c](Vec2 q) { return planetColour(q, c, 82, 0.0); }, identity);
    s.writeImageAndMask(a, 0, 998, 175, 998, 0.35);
}

// A yellow crate with hazard stripes and a glowing cyan core: something a
// player notices from across the screen.
void drawBox(platform::Bitmap& a) {
    Surface s(26, 25);
    s.fill(rectPolygon(1.5, 1.5, 24.5, 23.5), [](Vec2 q) {
        const bool stripe = std::fmod(q.x + q.y, 6.0) < 3.0;
        return stripe ? rgb255(250, 200, 30) : rgb255(40, 35, 25);
    }, identity);
    s.fill(rectPolygon(5, 5, 21, 20), [](Vec2 q) {
        // Darkens the panel along its diagonal, from 1.05 at (5, 5) to 0.43 at (21, 20).
        const double k = 1.05 - 0.02 * (q.x + q.y - 10);
        return scaled(rgb255(230, 170, 40), k);
    }, identity);
    // Bevel: light top and left, dark bottom and right.
    s.fill(rectPolygon(1.5, 1.5, 24.5, 2.5), solid(rgb255(255, 245, 170)), identity);
    s.fill(rectPolygon(1.5, 1.5, 2.5, 23.5), solid(rgb255(255, 235, 150)), identity);
    s.fill(rectPolygon(1.5, 22.5, 24.5, 23.5), solid(rgb255(110, 70, 10)), identity);
    s.fill(rectPolygon(23.5, 1.5, 24.5, 23.5), solid(rgb255(120, 80, 10)), identity);
    const Vec2 c{13, 12.5};
    s.fill(ellipsePolygon(c, 6.5, 6.5, 32), glowPaint(c, 6.5, rgba(0.3, 1.0, 1.0, 1.0)), identity, Blend::Add);
    Polygon mark = {{13, 7}, {16, 12.5}, {13, 18}, {10, 12.5}};
    s.fill(mark, solid(rgb255(230, 255, 255)), identity);
    s.writeImageAndMask(a, 276, 298, 276, 323);
}

// The three alerts on one round mask: no fuel (amber, a fuel drop), a planet
// under attack (red, a cross-hair), a loss (violet, a cross).
void drawAlerts(platform::Bitmap& a) {
    const Vec2 c{9, 9};
    Surface shape(18, 18);
    shape.fill(ellipsePolygon(c, 8.6, 8.6, 40), solid(rgb255(255, 255, 255)), identity);
    // Lays down the shared mask at (118, 197) before the badges are fitted to it. The white image
    // written along with it is replaced by the fuel badge, so this must stay ahead of the badges.
    shape.writeImageAndMask(a, 118, 215, 118, 197);
    auto badge = [&](Rgba colour) {
        Surface s(18, 18);
        s.fill(ellipsePolygon(c, 8.6, 8.6, 40), domePaint(c, 8.6, colour, 0.2), identity);
        s.fill(ellipsePolygon(c, 8.6, 8.6, 40), [c](Vec2 q) {
            const double d = std::hypot(q.x - c.x, q.y - c.y);
            return d > 7.6 ? rgb255(250, 250, 250) : Rgba{};
        }, identity);
        return s;
    };
    Surface fuel = badge(rgb255(240, 160, 20));
    Polygon drop;
    for (int k = 0; k <= 24; ++k) {
        const double t = k / 24.0 * 2 * M_PI;
        // Only the circle's upper half is stretched, so the tip lies at y = 10.5 - 3.6 * 1.9 =
        // 3.66 and the bottom at 14.1. The halves meet without a step because the cosine is 0
        // where the factor changes.
        drop.push_back({9 + 3.6 * std::sin(t), 10.5 - 3.6 * std::cos(t) * (std::cos(t) > 0 ? 1.9 : 1.0)});
    }
    fuel.fill(drop, solid(rgb255(20, 10, 0)), identity);
    fuel.writeImageUnderMask(a, 118, 215, 118, 197);

    Surface attack = badge(rgb255(220, 30, 20));
    attack.fill(ellipsePolygon(c, 5.2, 5.2, 32), solid(rgb255(255, 240, 80)), identity);
    // Leaves a ring 1.3 pixels wide of the yellow disc; the bars come afterwards so that they
    // cross the red middle.
    attack.fill(ellipsePolygon(c, 3.9, 3.9, 32), domePaint(c, 3.9, rgb255(220, 30, 20)), identity);
    attack.fill(rectPolygon(8.3, 2, 9.7, 16), solid(rgb255(255, 240, 80)), identity);
    attack.fill(rectPolygon(2, 8.3, 16, 9.7), solid(rgb255(255, 240, 80)), identity);
    attack.writeImageUnderMask(a, 118, 233, 118, 197);

    Surface loss = badge(rgb255(130, 40, 170));
    loss.fill(thickLine({5, 5}, {13, 13}, 2.4), solid(rgb255(255, 255, 255)), identity);
    loss.fill(thickLine({13, 5}, {5, 13}, 2.4), solid(rgb255(255, 255, 255)), identity);
    loss.writeImageUnderMask(a, 118, 251, 118, 197);
}

// The planet gun firing: a hot eight-pointed burst.
void drawGunFlash(platform::Bitmap& a) {
    Surface s(30, 30);
    const Vec2 c{15.5, 15.5};
    Polygon burst;
    for (int k = 0; k < 16; ++k) {
        // Points lie 22.5 degrees apart, starting at the top: k = 0, 4, 8, 12 give the long
        // upright and level rays, k = 2, 6, 10, 14 the shorter diagonal ones, and odd k the
        // notches between them.
        const double ang = M_PI * k / 8, r = (k % 2 == 0) ? (k % 4 == 0 ? 14.5 : 10.0) : 4.0;
        burst.push_back({c.x + r * std::sin(ang), c.y - r * std::cos(ang)});
    }
    s.fill(burst, [c](Vec2 q) {
        const double d = std::hypot(q.x - c.x, q.y - c.y) / 14.5;
        // The factor 1.4 reaches full orange at 14.5 / 1.4, about 10.4 pixels out, so only the
        // long rays have fully orange ends.
        return mix(rgb255(255, 255, 220), rgb255(255, 120, 20), clamp01(d * 1.4));
    }, identity);
    s.fill(ellipsePolygon(c, 5, 5, 32), solid(rgb255(255, 255, 255)), identity);
    s.writeImageAndMask(a, 381, 601, 411, 601);
}

}  // namespace

void drawStations(platform::Bitmap& a) {
    drawColonizer(a);
    drawPlanet(a);
    drawBox(a);
    drawAlerts(a);
    drawGunFlash(a);
}

}  // namespace art
