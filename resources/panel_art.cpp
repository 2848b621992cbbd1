// The planet panel's pictures: the three frames of the turning planet (one
// opaque mask) and the buildings drawn over it, in light metal so that they
// also read when tinted.
#include <algorithm>
#include <cmath>

#include "resources/art_parts.h"
#include "resources/planet_art.h"
#include "resources/raster.h"

namespace art {

namespace {

const Transform identity{};

// Light metal shaded as a vertical cylinder between x1 and x2.
Paint metal(double x1, double x2, Rgba colour) {
    return [=](Vec2 q) -> Rgba {
        const double t = std::clamp((q.x - x1) / (x2 - x1) * 2 - 1, -1.0, 1.0);
        const double lambert = std::max(0.0, -0.6 * t + 0.8 * std::sqrt(1 - t * t));
        const double k = 0.35 + 0.8 * lambert;
        return {colour.r * k, colour.g * k, colour.b * k, 1};
    };
}
Paint domeOf(Vec2 c, double r, Rgba colour) {
    return [=](Vec2 q) -> Rgba {
        const double nx = (q.x - c.x) / r, ny = (q.y - c.y) / r;
        const double nz = std::sqrt(std::max(0.0, 1 - nx * nx - ny * ny));
        const double k = 0.3 + 0.85 * std::max(0.0, -0.55 * nx - 0.6 * ny + 0.58 * nz);
        return {colour.r * k, colour.g * k, colour.b * k, 1};
    };
}
void window(Surface& s, double x, double y, double w = 2, double h = 2) {
    s.fill(rectPolygon(x, y, x + w, y + h), solid(rgb255(150, 230, 255)), identity);
}

const Rgba steel = rgb255(200, 205, 215), pale = rgb255(225, 230, 235), darkSteel = rgb255(120, 128, 140);

void drawPanelFrames(platform::Bitmap& a) {
    const int xs[3] = {0, 121, 242};
    for (int f = 0; f < 3; ++f) {
        Surface s(120, 112);
        s.fillAll([](Vec2 q) {
            const double k = 0.5 + 0.5 * (q.y / 112);
            Rgba c = rgb255(int(6 * k), int(10 * k), int(30 * k));
            const double n = noise2(q.x * 0.9, q.y * 0.9, 99);
            if (n > 0.93) c = mix(c, rgb255(200, 210, 255), (n - 0.93) / 0.07);
            return c;
        });
        const Vec2 c{60, 55.5};
        const double lon = f * 0.4;
        s.fillAll([=](Vec2 q) { return planetColour(q, c, 51, lon); });
        // Everything is opaque; the mask is black throughout.
        s.writeImageAndMask(a, xs[f], 1178, 242, 1290, 0.0);
    }
    // The bottom row, shared with the row above the Cloyster-13 hulls, stays black.
    for (int x = 0; x < 120; ++x) {
        a.setPixel(242 + x, 1401, platform::Black);
        for (int f = 0; f < 3; ++f) a.setPixel(xs[f] + x, 1289, platform::rgb(3, 5, 15));
    }
}

// Zerkovan plant: a launch tower with a gantry and a blue beacon.
void drawZerkovanPlant(platform::Bitmap& a) {
    Surface s(31, 59);
    s.fill(rectPolygon(3, 50, 28, 58), metal(3, 28, darkSteel), identity);
    s.fill({{8, 50}, {11, 6}, {20, 6}, {23, 50}}, metal(8, 23, steel), identity);
    s.fill(rectPolygon(13, 1, 18, 7), metal(13, 18, pale), identity);
    s.fill(rectPolygon(24, 12, 26, 50), solid(darkSteel), identity);
    for (int k = 0; k < 6; ++k) s.fill(rectPolygon(20, 14 + 6 * k, 25, 15 + 6 * k), solid(darkSteel), identity);
    for (int k = 0; k < 5; ++k) window(s, 14.5, 12 + 7 * k);
    s.fill(ellipsePolygon({15.5, 1.8}, 1.6, 1.6, 12), solid(rgb255(120, 200, 255)), identity);
    s.writeImageAndMask(a, 0, 1291, 31, 1291);
}

// Moltres plant: twin heavy reactor towers joined by a bridge.
void drawMoltresPlant(platform::Bitmap& a) {
    Surface s(31, 59);
    s.fill(rectPolygon(1, 51, 30, 58), metal(1, 30, darkSteel), identity);
    s.fill(rectPolygon(3, 14, 13, 51), metal(3, 13, steel), identity);
    s.fill(rectPolygon(18, 6, 28, 51), metal(18, 28, steel), identity);
    s.fill(ellipsePolygon({8, 14}, 5, 3, 24), domeOf({8, 13}, 5, pale), identity);
    s.fill(ellipsePolygon({23, 6}, 5, 3, 24), domeOf({23, 5}, 5, pale), identity);
    s.fill(rectPolygon(12, 26, 19, 30), solid(darkSteel), identity);
    for (int k = 0; k < 4; ++k) {
        s.fill(rectPolygon(3, 20 + 8 * k, 13, 22 + 8 * k), solid(rgb255(255, 140, 90)), identity);
        s.fill(rectPolygon(18, 14 + 9 * k, 28, 16 + 9 * k), solid(rgb255(255, 140, 90)), identity);
    }
    s.writeImageAndMask(a, 380, 695, 411, 695);
}

// Rhydon plant: a colony dome inside a landing ring.
void drawRhydonPlant(platform::Bitmap& a) {
    Surface s(31, 31);
    s.fill(ellipsePolygon({15.5, 24}, 15, 6.5, 40), solid(darkSteel), identity);
    s.fill(ellipsePolygon({15.5, 23.5}, 12.5, 5, 40), solid(rgb255(90, 98, 110)), identity);
    Polygon dome;
    for (int k = 0; k <= 24; ++k) {
        const double ang = M_PI * k / 24;
        dome.push_back({15.5 + 10 * std::cos(ang), 23 - 18 * std::sin(ang)});
    }
    s.fill(dome, domeOf({15.5, 20}, 11, rgb255(170, 235, 200)), identity);
    for (int k = 0; k < 3; ++k) s.fill(rectPolygon(7 + 6 * k, 18, 10 + 6 * k, 22), solid(rgb255(255, 240, 170)), identity);
    s.writeImageAndMask(a, 0, 1350, 31, 1350);
}

// Factory: a hall with two tall chimneys.
void drawFactory(platform::Bitmap& a) {
    Surface s(43, 69);
    s.fill(rectPolygon(6, 2, 12, 40), metal(6, 12, steel), identity);
    s.fill(rectPolygon(27, 10, 33, 40), metal(27, 33, steel), identity);
    for (double x : {6.0, 27.0}) s.fill(rectPolygon(x - 0.5, x == 6 ? 2 : 10, x + 6.5, (x == 6 ? 2 : 10) + 3), solid(rgb255(230, 80, 60)), identity);
    Polygon roof = {{1, 40}, {11, 32}, {11, 40}, {21, 32}, {21, 40}, {31, 32}, {31, 40}, {42, 32}, {42, 68}, {1, 68}};
    s.fill(roof, metal(1, 42, pale), identity);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 5; ++c) window(s, 4 + 7.5 * c, 44 + 7 * r, 4, 3);
    }
    s.fill(rectPolygon(17, 60, 26, 68), solid(rgb255(60, 66, 78)), identity);
    s.writeImageAndMask(a, 151, 1319, 194, 1319);
}

// Mine: a drill derrick over a low shaft house; the sparkle picture adds
// glints of ore on the same mask.
void drawMine(platform::Bitmap& a) {
    auto mine = [](bool sparkle) {
        Surface s(34, 15);
        s.fill(rectPolygon(1, 9, 33, 15), metal(1, 33, darkSteel), identity);
        s.fill({{20, 9}, {25, 0.5}, {27, 0.5}, {32, 9}}, solid(steel), identity);
        s.fill({{22.5, 9}, {25.5, 3}, {26.5, 3}, {29.5, 9}}, solid(rgb255(60, 64, 72)), identity);
        s.fill(rectPolygon(3, 5, 17, 9), metal(3, 17, pale), identity);
        for (int k = 0; k < 3; ++k) window(s, 5 + 4 * k, 10.5, 2, 2);
        if (sparkle) {
            const Vec2 glints[] = {{8, 3}, {14, 11}, {28, 12}, {24, 5}, {4, 12}};
            for (const Vec2& g : glints) {
                s.fill(rectPolygon(g.x - 2, g.y - 0.5, g.x + 2, g.y + 0.5), solid(rgb255(255, 255, 200)), identity);
                s.fill(rectPolygon(g.x - 0.5, g.y - 2, g.x + 0.5, g.y + 2), solid(rgb255(255, 255, 200)), identity);
            }
        }
        return s;
    };
    // The mask covers the mine and the sparkles' reach.
    Surface shape = mine(true);
    shape.writeImageAndMask(a, 62, 1306, 62, 1321);
    mine(false).writeImageUnderMask(a, 62, 1291, 62, 1321);
    mine(true).writeImageUnderMask(a, 62, 1306, 62, 1321);
}

// Mine level digits 1..5 as seven-segment figures on one plate.
void drawMineDigits(platform::Bitmap& a) {
    auto plate = [](Surface& s) {
        s.fill(rectPolygon(0.5, 0.5, 13.5, 19.5), solid(rgb255(40, 60, 80)), identity);
        s.fill(rectPolygon(0.5, 0.5, 13.5, 1.5), solid(rgb255(170, 190, 210)), identity);
        s.fill(rectPolygon(0.5, 0.5, 1.5, 19.5), solid(rgb255(150, 170, 190)), identity);
        s.fill(rectPolygon(12.5, 0.5, 13.5, 19.5), solid(rgb255(20, 30, 40)), identity);
        s.fill(rectPolygon(0.5, 18.5, 13.5, 19.5), solid(rgb255(20, 30, 40)), identity);
    };
    Surface shape(14, 20);
    plate(shape);
    shape.writeImageAndMask(a, 0, 1381, 70, 1381);
    // Segments a..g: top, upper right, lower right, bottom, lower left, upper left, middle.
    const double segs[7][4] = {{4, 3, 10, 4.6},   {9.4, 3.5, 11, 9.7}, {9.4, 10.3, 11, 16.5}, {4, 15.4, 10, 17},
                               {3, 10.3, 4.6, 16.5}, {3, 3.5, 4.6, 9.7},  {4, 9.2, 10, 10.8}};
    const char* lit[5] = {"bc", "abged", "abgcd", "fgbc", "afgcd"};
    for (int k = 0; k < 5; ++k) {
        Surface s(14, 20);
        plate(s);
        for (const char* p = lit[k]; *p; ++p) {
            const double* r = segs[*p - 'a'];
            s.fill(rectPolygon(r[0], r[1], r[2], r[3]), solid(rgb255(255, 255, 160)), identity);
        }
        s.writeImageUnderMask(a, 14 * k, 1381, 70, 1381);
    }
}

// Shield generator: an energy dome over a base.
void drawShield(platform::Bitmap& a) {
    Surface s(29, 26);
    Polygon dome;
    for (int k = 0; k <= 30; ++k) {
        const double ang = M_PI * k / 30;
        dome.push_back({14.5 + 13.5 * std::cos(ang), 21 - 19.5 * std::sin(ang)});
    }
    s.fill(dome, [](Vec2 q) {
        const double d = std::hypot((q.x - 14.5) / 13.5, (q.y - 21) / 19.5);
        return mix(rgb255(60, 120, 200), rgb255(200, 240, 255), smoothstep(0.6, 1.0, d));
    }, identity);
    for (int k = 1; k <= 2; ++k) {
        Polygon arc;
        for (int j = 0; j <= 20; ++j) {
            const double ang = M_PI * j / 20;
            arc.push_back({14.5 + (13.5 - 4 * k) * std::cos(ang), 21 - (19.5 - 6 * k) * std::sin(ang)});
        }
        for (int j = 20; j >= 0; --j) {
            const double ang = M_PI * j / 20;
            arc.push_back({14.5 + (12.7 - 4 * k) * std::cos(ang), 21 - (18.5 - 6 * k) * std::sin(ang)});
        }
        s.fill(arc, solid(rgb255(230, 250, 255)), identity);
    }
    s.fill(rectPolygon(1, 20.5, 28, 25.5), metal(1, 28, steel), identity);
    s.writeImageAndMask(a, 150, 1291, 179, 1291);
}

// Gun: a turret on a tower, its barrel raised to the sky.
void drawGun(platform::Bitmap& a) {
    Surface s(29, 45);
    s.fill({{7, 44}, {10, 20}, {19, 20}, {22, 44}}, metal(7, 22, steel), identity);
    s.fill(thickLine({14.5, 16}, {25.5, 1.5}, 3.2), solid(pale), identity);
    s.fill(ellipsePolygon({14.5, 18}, 7.5, 6, 32), domeOf({14.5, 17}, 7.5, steel), identity);
    s.fill(rectPolygon(2, 41, 27, 45), metal(2, 27, darkSteel), identity);
    s.fill(ellipsePolygon({12, 16}, 1.5, 1.5, 12), solid(rgb255(255, 90, 70)), identity);
    s.writeImageAndMask(a, 85, 1356, 114, 1356);
}

// Laboratory: a tower with a dish on top and rows of lit windows.
void drawLab(platform::Bitmap& a) {
    Surface s(27, 48);
    s.fill(rectPolygon(6, 14, 21, 47), metal(6, 21, pale), identity);
    s.fill(rectPolygon(12, 6, 15, 14), solid(steel), identity);
    Polygon dish;
    for (int k = 0; k <= 20; ++k) {
        const double ang = M_PI * k / 20;
        dish.push_back({13.5 + 10 * std::cos(ang), 2 + 6 * std::sin(ang)});
    }
    s.fill(dish, metal(3.5, 23.5, rgb255(235, 240, 245)), identity);
    s.fill(ellipsePolygon({13.5, 2.5}, 1.2, 1.2, 12), solid(rgb255(120, 255, 160)), identity);
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 3; ++c) s.fill(rectPolygon(8 + 4 * c, 18 + 5.5 * r, 10.5 + 4 * c, 21 + 5.5 * r), solid(rgb255(140, 255, 200)), identity);
    }
    s.writeImageAndMask(a, 96, 1291, 123, 1291);
}

// Cloyster plant: a thin pylon with a warning light.
void drawCloysterPlant(platform::Bitmap& a) {
    Surface s(9, 26);
    s.fill({{1, 25.5}, {3.5, 4}, {5.5, 4}, {8, 25.5}}, metal(1, 8, steel), identity);
    s.fill(ellipsePolygon({4.5, 3}, 2.5, 2.5, 16), solid(rgb255(255, 200, 60)), identity);
    for (int k = 0; k < 4; ++k) s.fill(rectPolygon(2.5, 9 + 4 * k, 6.5, 10 + 4 * k), solid(darkSteel), identity);
    s.writeImageAndMask(a, 381, 755, 390, 755);
}

}  // namespace

void drawPanelPictures(platform::Bitmap& a) {
    drawPanelFrames(a);
    drawZerkovanPlant(a);
    drawMoltresPlant(a);
    drawRhydonPlant(a);
    drawFactory(a);
    drawMine(a);
    drawMineDigits(a);
    drawShield(a);
    drawGun(a);
    drawLab(a);
    drawCloysterPlant(a);
}

}  // namespace art
