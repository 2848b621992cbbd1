// The HUD's plain pictures: the corner frame (whose top part is the info
// panel's background), the exit button's backing, the deposit chart, the
// deposit gauge pieces and the build gauge with its filling.
#include <algorithm>
#include <cmath>

#include "resources/art_parts.h"
#include "resources/planet_art.h"
#include "resources/raster.h"

namespace art {

namespace {

using platform::rgb;
const Transform identity{};

constexpr platform::Colour plateLight = rgb(52, 62, 82), edgeLight = rgb(150, 170, 200), edgeDark = rgb(14, 18, 26),
                           accent = rgb(70, 150, 200);

void fill(platform::Bitmap& a, int x1, int y1, int x2, int y2, platform::Colour c) {
    a.brushColour = c;
    a.fillRect(x1, y1, x2, y2);
}
// A recessed square: dark inside, shadow on top and left, light on the bottom and right.
void socket(platform::Bitmap& a, int x, int y, int w, int h) {
    fill(a, x, y, x + w, y + h, rgb(12, 16, 24));
    fill(a, x, y, x + w, y + 1, edgeDark);
    fill(a, x, y + h - 1, x + w, y + h, rgb(90, 105, 130));
    fill(a, x + w - 1, y, x + w, y + h, rgb(90, 105, 130));
}
// A metal plate with a bright top-left edge and a dark bottom-right edge.
void metalPlate(platform::Bitmap& a, int x, int y, int w, int h) {
    for (int r = 0; r < h; ++r) {
        const double k = 1.0 - 0.25 * r / std::max(1, h - 1);
        fill(a, x, y + r, x + w, y + r + 1, rgb(int(52 * k), int(62 * k), int(82 * k)));
    }
}

// The corner frame, 146 x 186: rows 0..137 hold the minimap window, which is
// also the info panel's background; rows 138..185 the button strip. The side
// bands are the same on every row, so the joint pieces cut from rows 138..139
// continue them where the panel meets the frame.
void drawFrame(platform::Bitmap& a) {
    const int X = 350, Y = 879, W = 146, H = 186;
    metalPlate(a, X, Y, W, H);
    // Side bands: a light outer edge, a groove.
    for (int y = Y; y < Y + H; ++y) {
        a.setPixel(X, y, edgeLight);
        a.setPixel(X + 1, y, plateLight);
        a.setPixel(X + 4, y, edgeDark);
        a.setPixel(X + 5, y, accent);
        a.setPixel(X + W - 1, y, edgeDark);
        a.setPixel(X + W - 5, y, edgeDark);
        a.setPixel(X + W - 4, y, accent);
    }
    // Top edge, with cut corners that the joint pieces fill in.
    fill(a, X, Y, X + W, Y + 1, edgeLight);
    fill(a, X, Y + 3, X + W, Y + 4, edgeDark);
    for (const int x : {X, X + 1, X + W - 2, X + W - 1}) a.setPixel(x, Y, platform::Black);
    a.setPixel(X, Y + 1, platform::Black);
    a.setPixel(X + W - 1, Y + 1, platform::Black);
    fill(a, X, Y + H - 1, X + W, Y + H, edgeDark);
    // The minimap window: black inside (the minimap is ORed onto it), a thin rim.
    fill(a, X + 8, Y + 8, X + 138, Y + 138, accent);
    fill(a, X + 9, Y + 9, X + 137, Y + 137, platform::Black);
    // Button strip: sockets for the six main and six context buttons, and
    // the slot of the build gauge.
    for (int k = 0; k < 6; ++k) {
        socket(a, X + 7 + 20 * k, Y + 141, 18, 18);
        socket(a, X + 7 + 20 * k, Y + 161, 18, 18);
    }
    socket(a, X + 126, Y + 140, 12, 38);
}

// The exit button's backing, 32 x 25: a tab on the frame's top right; its
// bottom row is the frame's top row.
void drawExitBacking(platform::Bitmap& a) {
    const int X = 464, Y = 855;
    metalPlate(a, X, Y, 32, 24);
    fill(a, X, Y, X + 32, Y + 1, edgeLight);
    for (int y = Y; y < Y + 24; ++y) {
        a.setPixel(X, y, edgeLight);
        a.setPixel(X + 27, y, edgeDark);
        a.setPixel(X + 28, y, accent);
        a.setPixel(X + 31, y, edgeDark);
    }
    a.setPixel(X, Y, platform::Black);
    a.setPixel(X + 1, Y, platform::Black);
    a.setPixel(X, Y + 1, platform::Black);
    a.setPixel(X + 30, Y, platform::Black);
    a.setPixel(X + 31, Y, platform::Black);
    a.setPixel(X + 31, Y + 1, platform::Black);
    socket(a, X + 7, Y + 5, 18, 18);
}

// The deposit chart, 101 x 51: three gauge slots with a sign under each
// (fuel drop in aqua, iron ingot in lime, fertility leaf in red).
void drawDepositChart(platform::Bitmap& a) {
    const int X = 351, Y = 1066;
    metalPlate(a, X, Y, 101, 51);
    fill(a, X, Y, X + 101, Y + 1, edgeLight);
    fill(a, X, Y, X + 1, Y + 51, edgeLight);
    fill(a, X, Y + 50, X + 101, Y + 51, edgeDark);
    fill(a, X + 100, Y, X + 101, Y + 51, edgeDark);
    const int centres[3] = {25, 53, 80};
    for (int k = 0; k < 3; ++k) {
        const int cx = X + centres[k];
        socket(a, cx - 10, Y + 2, 20, 42);
        for (int t = 1; t < 4; ++t) fill(a, cx + 10, Y + 2 + 10 * t, cx + 13, Y + 3 + 10 * t, edgeLight);
    }
    Surface s(101, 6);
    s.fill(ellipsePolygon({25, 3.5}, 2.2, 2.2, 16), solid(rgb255(0, 230, 255)), identity);
    s.fill({{25, 0.2}, {27, 3}, {23, 3}}, solid(rgb255(0, 230, 255)), identity);
    s.fill({{49, 5}, {51, 1}, {57, 1}, {59, 5}}, solid(rgb255(60, 240, 60)), identity);
    s.fill(ellipsePolygon({80, 3}, 3.2, 1.8, 16), solid(rgb255(255, 50, 40)), identity);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 101; ++x) {
            const Rgba p = s.pixel(x, y);
            if (p.a > 0.3) a.setPixel(X + x, Y + 44 + y, toColour(scaled(p, 1 / p.a)));
        }
    }
}

// Gauge pieces, 18 wide, light so that their tint shows: the top cap, one
// unit of the column and the bottom cap.
void drawGaugePieces(platform::Bitmap& a) {
    auto column = [](double x) {
        const double t = (x - 9) / 7.5;
        const double k = 0.45 + 0.55 * std::max(0.0, 1 - t * t) + (t < -0.3 ? 0.1 : 0);
        return rgba(k, k, k);
    };
    Surface top(18, 6), seg(18, 1), bottom(18, 6);
    Polygon capTop, capBottom;
    for (int k = 0; k <= 16; ++k) {
        const double ang = M_PI * k / 16;
        capTop.push_back({9 - 7.5 * std::cos(ang), 6 - 5 * std::sin(ang)});
        capBottom.push_back({9 + 7.5 * std::cos(ang), 5 * std::sin(ang)});
    }
    top.fill(capTop, [&](Vec2 q) { return column(q.x); }, identity);
    seg.fill(rectPolygon(1.5, 0, 16.5, 1), [&](Vec2 q) { return column(q.x); }, identity);
    bottom.fill(capBottom, [&](Vec2 q) { return column(q.x); }, identity);
    top.writeImageAndMask(a, 351, 1118, 369, 1118);
    seg.writeImageAndMask(a, 351, 1124, 369, 1124);
    bottom.writeImageAndMask(a, 351, 1132, 369, 1132);
}

// The build gauge: a 10 x 36 frame with a black 4 x 29 window at (3, 4), and
// its filling, 4 x 29, yellow at the top, green at the bottom.
void drawBuildGauge(platform::Bitmap& a) {
    const int X = 121, Y = 158;
    metalPlate(a, X, Y, 10, 36);
    fill(a, X, Y, X + 10, Y + 1, edgeLight);
    fill(a, X, Y, X + 1, Y + 36, edgeLight);
    fill(a, X + 9, Y, X + 10, Y + 36, edgeDark);
    fill(a, X, Y + 35, X + 10, Y + 36, edgeDark);
    fill(a, X + 2, Y + 3, X + 8, Y + 34, edgeDark);
    fill(a, X + 3, Y + 4, X + 7, Y + 33, platform::Black);
    for (int r = 0; r < 29; ++r) {
        const double t = r / 28.0;
        const int red = int(255 * (1 - t) + 40 * t), green = int(230 * (1 - t) + 200 * t);
        for (int c = 0; c < 4; ++c) {
            const double k = c == 1 ? 1.0 : (c == 0 ? 0.85 : 0.7);
            a.setPixel(135 + c, 162 + r, rgb(int(red * k), int(green * k), int(40 * k)));
        }
    }
}

void drawSmallPlanet(platform::Bitmap& a) {
    Surface s(16, 16);
    s.fillAll([](Vec2 q) { return planetColour(q, {8, 8}, 7, 0.5); });
    s.writeOpaque(a, 215, 845);
}

}  // namespace

void drawHudPieces(platform::Bitmap& a) {
    a.copyMode = platform::CopyMode::Copy;
    drawExitBacking(a);
    drawFrame(a);
    drawDepositChart(a);
    drawGaugePieces(a);
    drawBuildGauge(a);
    drawSmallPlanet(a);
}

}  // namespace art
