// The sector index finds what the walks over the table find: random objects
// crowded around sector borders, every reach boundary, objects placed after
// the index was built, and an index built for another game.
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "sim/sector_index.h"

namespace {

std::unique_ptr<GameState> randomCrowd(uint32_t seed, int count) {
    auto s = std::make_unique<GameState>();
    std::mt19937 rng(seed);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const int kinds[7] = {kind::Planet, kind::Zerkovan, kind::Rhydon, kind::Cloyster, kind::Moltres, kind::Gengar,
                          kind::Wreck};
    for (int i = 1; i <= count; ++i) {
        GameObject& o = s->obj(i);
        // Near the border of sectors 3|4 and 4|5, off the field now and then.
        const int borderX = 1024 * pick(4, 5), borderY = 1024 * pick(4, 5);
        o.x = pick(0, 30) == 0 ? pick(-3000, 200) : borderX + pick(-700, 700);
        o.y = pick(0, 30) == 0 ? 70000 + pick(0, 1000) : borderY + pick(-700, 700);
        o.alive = static_cast<uint8_t>(pick(0, 9) == 0 ? pick(0, 2) : 1);  // now and then 0 or 2
        o.kind = static_cast<uint8_t>(i <= PlanetCount ? (pick(0, 5) == 0 ? kind::Wreck : kind::Planet) : kinds[pick(1, 6)]);
        o.owner = pick(1, 9);
    }
    s->highestObject = count;
    return s;
}

}  // namespace

TEST(SectorIndex, FindsWhatTheWalksFind) {
    auto index = std::make_unique<SectorIndex>();
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        auto s = randomCrowd(seed, 400);
        SectorIndexScope built(*index, *s);
        for (int i = 1; i <= s->highestObject; ++i) {
            ASSERT_EQ(index->engagementEnemy(*s, i), scanEngagementEnemy(*s, i)) << "seed " << seed << " object " << i;
            ASSERT_EQ(index->gunTarget(*s, i), scanGunTarget(*s, i)) << "seed " << seed << " object " << i;
        }
    }
}

// Exactly at and just inside each reach, on each side and across a border.
TEST(SectorIndex, ReachBoundariesAcrossSectorBorders) {
    struct Case { int dx, dy; bool engaged, gunned; };
    const Case cases[] = {
        {399, 0, true, true},  {400, 0, false, true},  {-399, 399, true, true}, {0, -400, false, true},
        {599, 599, false, true}, {600, 0, false, false}, {-600, 10, false, false}, {-599, -599, false, true},
    };
    auto index = std::make_unique<SectorIndex>();
    for (const Case& c : cases) {
        GameState s;
        GameObject& p = s.obj(1);
        p.alive = 1, p.kind = kind::Planet, p.owner = 2, p.x = 4096, p.y = 4096;  // on a sector corner
        GameObject& e = s.obj(100);
        e.alive = 1, e.kind = kind::Zerkovan, e.owner = 3, e.x = 4096 + c.dx, e.y = 4096 + c.dy;
        s.highestObject = 100;
        SectorIndexScope built(*index, s);
        EXPECT_EQ(index->engagementEnemy(s, 1), c.engaged ? 100 : 0) << c.dx << "," << c.dy;
        EXPECT_EQ(index->gunTarget(s, 1), c.gunned ? 100 : 0) << c.dx << "," << c.dy;
    }
}

// The gun takes the first cruiser in range, and without one the last planet.
TEST(SectorIndex, GunPrefersTheFirstCruiserElseTheLastPlanet) {
    auto owned = std::make_unique<GameState>();
    GameState& s = *owned;
    auto place = [&](int i, int k, int owner, int x) {
        GameObject& o = s.obj(i);
        o.alive = 1, o.kind = static_cast<uint8_t>(k), o.owner = owner, o.x = x, o.y = 9000;
    };
    place(1, kind::Planet, 2, 9000);
    place(5, kind::Planet, 3, 9100);
    place(9, kind::Planet, 4, 8500);
    place(300, kind::Gengar, 5, 9500);
    place(200, kind::Gengar, 5, 12000);  // out of range
    s.highestObject = 300;
    auto index = std::make_unique<SectorIndex>();
    SectorIndexScope built(*index, s);
    EXPECT_EQ(index->gunTarget(s, 1), 300);
    s.obj(300).alive = 0;  // a record read as it stands at the search
    EXPECT_EQ(index->gunTarget(s, 1), 9);
}

// A cruiser finished during the planet pass is seen by the later guns.
TEST(SectorIndex, ObjectPlacedAfterTheBuildIsFound) {
    auto owned = std::make_unique<GameState>();
    GameState& s = *owned;
    GameObject& p = s.obj(1);
    p.alive = 1, p.kind = kind::Planet, p.owner = 2, p.x = 20000, p.y = 20000;
    s.highestObject = 80;
    auto index = std::make_unique<SectorIndex>();
    SectorIndexScope built(*index, s);
    GameObject& c = s.obj(81);
    c.alive = 1, c.kind = kind::Moltres, c.owner = 6, c.x = 20100, c.y = 19900;
    s.highestObject = 81;
    index->notePlaced(s, 81);
    EXPECT_EQ(index->gunTarget(s, 1), 81);
    EXPECT_EQ(index->engagementEnemy(s, 1), 81);
}

// An index built for one game is never read for another: that one is walked.
TEST(SectorIndex, OtherGameIsWalked) {
    auto a = randomCrowd(3, 300);
    auto b = randomCrowd(4, 300);
    auto index = std::make_unique<SectorIndex>();
    SectorIndexScope built(*index, *a);
    for (int i = 1; i <= 300; ++i) ASSERT_EQ(index->engagementEnemy(*b, i), scanEngagementEnemy(*b, i));
}
