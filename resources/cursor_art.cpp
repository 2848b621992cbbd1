// The six 32 x 32 monochrome cursors: white shapes with a black outline,
// each with its hot spot on the point that the cursor names.
#include <array>
#include <cmath>

#include "resources/art.h"
#include "resources/raster.h"

namespace {

using art::Polygon;

// Sets the bit of pixel (x, y) in a 32 x 32 plane of rows of 4 bytes.
void setBit(std::array<uint8_t, 128>& plane, int x, int y) {
    plane[static_cast<size_t>(y * 4 + x / 8)] |= static_cast<uint8_t>(0x80 >> (x % 8));
}

// Rasterises the white body, then outlines it in black one pixel wide.
CursorImage fromShapes(const std::vector<Polygon>& shapes, int hotX, int hotY) {
    art::Surface s(32, 32);
    for (const Polygon& p : shapes) s.fill(p, art::solid(art::rgba(1, 1, 1)));
    bool body[32][32] = {};
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) body[y][x] = s.pixel(x, y).a >= 0.5;
    }
    CursorImage c;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            bool edge = false;
            for (int dy = -1; dy <= 1 && !body[y][x]; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx >= 0 && ny >= 0 && nx < 32 && ny < 32 && body[ny][nx]) edge = true;
                }
            }
            if (body[y][x]) {
                setBit(c.mask, x, y);  // white: data 0, mask 1
            } else if (edge) {
                setBit(c.mask, x, y);  // black: data 1, mask 1
                setBit(c.data, x, y);
            }
        }
    }
    c.hotX = hotX;
    c.hotY = hotY;
    return c;
}

// A scrolling arrowhead, 10 x 19, its tip at the hot spot: `tip` and the two
// back corners.
CursorImage arrowHead(art::Vec2 tip, art::Vec2 back1, art::Vec2 back2, int hotX, int hotY) {
    return fromShapes({{tip, back1, back2}}, hotX, hotY);
}

}  // namespace

CursorImage drawCursorImage(int slot) {
    switch (slot) {
    case 1:  // LEFTCURR, tip at (0, 9)
        return arrowHead({0.6, 9.5}, {9.5, 1.5}, {9.5, 17.5}, 0, 9);
    case 2:  // UPCURR, tip at (9, 0)
        return arrowHead({9.5, 0.6}, {17.5, 9.5}, {1.5, 9.5}, 9, 0);
    case 3:  // RIGHTCURR, tip at (9, 9)
        return arrowHead({9.4, 9.5}, {1.5, 17.5}, {1.5, 1.5}, 9, 9);
    case 4:  // DOWNCURR, tip at (9, 9)
        return arrowHead({9.5, 9.4}, {1.5, 1.5}, {17.5, 1.5}, 9, 9);
    case 5: {  // SELCURR: a cross-hair in a ring, with a centre dot on (8, 8)
        std::vector<Polygon> p = {art::rectPolygon(8, 0, 9, 4), art::rectPolygon(8, 13, 9, 17),
                                  art::rectPolygon(0, 8, 4, 9), art::rectPolygon(13, 8, 17, 9),
                                  art::rectPolygon(8, 8, 9, 9), art::annulusPolygon({8.5, 8.5}, 6.1, 5.0, 48)};
        return fromShapes(p, 8, 8);
    }
    default: {  // 6, MAINCURR: the pointer arrow; its outline's tip is the hot spot (0, 0)
        Polygon arrow = {{1, 1}, {1, 16}, {4.6, 12.6}, {7.4, 18.8}, {9.6, 17.8}, {6.9, 11.8}, {11.6, 11.8}};
        CursorImage c = fromShapes({arrow}, 0, 0);
        return c;
    }
    }
}
