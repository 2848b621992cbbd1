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

// The buildings stand side by side on the panel's planet: each picture keeps
// to its own part of its rectangle, so that no two of them, built or still
// dim placeholders, cover the same pixels. The parts, in each picture's own
// pixels, are noted with each building.

// Zerkovan plant, 31 x 59: a launch tower under a rocket's nose, in columns
// 0..11, and its service block with a gantry arm to column 18 in rows 0..24.
// Pale metal lit across its whole width, so that the built plant stands out
// bright where its dim placeholder stood.
void drawZerkovanPlant(platform::Bitmap& a) {
    Surface s(31, 59);
    const Paint lit = [](Vec2 q) {
        const double t = std::clamp((q.x - 0.5) / 11, 0.0, 1.0);
        return scaled(pale, 1.05 - 0.3 * t);
    };
    s.fill(rectPolygon(0.5, 50, 11.5, 58.5), metal(0.5, 11.5, steel), identity);
    s.fill({{0.5, 50}, {1.5, 9}, {10.5, 9}, {11.5, 50}}, lit, identity);
    s.fill({{6, 0.5}, {9.5, 5}, {10, 9.5}, {2, 9.5}, {2.5, 5}}, lit, identity);
    s.fill(rectPolygon(1.5, 8.5, 10.5, 10), solid(rgb255(230, 80, 60)), identity);
    s.fill(ellipsePolygon({6, 2.5}, 1.1, 1.1, 12), solid(rgb255(120, 200, 255)), identity);
    for (int k = 0; k < 6; ++k) {
        window(s, 3, 14 + 6 * k, 2, 2);
        window(s, 7, 14 + 6 * k, 2, 2);
    }
    // The service block beside the tower, and the arm reaching over it.
    s.fill(rectPolygon(11.5, 7, 18.5, 24.5), [](Vec2 q) { return scaled(steel, 1.1 - 0.03 * (q.x - 11.5)); }, identity);
    s.fill(rectPolygon(11.5, 7, 18.5, 8), solid(pale), identity);
    for (int k = 0; k < 3; ++k) window(s, 13.5, 10.5 + 4.5 * k, 3, 2);
    s.fill(rectPolygon(15, 2.5, 17, 7), solid(steel), identity);
    s.fill(rectPolygon(8, 3.5, 17, 5), solid(steel), identity);
    s.fill(ellipsePolygon({16, 2}, 1.2, 1.2, 12), solid(rgb255(255, 90, 70)), identity);
    s.writeImageAndMask(a, 0, 1291, 31, 1291);
}

// Moltres plant, 31 x 59, on the Zerkovan plant's place: a heavy reactor tower
// in columns 0..11, its cooling stack and a pipe bridge in rows 0..24 to
// column 17.
void drawMoltresPlant(platform::Bitmap& a) {
    Surface s(31, 59);
    s.fill(rectPolygon(0.5, 52, 11.5, 58.5), metal(0.5, 11.5, darkSteel), identity);
    s.fill(rectPolygon(1.5, 14, 10.5, 52), metal(1.5, 10.5, steel), identity);
    s.fill(ellipsePolygon({6, 14}, 4.5, 2.5, 24), domeOf({6, 13}, 4.5, pale), identity);
    for (int k = 0; k < 5; ++k) s.fill(rectPolygon(1.5, 20 + 6.5 * k, 10.5, 21.5 + 6.5 * k), solid(rgb255(255, 130, 80)), identity);
    s.fill({{12.5, 24.5}, {13.5, 4}, {17, 4}, {17.5, 24.5}}, metal(12.5, 17.5, steel), identity);
    s.fill(rectPolygon(12.5, 2, 17.5, 4.5), solid(rgb255(230, 80, 60)), identity);
    s.fill(rectPolygon(10.5, 18, 13, 20), solid(darkSteel), identity);
    s.fill(ellipsePolygon({6, 8}, 1.6, 1.6, 12), solid(rgb255(255, 170, 90)), identity);
    s.fill(rectPolygon(5.5, 9, 6.5, 12), solid(darkSteel), identity);
    s.writeImageAndMask(a, 380, 695, 411, 695);
}

// Rhydon plant, 31 x 31: a colony dome inside a landing ring, in rows 0..22
// (the plant below it begins on row 24).
void drawRhydonPlant(platform::Bitmap& a) {
    Surface s(31, 31);
    s.fill(ellipsePolygon({15.5, 17.5}, 15, 5, 40), solid(darkSteel), identity);
    s.fill(ellipsePolygon({15.5, 17}, 12.5, 3.8, 40), solid(rgb255(90, 98, 110)), identity);
    for (int k = 0; k < 6; ++k) {
        const double ang = M_PI * (k + 0.5) / 6;
        s.fill(ellipsePolygon({15.5 + 13.7 * std::cos(ang), 17.5 + 4.4 * std::sin(ang)}, 0.8, 0.6, 8),
               solid(rgb255(255, 230, 120)), identity);
    }
    Polygon dome;
    for (int k = 0; k <= 24; ++k) {
        const double ang = M_PI * k / 24;
        dome.push_back({15.5 + 9 * std::cos(ang), 16.5 - 14 * std::sin(ang)});
    }
    s.fill(dome, domeOf({15.5, 14}, 10, rgb255(170, 235, 200)), identity);
    for (int k = 0; k < 3; ++k) s.fill(thickLine({9.5 + 3 * k, 16}, {12 + 1.8 * k, 3.6}, 0.7), solid(rgb255(110, 170, 140)), identity);
    for (int k = 0; k < 3; ++k) s.fill(rectPolygon(9 + 4.5 * k, 12.5, 11 + 4.5 * k, 15.5), solid(rgb255(255, 240, 170)), identity);
    s.fill(rectPolygon(15, 0.5, 16, 3), solid(steel), identity);
    s.writeImageAndMask(a, 0, 1350, 31, 1350);
}

// Factory, 43 x 69: a hall with a tall chimney in columns 20..42, and a
// low annex with a smaller chimney in columns 0..19 of rows 0..19.
void drawFactory(platform::Bitmap& a) {
    Surface s(43, 69);
    // The annex, joined to the hall by a pipe.
    s.fill(rectPolygon(1, 11, 19.5, 19.5), metal(1, 19.5, steel), identity);
    s.fill({{1, 11}, {5.5, 7.5}, {10, 11}, {14.5, 7.5}, {19.5, 11}}, solid(darkSteel), identity);
    s.fill(rectPolygon(12, 1, 15.5, 8.5), metal(12, 15.5, steel), identity);
    s.fill(rectPolygon(11.5, 1, 16, 2.5), solid(rgb255(230, 80, 60)), identity);
    for (int c = 0; c < 3; ++c) window(s, 3 + 5.5 * c, 13.5, 3, 2.5);
    // The hall with a saw-tooth roof and rows of lit windows.
    s.fill(rectPolygon(33, 2, 38, 30), metal(33, 38, steel), identity);
    s.fill(rectPolygon(32.5, 2, 38.5, 4.5), solid(rgb255(230, 80, 60)), identity);
    s.fill(rectPolygon(32.5, 12, 38.5, 13), solid(darkSteel), identity);
    Polygon roof = {{20.5, 36}, {28, 29}, {28, 36}, {35, 29}, {35, 36}, {42.5, 29}, {42.5, 68.5}, {20.5, 68.5}};
    s.fill(roof, metal(20.5, 42.5, pale), identity);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 3; ++c) window(s, 23 + 6.5 * c, 40 + 6.5 * r, 3.5, 3);
    }
    s.fill(rectPolygon(27, 61, 36, 68.5), solid(rgb255(60, 66, 78)), identity);
    s.fill(rectPolygon(28, 62, 35, 63), solid(rgb255(255, 200, 90)), identity);
    s.fill(rectPolygon(19.5, 14, 21, 16), solid(darkSteel), identity);
    s.fill(rectPolygon(19.5, 14, 33, 15.5), solid(darkSteel), identity);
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

// Shield generator, 29 x 26, in rows 6..19: the same picture is drawn for
// the super shields 15 pixels up and left, so it stays under 15 rows high.
void drawShield(platform::Bitmap& a) {
    Surface s(29, 26);
    const double base = 17;
    Polygon dome;
    for (int k = 0; k <= 30; ++k) {
        const double ang = M_PI * k / 30;
        dome.push_back({14.5 + 13.5 * std::cos(ang), base - 10.5 * std::sin(ang)});
    }
    s.fill(dome, [=](Vec2 q) {
        const double d = std::hypot((q.x - 14.5) / 13.5, (q.y - base) / 10.5);
        return mix(rgb255(60, 120, 200), rgb255(200, 240, 255), smoothstep(0.55, 1.0, d));
    }, identity);
    for (int k = 1; k <= 2; ++k) {
        Polygon arc;
        for (int j = 0; j <= 20; ++j) {
            const double ang = M_PI * j / 20;
            arc.push_back({14.5 + (13.5 - 4 * k) * std::cos(ang), base - (10.5 - 3.2 * k) * std::sin(ang)});
        }
        for (int j = 20; j >= 0; --j) {
            const double ang = M_PI * j / 20;
            arc.push_back({14.5 + (12.8 - 4 * k) * std::cos(ang), base - (9.8 - 3.2 * k) * std::sin(ang)});
        }
        s.fill(arc, solid(rgb255(230, 250, 255)), identity);
    }
    s.fill(ellipsePolygon({14.5, 9}, 1.5, 1.5, 12), solid(rgb255(255, 255, 255)), identity);
    s.fill(rectPolygon(1, 16.5, 28, 19.5), metal(1, 28, steel), identity);
    for (int k = 0; k < 4; ++k) s.fill(rectPolygon(4 + 6.5 * k, 17.3, 6 + 6.5 * k, 18.7), solid(rgb255(120, 220, 255)), identity);
    s.writeImageAndMask(a, 150, 1291, 179, 1291);
}

// Gun, 29 x 45, in rows 0..34 (the mine's level digit lies under it): a
// turret on a tower, its twin barrels raised to the sky.
void drawGun(platform::Bitmap& a) {
    Surface s(29, 45);
    s.fill({{8, 31}, {10.5, 16}, {18.5, 16}, {21, 31}}, metal(8, 21, steel), identity);
    s.fill(rectPolygon(2.5, 31, 26.5, 34.5), metal(2.5, 26.5, darkSteel), identity);
    s.fill(thickLine({13.5, 12}, {24, 1.5}, 2.2), solid(pale), identity);
    s.fill(thickLine({16, 13.5}, {26.5, 3}, 2.2), solid(steel), identity);
    s.fill(ellipsePolygon({14.5, 14}, 7, 5, 32), domeOf({14.5, 13}, 7, steel), identity);
    s.fill(ellipsePolygon({11.5, 12.5}, 1.4, 1.4, 12), solid(rgb255(255, 90, 70)), identity);
    for (int k = 0; k < 3; ++k) s.fill(rectPolygon(11 + 2.5 * k, 20 + 3.5 * k, 12.5 + 2.5 * k, 21.5 + 3.5 * k), solid(rgb255(255, 220, 120)), identity);
    s.writeImageAndMask(a, 85, 1356, 114, 1356);
}

// Laboratory, 27 x 48, the whole picture: a tower with a dish on a mast, a
// wide ground floor and rows of lit windows.
void drawLab(platform::Bitmap& a) {
    Surface s(27, 48);
    s.fill(rectPolygon(6, 14, 21, 47.5), metal(6, 21, pale), identity);
    s.fill(rectPolygon(2, 38, 25, 47.5), metal(2, 25, steel), identity);
    s.fill(rectPolygon(12, 6, 15, 14), solid(steel), identity);
    Polygon dish;
    for (int k = 0; k <= 20; ++k) {
        const double ang = M_PI * k / 20;
        dish.push_back({13.5 + 10 * std::cos(ang), 2 + 6 * std::sin(ang)});
    }
    s.fill(dish, metal(3.5, 23.5, rgb255(235, 240, 245)), identity);
    s.fill(ellipsePolygon({13.5, 2.5}, 1.2, 1.2, 12), solid(rgb255(120, 255, 160)), identity);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 3; ++c) s.fill(rectPolygon(8 + 4 * c, 17 + 5 * r, 10.5 + 4 * c, 20 + 5 * r), solid(rgb255(140, 255, 200)), identity);
    }
    for (int c = 0; c < 5; ++c) s.fill(rectPolygon(3.5 + 4.5 * c, 41, 5.5 + 4.5 * c, 44), solid(rgb255(140, 255, 200)), identity);
    s.fill(rectPolygon(11.5, 44.5, 15.5, 47.5), solid(rgb255(60, 66, 78)), identity);
    s.writeImageAndMask(a, 96, 1291, 123, 1291);
}

// Cloyster plant, 9 x 26, the whole picture: a thin pylon with a warning light.
void drawCloysterPlant(platform::Bitmap& a) {
    Surface s(9, 26);
    s.fill({{1, 25.5}, {3.5, 4}, {5.5, 4}, {8, 25.5}}, metal(1, 8, steel), identity);
    s.fill(ellipsePolygon({4.5, 3}, 2.5, 2.5, 16), solid(rgb255(255, 200, 60)), identity);
    for (int k = 0; k < 4; ++k) s.fill(rectPolygon(2.5, 9 + 4 * k, 6.5, 10 + 4 * k), solid(darkSteel), identity);
    s.fill(rectPolygon(4, 21, 5, 23), solid(rgb255(255, 120, 60)), identity);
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
