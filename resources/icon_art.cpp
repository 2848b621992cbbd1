// The 16 x 16 button icons at (16 * command, 862), the hover highlight that
// is ANDed over a hovered button, and the repeated-build mark.
#include <algorithm>
#include <cmath>

#include "resources/art_parts.h"
#include "resources/raster.h"
#include "resources/ship_art.h"
#include "state/codes.h"

namespace art {

namespace {

const Transform identity{};
const Rgba ink = rgb255(235, 240, 250), green = rgb255(90, 255, 120), red = rgb255(255, 70, 60);

// The button face: a bevelled blue-grey plate.
Surface face() {
    Surface s(16, 16);
    s.fillAll([](Vec2 q) {
        const double k = 1.0 - 0.02 * (q.x + q.y);
        return rgba(0.25 * k, 0.32 * k, 0.45 * k);
    });
    s.fill(rectPolygon(0, 0, 16, 1), solid(rgb255(150, 170, 200)));
    s.fill(rectPolygon(0, 0, 1, 16), solid(rgb255(130, 150, 180)));
    s.fill(rectPolygon(0, 15, 16, 16), solid(rgb255(15, 20, 30)));
    s.fill(rectPolygon(15, 0, 16, 16), solid(rgb255(15, 20, 30)));
    return s;
}

void line(Surface& s, Vec2 a, Vec2 b, double w, Rgba c) {
    s.fill(thickLine(a, b, w), solid(c), identity);
    s.fill(ellipsePolygon(a, w / 2, w / 2, 12), solid(c), identity);
    s.fill(ellipsePolygon(b, w / 2, w / 2, 12), solid(c), identity);
}
void dot(Surface& s, Vec2 c, double r, Rgba col) { s.fill(ellipsePolygon(c, r, r, 16), solid(col), identity); }
void arc(Surface& s, Vec2 c, double r, double a0, double a1, double w, Rgba col) {
    const int n = 16;
    for (int k = 0; k < n; ++k) {
        const double t0 = a0 + (a1 - a0) * k / n, t1 = a0 + (a1 - a0) * (k + 1) / n;
        line(s, c + Vec2{std::cos(t0), std::sin(t0)} * r, c + Vec2{std::cos(t1), std::sin(t1)} * r, w, col);
    }
}
// A triangle pointing left (dir -1) or right (+1) with its tip at x.
void arrowHead(Surface& s, double x, double dir, Rgba c) {
    s.fill({{x, 8}, {x - dir * 5, 3.5}, {x - dir * 5, 12.5}}, solid(c), identity);
}

void shipIcon(Surface& s, ShipKind kind) {
    ShipDesign hullOnly;
    hullOnly.hull = shipDesign(kind).hull;
    const double angle = 0;
    if (kind == ShipKind::Zerkovan) {
        // The long thin hull would be a sliver at 16 pixels: drawn twice as
        // broad and a little brighter against the button's face.
        for (Part& p : hullOnly.hull) {
            for (Vec2& v : p.shape) v.x *= 2.1;
            p.centre.x *= 2.1;
            p.half.x *= 2.1;
            p.emissive += 0.25;
        }
    }
    const double scale = fitScale(hullOnly, angle, 14, 14);
    Transform t{angle, scale, {8, 8}};
    drawParts(s, hullOnly.hull, t);
}

Surface icon(int c) {
    Surface s = face();
    switch (c) {
    case cmd::New:  // a new galaxy: a bright four-pointed star
        s.fill({{8, 1.5}, {9.3, 6.7}, {14.5, 8}, {9.3, 9.3}, {8, 14.5}, {6.7, 9.3}, {1.5, 8}, {6.7, 6.7}},
               solid(rgb255(255, 240, 150)), identity);
        dot(s, {8, 8}, 1.6, rgb255(255, 255, 255));
        break;
    case cmd::OpenGame:  // an open folder
        s.fill({{2, 4}, {6, 4}, {7, 5.5}, {13, 5.5}, {13, 13}, {2, 13}}, solid(rgb255(200, 150, 40)), identity);
        s.fill({{4, 8}, {15, 8}, {13, 13}, {2, 13}}, solid(rgb255(255, 210, 80)), identity);
        break;
    case cmd::SaveGame:  // a disk
        s.fill(rectPolygon(2.5, 2.5, 13.5, 13.5), solid(rgb255(60, 110, 220)), identity);
        s.fill(rectPolygon(4.5, 2.5, 11.5, 6.5), solid(rgb255(220, 225, 235)), identity);
        s.fill(rectPolygon(9, 3.2, 10.5, 5.8), solid(rgb255(60, 110, 220)), identity);
        s.fill(rectPolygon(4.5, 8.5, 11.5, 13.5), solid(rgb255(245, 245, 250)), identity);
        break;
    case cmd::Pause:  // two bars
        s.fill(rectPolygon(4, 3, 7, 13), solid(ink), identity);
        s.fill(rectPolygon(9, 3, 12, 13), solid(ink), identity);
        break;
    case cmd::Home:  // a house
        s.fill({{8, 2}, {14, 8}, {12, 8}, {12, 14}, {4, 14}, {4, 8}, {2, 8}}, solid(ink), identity);
        s.fill(rectPolygon(7, 10, 9.5, 14), solid(rgb255(60, 80, 110)), identity);
        break;
    case cmd::Help:  // a question mark
        arc(s, {8, 6}, 3, -M_PI, M_PI * 0.45, 2, rgb255(255, 240, 120));
        line(s, {9.1, 8.8}, {8, 10.2}, 2, rgb255(255, 240, 120));
        dot(s, {8, 13}, 1.3, rgb255(255, 240, 120));
        break;
    case cmd::Quit:  // a red cross
        line(s, {4, 4}, {12, 12}, 2.4, red);
        line(s, {12, 4}, {4, 12}, 2.4, red);
        break;
    case cmd::Zerkovan: shipIcon(s, ShipKind::Zerkovan); break;
    case cmd::Cloyster: shipIcon(s, ShipKind::Cloyster); break;
    case cmd::Moltres: shipIcon(s, ShipKind::Moltres); break;
    case cmd::Gengar: shipIcon(s, ShipKind::Gengar); break;
    case cmd::Builder:  // the colonizer station
        s.fill(annulusPolygon({8, 8}, 6.3, 4.2, 32), solid(rgb255(200, 200, 210)), identity);
        line(s, {2.5, 8}, {13.5, 8}, 1.2, rgb255(160, 160, 170));
        line(s, {8, 2.5}, {8, 13.5}, 1.2, rgb255(160, 160, 170));
        dot(s, {8, 8}, 2.4, rgb255(90, 220, 130));
        break;
    case cmd::PreviousPlanet:  // previous of our planets: green arrow left
        arrowHead(s, 3, -1, green);
        dot(s, {11, 8}, 3, green);
        break;
    case cmd::NextPlanet:
        arrowHead(s, 13, 1, green);
        dot(s, {5, 8}, 3, green);
        break;
    case cmd::PrevPlanetAll:  // previous of all planets: double arrow left
        arrowHead(s, 2, -1, ink);
        arrowHead(s, 7, -1, ink);
        dot(s, {12, 8}, 2.5, rgb255(150, 200, 255));
        break;
    case cmd::NextPlanetAll:
        arrowHead(s, 14, 1, ink);
        arrowHead(s, 9, 1, ink);
        dot(s, {4, 8}, 2.5, rgb255(150, 200, 255));
        break;
    case cmd::Line:
        for (int k = 0; k < 4; ++k) dot(s, {3 + 3.33 * k, 8}, 1.4, ink);
        break;
    case cmd::VLine:
        for (int k = 0; k < 4; ++k) dot(s, {8, 3 + 3.33 * k}, 1.4, ink);
        break;
    case cmd::RoundForm:
        for (int k = 0; k < 8; ++k) {
            const double a = k * M_PI / 4;
            dot(s, {8 + 5 * std::cos(a), 8 + 5 * std::sin(a)}, 1.3, ink);
        }
        break;
    case cmd::Square:
        for (int r = 0; r < 3; ++r) {
            for (int k = 0; k < 3; ++k) dot(s, {3.5 + 4.5 * k, 3.5 + 4.5 * r}, 1.3, ink);
        }
        break;
    case cmd::CancelRepeat:  // the repeat arrow, struck through
        arc(s, {8, 8}, 4.5, -M_PI * 0.2, M_PI * 1.4, 1.6, ink);
        s.fill({{11.6, 1.8}, {13.8, 6.6}, {9, 6.3}}, solid(ink), identity);
        line(s, {3, 13}, {13, 3}, 2, red);
        break;
    default: break;
    }
    return s;
}

// Hover highlight: ANDed over a hovered button, it takes the red out of the
// icon (a cyan glow) and darkens its rim.
void drawHover(platform::Bitmap& a) {
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const bool rim = x == 0 || y == 0 || x == 15 || y == 15;
            a.setPixel(x, 862 + y, rim ? platform::rgb(0, 255, 255) : platform::rgb(110, 255, 255));
        }
    }
}

// Repeated-build mark: white (no change) but for a black circular arrow in
// the lower right corner.
void drawRepeatMark(platform::Bitmap& a) {
    Surface s(16, 16);
    s.fillAll(solid(rgba(1, 1, 1)));
    dot(s, {11.5, 11.5}, 4.4, rgb255(255, 255, 255));
    arc(s, {11.5, 11.5}, 2.8, -M_PI * 0.3, M_PI * 1.3, 1.4, rgba(0, 0, 0));
    s.fill({{13.6, 7.2}, {15.6, 10.6}, {11.6, 10.2}}, solid(rgba(0, 0, 0)), identity);
    s.writeOpaque(a, 0, 274);
}

}  // namespace

void drawButtonIcons(platform::Bitmap& a) {
    for (int c = 1; c <= 25; ++c) {
        if (c >= 20 && c <= 23) continue;
        icon(c).writeOpaque(a, 16 * c, 862);
    }
    drawHover(a);
    drawRepeatMark(a);
}

}  // namespace art
