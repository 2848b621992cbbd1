// Draws the four warships into the sprite atlas: for each of the 16
// directions the hull, engine flame, hit flash and firing pictures with their
// masks, at the rectangles of the sprite tables.
#include <algorithm>

#include "resources/art_parts.h"
#include "resources/atlas_layout.h"
#include "resources/ship_art.h"

namespace art {

namespace {

struct Corner {
    int x, y;
};

// The pictures of one direction of one warship. A mask corner equal to the
// hull's means the picture is drawn to fit the hull's mask.
struct DirectionRects {
    Corner hullI, hullM, thrustI, thrustM, hitI, fireI, fireM;
    int w, h;
    bool hasThrust, hasHit, hasFire;
};

Surface render(const std::vector<Part>& parts, const Transform& t, int w, int h) {
    Surface s(w, h);
    drawParts(s, parts, t);
    return s;
}

// The hull lit up by a hit: every plate flares towards white-hot, with sparks.
std::vector<Part> hitParts(const std::vector<Part>& hull, double size) {
    std::vector<Part> parts = hull;
    for (Part& p : parts) {
        if (p.shade == Shade::Glow) continue;
        p.colour = mix(p.colour, rgba(1.0, 0.8, 0.6), 0.55);
        p.emissive += 0.25;
    }
    const Vec2 sparks[] = {{0.12, -0.3}, {-0.15, 0.25}, {0.05, 0.55}, {-0.05, -0.65}};
    for (const Vec2& c : sparks) {
        parts.push_back(Part{ellipsePolygon(c, size, size, 32), rgba(1.0, 0.95, 0.8, 1.0), Shade::Glow, c,
                             {size, size}, 0});
    }
    return parts;
}

void drawDirection(platform::Bitmap& a, const ShipDesign& d, const DirectionRects& r, double angle, double scale,
                   bool clearTopRow) {
    const Transform t = shipTransform(angle, scale, r.w, r.h);
    render(d.hull, t, r.w, r.h).writeImageAndMask(a, r.hullI.x, r.hullI.y, r.hullM.x, r.hullM.y);
    if (clearTopRow) {
        // Keeps the top row empty (image black, mask white).
        for (int x = 0; x < r.w; ++x) {
            a.setPixel(r.hullI.x + x, r.hullI.y, platform::Black);
            a.setPixel(r.hullM.x + x, r.hullM.y, platform::White);
        }
    }
    if (r.hasThrust) {
        render(d.thrust, t, r.w, r.h).writeImageAndMask(a, r.thrustI.x, r.thrustI.y, r.thrustM.x, r.thrustM.y, 0.3);
    }
    if (r.hasHit) {
        render(hitParts(d.hull, 0.16), t, r.w, r.h).writeImageUnderMask(a, r.hitI.x, r.hitI.y, r.hullM.x, r.hullM.y);
    }
    if (r.hasFire) {
        const bool onHullMask = r.fireM.x == r.hullM.x && r.fireM.y == r.hullM.y;
        if (onHullMask) {
            Surface s(r.w, r.h);
            drawParts(s, d.hull, t);
            drawParts(s, d.fire, t);
            s.writeImageUnderMask(a, r.fireI.x, r.fireI.y, r.hullM.x, r.hullM.y);
        } else {
            render(d.fire, t, r.w, r.h).writeImageAndMask(a, r.fireI.x, r.fireI.y, r.fireM.x, r.fireM.y, 0.3);
        }
    }
}

// One scale for all directions of a ship (the smallest that fits them all),
// so that it keeps its size as it turns.
double commonScale(const ShipDesign& d, const DirectionRects (&rects)[16]) {
    double s = 1e9;
    for (int k = 0; k < 16; ++k) s = std::min(s, fitScale(d, directionAngle(k + 1), rects[k].w, rects[k].h));
    return s;
}

}  // namespace

void drawWarships(platform::Bitmap& a) {
    DirectionRects zerk[16], cloy[16], molt[16], geng[16];
    for (int d = 1; d <= 16; ++d) {
        const atlas::ZerkovanRects& z = atlas::zerkovanRects[d - 1];
        zerk[d - 1] = {{z.hullI[0], z.hullI[1]}, {z.hullM[0], z.hullM[1]}, {z.thrustI[0], z.thrustI[1]},
                       {z.thrustM[0], z.thrustM[1]}, {z.hitI[0], z.hitI[1]}, {z.fireI[0], z.fireI[1]},
                       {z.fireM[0], z.fireM[1]}, z.w, z.h, true, true, true};
        const int x = 24 * (d - 1);
        cloy[d - 1] = {{x, 1401}, {x, 1449}, {}, {}, {x, 1425}, {}, {}, 24, 24, false, true, false};
    }
    for (int m = 0; m < 4; ++m) {
        for (int n = 0; n < 4; ++n) {
            const int x = 75 * m, y = 75 * n;
            molt[4 * m + n] = {{380 + x, y}, {680 + x, y}, {380 + x, 300 + y}, {680 + x, 300 + y}, {},
                               {680 + x, 600 + y}, {680 + x, y}, 75, 75, true, false, true};
        }
    }
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            const int x = 50 * c, y = 50 * r;
            geng[4 * r + c] = {{580 + x, 900 + y}, {780 + x, 900 + y}, {580 + x, 1100 + y}, {780 + x, 1100 + y}, {},
                               {580 + x, 1300 + y}, {780 + x, 1300 + y}, 50, 50, true, false, true};
        }
    }

    const ShipDesign zd = shipDesign(ShipKind::Zerkovan);
    const double zs = commonScale(zd, zerk);
    for (int d = 1; d <= 16; ++d) {
        // The Zerkovan-51's rectangles differ by direction: each may grow a
        // little beyond the common size where its rectangle has room.
        const double s = std::min(fitScale(zd, directionAngle(d), zerk[d - 1].w, zerk[d - 1].h), zs * 1.08);
        drawDirection(a, zd, zerk[d - 1], directionAngle(d), s, false);
    }
    // The Cloyster-13 reaches 11 pixels round the centre of its 24 x 24, which
    // leaves the top row empty: the planet panel's mask ends on that row.
    const ShipDesign cd = shipDesign(ShipKind::Cloyster);
    double cs = 1e9;
    for (int d = 1; d <= 16; ++d) cs = std::min(cs, fitScale(cd, directionAngle(d), 23, 23));
    for (int d = 1; d <= 16; ++d) drawDirection(a, cd, cloy[d - 1], directionAngle(d), cs, true);
    const ShipDesign md = shipDesign(ShipKind::Moltres);
    const double ms = commonScale(md, molt);
    for (int d = 1; d <= 16; ++d) drawDirection(a, md, molt[d - 1], directionAngle(d), ms, false);
    const ShipDesign gd = shipDesign(ShipKind::Gengar);
    const double gs = commonScale(gd, geng);
    for (int d = 1; d <= 16; ++d) drawDirection(a, gd, geng[d - 1], directionAngle(d), gs, false);
}

}  // namespace art
