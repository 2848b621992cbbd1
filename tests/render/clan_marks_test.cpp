// Clan marks: a bar in the clan's colour under each clan's ships and planets,
// under the fog, the minimap's dots in the same colours; nothing of it with
// the setting off.
#include <gtest/gtest.h>

#include <set>

#include "render/clan_marks.h"
#include "state/codes.h"
#include "tests/support/scenario.h"
#include "tests/support/test_game.h"

namespace {

// Three clans around the camera at (1200, 1200): a cruiser each on screen row
// 500, clan 3's planet above them, and clan 5's second cruiser in an
// unexplored cell above the player's.
struct Melee {
    TestGame game;
    Melee(bool marks) {
        GameState& s = game.s();
        clearWorld(s);
        s.modern.clanMarks = marks;
        s.cameraX = s.cameraY = 1200;
        placePlanet(s, 1, 3, 1500, 1400);
        placeCruiser(s, 0, PlayerClan, kind::Zerkovan, 1300, 1700);
        placeCruiser(s, 0, 3, kind::Moltres, 1700, 1700);
        placeCruiser(s, 0, 5, kind::Rhydon, 2100, 1700);
        placeCruiser(s, 0, 5, kind::Gengar, 1300, 1500);
        for (int c = 1300 / 64 - 2; c <= 1300 / 64 + 2; ++c)
            for (int r = 1500 / 64 - 1; r <= 1500 / 64; ++r) s.fog[c][r] = 1;
        game.ticks(1);
    }
    platform::Colour at(int x, int y) { return game.s().backBuffer.pixel(x, y); }
    platform::Colour dot(int wx, int wy) { return game.s().minimapBitmap.pixel(wx / 512, wy / 512); }
};

TEST(ClanMarks, EachClanItsColourUnderShipsAndPlanetsAndOnTheMinimap) {
    Melee on(true);
    const struct { int sx, sy, wx, wy, clan; } marks[] = {
        {100, 527, 1300, 1700, PlayerClan}, {500, 527, 1700, 1700, 3}, {900, 527, 2100, 1700, 5}, {300, 310, 1500, 1400, 3}};
    for (const auto& m : marks) {
        EXPECT_EQ(on.at(m.sx, m.sy), clanMarkColour(m.clan)) << m.sx << "," << m.sy;
        EXPECT_EQ(on.dot(m.wx, m.wy), clanMarkColour(m.clan)) << m.wx << "," << m.wy;
    }
    // In the fog the mark is hidden as the ship is.
    EXPECT_EQ(on.at(100, 327), platform::rgb(25, 25, 25));

    Melee off(false);
    for (const auto& m : marks) EXPECT_NE(off.at(m.sx, m.sy), clanMarkColour(m.clan));
    EXPECT_EQ(off.dot(1300, 1700), off.game.s().clanColours[PlayerClan]);
}

TEST(ClanMarks, EightDistinctColoursNoneBlack) {
    std::set<uint32_t> seen;
    for (int c = 1; c <= 8; ++c) {
        EXPECT_NE(clanMarkColour(c), platform::Black);
        seen.insert(static_cast<uint32_t>(clanMarkColour(c)));
    }
    EXPECT_EQ(seen.size(), 8u);
}

}  // namespace
