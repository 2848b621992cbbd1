// The four warships as vector designs (hull, engine flames, firing flashes),
// their lighting, and the fitting of a turned design into its rectangle.
#include "resources/ship_art.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

Part dome(Polygon shape, Rgba colour, Vec2 centre, Vec2 half, double emissive = 0) {
    return Part{std::move(shape), colour, Shade::Dome, centre, half, emissive};
}
Part cylinder(Polygon shape, Rgba colour, double axisX, double halfWidth, double emissive = 0) {
    return Part{std::move(shape), colour, Shade::Cylinder, {axisX, 0}, {halfWidth, 1}, emissive};
}
Part flat(Polygon shape, Rgba colour, double emissive = 0) {
    return Part{std::move(shape), colour, Shade::Flat, {}, {1, 1}, emissive};
}
// A radial glow; its polygon is the ellipse it fades out on.
Part glow(Vec2 centre, double rx, double ry, Rgba colour) {
    return Part{ellipsePolygon(centre, rx, ry, 40), colour, Shade::Glow, centre, {rx, ry}, 0};
}
Polygon ell(double cx, double cy, double rx, double ry) { return ellipsePolygon({cx, cy}, rx, ry, 40); }
// Both a part and its mirror image about the ship's axis.
void pair(std::vector<Part>& out, const Part& p) {
    out.push_back(p);
    Part m = p;
    for (Vec2& v : m.shape) v.x = -v.x;
    std::reverse(m.shape.begin(), m.shape.end());
    m.centre.x = -m.centre.x;
    out.push_back(m);
}
// An engine flame pointing backwards (+y) from the nozzle (x, y0): a
// teardrop, white-hot at the nozzle, through yellow and orange to red.
void flame(std::vector<Part>& out, double x, double y0, double width, double len) {
    Polygon p;
    for (int k = 0; k <= 12; ++k) {
        const double t = k / 12.0;
        p.push_back({x + width * 0.5 * std::pow(1 - t, 0.6) * (1 + 0.4 * std::sin(t * M_PI)), y0 + len * t});
    }
    for (int k = 12; k >= 0; --k) {
        const double t = k / 12.0;
        p.push_back({x - width * 0.5 * std::pow(1 - t, 0.6) * (1 + 0.4 * std::sin(t * M_PI)), y0 + len * t});
    }
    out.push_back(Part{p, rgba(1, 1, 1), Shade::Flame, {x, y0}, {width * 0.5, len}, 0});
}
// A muzzle flash at c, big and hot enough to read as a shot at full screen:
// an orange halo, a four-pointed star whose forward spike is the bolt
// leaving the barrel, and a white core.
void muzzle(std::vector<Part>& out, Vec2 c, double r) {
    out.push_back(glow(c + Vec2{0, -0.45 * r}, r * 0.95, r * 1.6, rgba(1.0, 0.55, 0.1, 1.0)));
    auto spiked = [&](double k, double inner) {
        return Polygon{{c.x, c.y - 2.3 * r * k}, {c.x + inner, c.y - inner}, {c.x + 0.8 * r * k, c.y},
                       {c.x + inner, c.y + inner}, {c.x, c.y + 0.7 * r * k}, {c.x - inner, c.y + inner},
                       {c.x - 0.8 * r * k, c.y}, {c.x - inner, c.y - inner}};
    };
    out.push_back(flat(spiked(1.0, r * 0.3), rgb255(255, 200, 70), 0.3));
    out.push_back(flat(spiked(0.7, r * 0.22), rgb255(255, 245, 170), 0.3));
    out.push_back(flat(ellipsePolygon(c + Vec2{0, -0.3 * r}, r * 0.28, r * 0.55, 20), rgb255(255, 255, 255), 0.3));
}

// Zerkovan-51: the battle cruiser. A long steel spindle with swept wings,
// twin engines and two forward guns.
ShipDesign zerkovan() {
    ShipDesign d;
    const Rgba steel = rgb255(150, 165, 185), dark = rgb255(80, 92, 112), red = rgb255(200, 50, 40);
    // Swept wings ending in sharp points, with a red edge along the trailing side.
    pair(d.hull, dome({{0.15, 0.1}, {0.3, 0.42}, {0.43, 0.86}, {0.36, 0.84}, {0.17, 0.74}}, dark, {0.25, 0.5},
                      {0.2, 0.4}));
    pair(d.hull, flat({{0.15, 0.1}, {0.18, 0.1}, {0.44, 0.84}, {0.41, 0.86}}, rgb255(190, 205, 225), 0.15));
    pair(d.hull, flat({{0.34, 0.7}, {0.43, 0.86}, {0.36, 0.84}, {0.31, 0.78}}, red, 0.1));
    pair(d.hull, cylinder(rectPolygon(0.06, 0.62, 0.16, 0.93), dark, 0.11, 0.05));
    d.hull.push_back(cylinder(mirrored({{0, -1.0}, {0.07, -0.86}, {0.12, -0.55}, {0.16, -0.15}, {0.19, 0.3},
                                        {0.17, 0.72}, {0.1, 0.86}, {0, 0.84}}),
                              steel, 0, 0.19));
    d.hull.push_back(cylinder(mirrored({{0, -0.62}, {0.05, -0.5}, {0.06, 0.5}, {0, 0.6}}), rgb255(110, 122, 145), 0,
                              0.06));
    pair(d.hull, flat(rectPolygon(0.09, -0.2, 0.13, 0.35), red, 0.15));
    d.hull.push_back(dome(ell(0, -0.12, 0.06, 0.13), rgb255(90, 200, 255), {0, -0.14}, {0.06, 0.13}, 0.35));
    pair(d.hull, dome(ell(0.095, -0.5, 0.045, 0.05), rgb255(120, 130, 150), {0.095, -0.5}, {0.045, 0.05}));
    pair(d.hull, flat(rectPolygon(0.085, -0.78, 0.105, -0.5), rgb255(60, 66, 80)));
    pair(d.hull, flat(ell(0.11, 0.91, 0.04, 0.025), rgb255(255, 170, 80), 0.6));
    for (double x : {0.11, -0.11}) flame(d.thrust, x, 0.91, 0.09, 0.3);
    for (double x : {0.095, -0.095}) muzzle(d.fire, {x, -0.8}, 0.25);
    return d;
}

// Cloyster-13: the small fast kamikaze. A broad barbed arrowhead with a
// glowing warhead and an engine that always burns; its points lie on one
// circle, so it fills its small square in every direction.
ShipDesign cloyster() {
    ShipDesign d;
    const Rgba body = rgb255(235, 160, 45), dark = rgb255(150, 70, 30);
    pair(d.hull, dome({{0.12, -0.3}, {0.78, 0.62}, {0.5, 0.68}, {0.16, 0.46}}, dark, {0.4, 0.35}, {0.4, 0.4}));
    pair(d.hull, flat({{0.56, 0.42}, {0.78, 0.62}, {0.64, 0.65}, {0.48, 0.5}}, rgb255(255, 220, 120), 0.2));
    d.hull.push_back(cylinder(mirrored({{0, -1.0}, {0.14, -0.62}, {0.3, -0.05}, {0.34, 0.45}, {0.18, 0.66},
                                        {0, 0.6}}),
                              body, 0, 0.34));
    d.hull.push_back(dome(ell(0, -0.45, 0.14, 0.3), rgb255(255, 245, 200), {0, -0.5}, {0.14, 0.3}, 0.5));
    d.hull.push_back(dome(ell(0, -0.62, 0.07, 0.1), rgb255(255, 80, 40), {0, -0.62}, {0.07, 0.1}, 0.6));
    pair(d.hull, flat({{0.3, 0.22}, {0.42, 0.34}, {0.36, 0.4}, {0.26, 0.3}}, rgb255(30, 30, 30)));
    d.hull.push_back(flat(ell(0, 0.66, 0.16, 0.1), rgb255(255, 200, 90), 0.5));
    d.hull.push_back(flat(ell(0, 0.66, 0.08, 0.05), rgb255(255, 255, 220), 0.4));
    return d;
}

// Moltres-72: the heavy laser ship. A broad crimson body, two big engine
// pods and one long laser barrel on the axis.
ShipDesign moltres() {
    ShipDesign d;
    const Rgba crimson = rgb255(190, 60, 45), dark = rgb255(110, 35, 35), gold = rgb255(230, 180, 70);
    pair(d.hull, dome({{0.2, -0.3}, {0.62, 0.0}, {0.72, 0.5}, {0.55, 0.72}, {0.2, 0.6}}, dark, {0.45, 0.25},
                      {0.35, 0.45}));
    pair(d.hull, cylinder(rectPolygon(0.34, 0.1, 0.56, 0.86), rgb255(150, 150, 160), 0.45, 0.11));
    pair(d.hull, flat(ell(0.45, 0.86, 0.09, 0.04), rgb255(255, 150, 60), 0.6));
    d.hull.push_back(cylinder(mirrored({{0, -0.55}, {0.2, -0.45}, {0.32, -0.05}, {0.32, 0.55}, {0.18, 0.8},
                                        {0, 0.82}}),
                              crimson, 0, 0.32));
    d.hull.push_back(cylinder(rectPolygon(-0.08, -1.0, 0.08, -0.4), rgb255(170, 170, 185), 0, 0.08));
    d.hull.push_back(cylinder(rectPolygon(-0.12, -0.62, 0.12, -0.42), gold, 0, 0.12));
    d.hull.push_back(dome(ell(0, -0.98, 0.06, 0.04), rgb255(255, 90, 70), {0, -0.98}, {0.06, 0.04}, 0.4));
    d.hull.push_back(dome(ell(0, 0.12, 0.17, 0.2), gold, {0, 0.08}, {0.17, 0.2}));
    d.hull.push_back(dome(ell(0, 0.1, 0.08, 0.1), rgb255(255, 200, 90), {0, 0.08}, {0.08, 0.1}, 0.5));
    pair(d.hull, flat(rectPolygon(0.2, -0.2, 0.26, 0.45), gold, 0.1));
    for (double x : {0.45, -0.45}) flame(d.thrust, x, 0.86, 0.17, 0.34);
    // Firing: the laser charges the barrel and the core (drawn over the hull).
    d.fire.push_back(glow({0, -0.7}, 0.14, 0.4, rgba(1.0, 0.3, 0.2, 1.0)));
    d.fire.push_back(glow({0, -0.95}, 0.12, 0.12, rgba(1.0, 1.0, 0.9, 1.0)));
    d.fire.push_back(glow({0, 0.1}, 0.2, 0.24, rgba(1.0, 0.8, 0.3, 1.0)));
    pair(d.fire, glow({0.23, 0.12}, 0.05, 0.35, rgba(1.0, 0.4, 0.2, 1.0)));
    return d;
}

// Gengar-01: the strong all-round cruiser. A violet arrowhead: a long
// pointed prow with a lit cockpit near the nose, wings swept back to gun
// pods at their tips, and a forked tail with two engines, so that nose and
// tail read apart in every direction.
ShipDesign gengar() {
    ShipDesign d;
    const Rgba violet = rgb255(160, 110, 225), dark = rgb255(95, 62, 150), pale = rgb255(215, 190, 255);
    const Rgba cyan = rgb255(120, 240, 255);
    // Swept wings, from the shoulders back to the tips, darker than the body.
    pair(d.hull, dome({{0.1, -0.32}, {0.3, -0.12}, {0.7, 0.42}, {0.72, 0.62}, {0.5, 0.56}, {0.2, 0.5}}, dark,
                      {0.4, 0.25}, {0.35, 0.35}));
    // A bright leading edge along each wing.
    pair(d.hull, flat({{0.1, -0.32}, {0.14, -0.34}, {0.74, 0.42}, {0.7, 0.46}}, pale, 0.15));
    // Gun pods at the wing tips, barrels forward.
    pair(d.hull, cylinder(rectPolygon(0.6, 0.12, 0.74, 0.66), rgb255(175, 175, 195), 0.67, 0.07));
    pair(d.hull, flat(rectPolygon(0.645, -0.1, 0.695, 0.14), rgb255(70, 70, 85)));
    // Engines on the forked tail.
    pair(d.hull, cylinder(rectPolygon(0.12, 0.44, 0.3, 0.9), rgb255(125, 125, 145), 0.21, 0.09));
    pair(d.hull, flat(ell(0.21, 0.9, 0.08, 0.035), rgb255(255, 170, 90), 0.6));
    // The body: a long spindle from the nose to the fork of the tail.
    d.hull.push_back(cylinder(mirrored({{0, -1.0}, {0.06, -0.86}, {0.14, -0.5}, {0.2, -0.05}, {0.2, 0.45},
                                        {0.1, 0.62}, {0, 0.56}}),
                              violet, 0, 0.2));
    d.hull.push_back(cylinder(mirrored({{0, -0.8}, {0.05, -0.55}, {0.07, 0.3}, {0, 0.45}}), pale, 0, 0.07));
    // The cockpit near the nose, glowing: the brightest spot points forward.
    d.hull.push_back(dome(ell(0, -0.52, 0.075, 0.15), cyan, {0, -0.55}, {0.075, 0.15}, 0.6));
    // A red stripe across the tail marks the back.
    pair(d.hull, flat(rectPolygon(0.05, 0.3, 0.19, 0.36), rgb255(230, 60, 80), 0.2));
    pair(d.hull, flat(ell(0.42, 0.38, 0.04, 0.04), cyan, 0.5));
    for (double x : {0.21, -0.21}) flame(d.thrust, x, 0.9, 0.16, 0.2);
    // Firing: the wing guns and the prow gun flash, with bolts leaving them.
    for (double x : {0.67, -0.67}) muzzle(d.fire, {x, -0.12}, 0.3);
    muzzle(d.fire, {0, -0.8}, 0.26);
    return d;
}

}  // namespace

ShipDesign shipDesign(ShipKind kind) {
    switch (kind) {
    case ShipKind::Zerkovan: return zerkovan();
    case ShipKind::Cloyster: return cloyster();
    case ShipKind::Moltres: return moltres();
    case ShipKind::Gengar: return gengar();
    }
    return {};
}

Paint partPaint(const Part& p, const Transform& t) {
    // Light from the upper left, towards the viewer.
    const Vec2 l = t.localDirection({-0.55, -0.7});
    const double lz = 0.75, ln = std::sqrt(l.x * l.x + l.y * l.y + lz * lz);
    const double lx = l.x / ln, ly = l.y / ln, lzz = lz / ln;
    // Half vector between the light and the viewer, for the highlight.
    const double hx = lx, hy = ly, hz = lzz + 1, hn = std::sqrt(hx * hx + hy * hy + hz * hz);
    const Part part = p;
    return [=](Vec2 q) -> Rgba {
        const Rgba c = part.colour;
        if (part.shade == Shade::Glow) {
            const double dx = (q.x - part.centre.x) / part.half.x, dy = (q.y - part.centre.y) / part.half.y;
            const double f = clamp01(1 - std::sqrt(dx * dx + dy * dy));
            return {c.r, c.g, c.b, c.a * f * f * (3 - 2 * f)};
        }
        if (part.shade == Shade::Flame) {
            const double t = clamp01((q.y - part.centre.y) / part.half.y);
            const double across = std::min(1.0, std::abs(q.x - part.centre.x) / part.half.x);
            const Rgba hot = rgba(1, 1, 0.9), yellow = rgba(1, 0.85, 0.3), orange = rgba(1, 0.45, 0.1);
            const Rgba red = rgba(0.8, 0.12, 0.05);
            Rgba col = t < 0.25 ? mix(hot, yellow, t / 0.25)
                                : (t < 0.6 ? mix(yellow, orange, (t - 0.25) / 0.35) : mix(orange, red, (t - 0.6) / 0.4));
            col = mix(col, orange, across * across * 0.6);
            col.a = 1 - smoothstep(0.75, 1.0, t);
            return col;
        }
        if (part.shade == Shade::Flat) {
            const double k = 0.8 + part.emissive;
            return {c.r * k, c.g * k, c.b * k, c.a};
        }
        double nx = 0, ny = 0;
        if (part.shade == Shade::Cylinder) {
            nx = std::clamp((q.x - part.centre.x) / part.half.x, -1.0, 1.0) * 0.85;
        } else {
            nx = std::clamp((q.x - part.centre.x) / part.half.x, -1.0, 1.0) * 0.75;
            ny = std::clamp((q.y - part.centre.y) / part.half.y, -1.0, 1.0) * 0.75;
        }
        const double nz = std::sqrt(std::max(0.05, 1 - nx * nx - ny * ny));
        const double lambert = std::max(0.0, nx * lx + ny * ly + nz * lzz);
        const double spec = std::pow(std::max(0.0, (nx * hx + ny * hy + nz * hz) / hn), 30) * 0.55;
        const double k = 0.3 + 0.8 * lambert + part.emissive;
        return {c.r * k + spec, c.g * k + spec, c.b * k + spec, c.a};
    };
}

void drawParts(Surface& s, const std::vector<Part>& parts, const Transform& t) {
    for (const Part& p : parts) {
        s.fill(p.shape, partPaint(p, t), t, p.shade == Shade::Glow ? Blend::Add : Blend::Over);
    }
}

double directionAngle(int d) { return (d - 1) * 22.5 * M_PI / 180.0; }

Transform shipTransform(double angle, double scale, int w, int h) {
    return Transform{angle, scale, {w / 2 + 0.5, h / 2 + 0.5}};
}

double fitScale(const ShipDesign& d, double angle, int w, int h) {
    const Transform t{angle, 1, {0, 0}};
    double maxLeft = 1e-9, maxRight = 1e-9, maxUp = 1e-9, maxDown = 1e-9;
    for (const auto* layer : {&d.hull, &d.thrust}) {
        for (const Part& p : *layer) {
            // Glows fade out well inside their ellipse: count 70 % of it.
            const double k = p.shade == Shade::Glow ? 0.7 : 1.0;
            for (const Vec2& v : p.shape) {
                const Vec2 q = t.apply(p.centre + (v - p.centre) * k);
                maxLeft = std::max(maxLeft, -q.x);
                maxRight = std::max(maxRight, q.x);
                maxUp = std::max(maxUp, -q.y);
                maxDown = std::max(maxDown, q.y);
            }
        }
    }
    // Room on each side of the centre pixel, less half a pixel of margin.
    const double left = w / 2, right = w - w / 2 - 1.0, up = h / 2, down = h - h / 2 - 1.0;
    return std::min({left / maxLeft, right / maxRight, up / maxUp, down / maxDown});
}

}  // namespace art
