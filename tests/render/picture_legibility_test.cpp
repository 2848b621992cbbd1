// The game's own pictures where a player must see them at a glance: shots
// and explosions bright and big enough to notice in the tick they show, and
// the buildings of the planet panel each on pixels of its own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "render/game_art.h"

namespace {

bool opaqueAt(const Sprite& s, int x, int y) { return s.source->pixel(s.maskX + x, s.maskY + y) == platform::Black; }

// Opaque pixels of the sprite whose image is near white or hot yellow.
int brightPixels(const Sprite& s) {
    int n = 0;
    for (int y = 0; y < s.height; ++y) {
        for (int x = 0; x < s.width; ++x) {
            const platform::Colour c = s.source->pixel(s.imageX + x, s.imageY + y);
            if (opaqueAt(s, x, y) && platform::red(c) >= 230 && platform::green(c) >= 170) ++n;
        }
    }
    return n;
}

int opaquePixels(const Sprite& s) {
    int n = 0;
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x) n += opaqueAt(s, x, y);
    return n;
}

}  // namespace

// A firing cruiser shows a flash of hot pixels in every direction: a spark of
// a few pixels is lost among the ships at full screen.
TEST(PictureLegibility, FiringOverlaysShowABrightFlash) {
    const std::shared_ptr<const Art> art = gameArt();
    const char* names[4] = {"Zerkovan-51", "", "Moltres-72", "Gengar-01"};
    for (int row : {0, 2, 3}) {
        for (int d = 1; d <= 16; ++d) {
            const Sprite& fire = art->cruiserSprites[row][51 + d];
            EXPECT_GE(brightPixels(fire), 80) << names[row] << " direction " << d;
        }
    }
}

// Each explosion frame fills most of its rectangle and is mostly fire: it is
// on screen for a single tick.
TEST(PictureLegibility, ExplosionFramesFillTheirRectangles) {
    const std::shared_ptr<const Art> art = gameArt();
    for (int k : {21, 22, 23}) {
        const Sprite& boom = art->hudSprites[k];
        const int area = boom.width * boom.height;
        EXPECT_GE(opaquePixels(boom), area * 55 / 100) << k;
        EXPECT_GE(brightPixels(boom), area * 20 / 100) << k;
    }
}

// The building pictures at their places on the planet panel (centres from the
// panel's left edge): the dim placeholders of a new planet and the buildings
// drawn over them never cover one another, and all stay inside the panel's
// outline. Pictures that share one centre replace each other (the Moltres
// plant the Zerkovan plant's place, the sparkle and the level digits theirs).
TEST(PictureLegibility, PlanetPanelBuildingsNeverCoverEachOther) {
    const std::shared_ptr<const Art> art = gameArt();
    struct Placed {
        int sprite, cx, cy;
        std::string name;
    };
    const std::vector<Placed> placed = {
        {15, 90, 75, "gun"},           {4, 25, 78, "Zerkovan plant"}, {17, 25, 78, "Moltres plant"},
        {18, 5, 91, "Cloyster plant"}, {5, 25, 40, "Rhydon plant"},   {6, 50, 88, "factory"},
        {16, 35, 98, "laboratory"},    {7, 97, 115, "mine"},          {8, 97, 115, "mine sparkle"},
        {9, 97, 98, "mine level 1"},   {13, 97, 98, "mine level 5"},  {14, 88, 42, "shield"},
        {14, 73, 27, "super shields"},
    };
    constexpr int Size = 130;
    std::vector<int> owner(Size * Size, -1);
    for (size_t k = 0; k < placed.size(); ++k) {
        const Placed& p = placed[k];
        const Sprite& s = art->hudSprites[static_cast<size_t>(p.sprite)];
        int covered = 0;
        for (int y = 0; y < s.height; ++y) {
            for (int x = 0; x < s.width; ++x) {
                if (!opaqueAt(s, x, y)) continue;
                ++covered;
                const int px = p.cx - s.width / 2 + x, py = p.cy - s.height / 2 + y;
                ASSERT_TRUE(px >= 0 && px < 120 && py > 8 && py < 124) << p.name << " at " << px << "," << py;
                int& o = owner[static_cast<size_t>(py * Size + px)];
                if (o >= 0 && (placed[static_cast<size_t>(o)].cx != p.cx || placed[static_cast<size_t>(o)].cy != p.cy)) {
                    ADD_FAILURE() << p.name << " covers " << placed[static_cast<size_t>(o)].name << " at " << px << ","
                                  << py;
                    return;
                }
                o = static_cast<int>(k);
            }
        }
        EXPECT_GE(covered, s.width * s.height / 5) << p.name;
    }
}
