// World view: the two parallax star layers (phase 8), the surprise boxes
// (phase 11) and the planets with their gun beams (phase 15).
#include "render/world.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "render/game_art.h"
#include "state/helpers.h"

namespace {

struct Star {
    int x, y;
};

// Offsets of the stars inside their 200 x 200 tile.
constexpr Star farStars[] = {{131, 7}, {56, 47}, {178, 67}, {20, 123}, {127, 170}};
constexpr Star nearStars[] = {{38, 76}, {153, 29}, {111, 161}};

constexpr int tileSize = 200;
constexpr int boxMargin = 50;
constexpr int drawnMargin = 100;

template <size_t N>
void drawStarLayer(GameState& s, const Star (&stars)[N], int ox, int oy) {
    for (const Star& star : stars) {
        for (int sx = star.x - ox; sx < s.screenWidth; sx += tileSize) {
            for (int sy = star.y - oy; sy < s.screenHeight; sy += tileSize) {
                s.backBuffer.setPixel(sx, sy, platform::White);
            }
        }
    }
}

// Inside the drawn area: the screen enlarged by 100 units on every side.
bool inDrawnArea(const GameState& s, int32_t x, int32_t y) {
    return s.cameraX - drawnMargin < x && x < s.viewRight && s.cameraY - drawnMargin < y && y < s.viewBottom;
}

// Screen coordinate of a world coordinate, taken wide and kept within reach of
// the screen: a planet record revived from a foreign file may lie anywhere.
int screenCoordinate(int32_t v, int32_t camera) {
    constexpr int64_t reach = int64_t{1} << 24;
    return static_cast<int>(std::clamp<int64_t>(int64_t{v} - camera, -reach, reach));
}

}  // namespace

void drawStarfield(GameState& s) {
    // The far layer follows half the camera, so it scrolls at half the speed.
    drawStarLayer(s, farStars, (s.cameraX / 2) % tileSize, (s.cameraY / 2) % tileSize);
    drawStarLayer(s, nearStars, s.cameraX % tileSize, s.cameraY % tileSize);
}

void drawBox(GameState& s, int k) {
    const BoxPoint& b = s.boxes[static_cast<size_t>(k)];
    if (b.x > s.cameraX - boxMargin && b.y > s.cameraY - boxMargin &&
        b.x < s.cameraX + s.screenWidth + boxMargin && b.y < s.cameraY + s.screenHeight + boxMargin) {
        draw(s.art->boxSprite, s.backBuffer, b.x - s.cameraX, b.y - s.cameraY);
    }
}

void drawPlanet(GameState& s, int i) {
    const GameObject& p = s.obj(i);
    // A target index outside the table is treated as no target.
    const int32_t target = (p.target > 0 && p.target < MaxObjects) ? p.target : 0;
    const GameObject& t = s.obj(target);
    if (!inDrawnArea(s, p.x, p.y) && !inDrawnArea(s, t.x, t.y)) return;

    const int sx = screenCoordinate(p.x, s.cameraX), sy = screenCoordinate(p.y, s.cameraY);
    draw(s.art->planetSprite, s.backBuffer, sx, sy);
    if (distance(p.x, s.mouseWorldX) < 100 && distance(p.y, s.mouseWorldY) < 100)
        s.seenPlanet = 1;

    if (target == 0 || p.owner < 1 || p.owner > 8) return;
    // The gun beam: three pixels wide, flickering orange to yellow-red.
    const int32_t r = random(s, 128) + 128;
    const int32_t g = random(s, r);
    platform::Bitmap& bb = s.backBuffer;
    bb.penColour = platform::rgb(r, g, 0);
    bb.penStyle = platform::PenStyle::Solid;
    const int tx = screenCoordinate(t.x, s.cameraX), ty = screenCoordinate(t.y, s.cameraY);
    constexpr int shifts[5][2] = {{1, -1}, {1, 1}, {-1, 1}, {-1, -1}, {0, 0}};
    for (const auto& d : shifts) {
        bb.moveTo(sx + d[0], sy + d[1]);
        bb.lineTo(tx + d[0], ty + d[1]);
    }
    draw(s.art->hudSprites[28], bb, sx, sy);  // gunFlash over the beam's start
}
