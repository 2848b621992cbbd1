// The planet gun: keeping a target within 600 units, the scan that prefers a
// cruiser, the fuel rule, the shot, and the clans' attacker record it fills.
#include <gtest/gtest.h>

#include "sim/sector_index.h"

#include "sim/passes.h"
#include "sim/planet_steps.h"
#include "tests/support/scenario.h"
#include "tests/support/test_game.h"

namespace {

// One game per test process; every situation starts from an emptied galaxy.
GameState& emptiedGalaxy() {
    static TestGame game;
    clearWorld(game.s());
    return game.s();
}

struct GunFixture {
    GameState& s = emptiedGalaxy();
    int gun;
    GunFixture() {
        gun = placePlanet(s, 40, 1, 10000, 10000);
        s.obj(gun).hasGun = 1;
        s.sectorOwner[10000 / 1024][10000 / 1024] = 9;
    }
    GameObject& g() { return s.obj(gun); }
};

}  // namespace

TEST(PlanetGun, ScanPrefersACruiserAndOtherwiseTheLastPlanet) {
    GunFixture f;
    placePlanet(f.s, 10, 3, 10300, 10300);
    placePlanet(f.s, 20, 4, 9700, 10200);
    placePlanet(f.s, 30, NeutralOwner, 10100, 10100);  // neutral: never a target
    placePlanet(f.s, 50, 1, 10200, 10200);             // own planet
    placePlanet(f.s, 60, 5, 10000, 10599);
    placePlanet(f.s, 70, 5, 10000, 10600);             // 600 away: out of range for the scan
    planetGun(f.s, f.gun, SectorIndex{});
    EXPECT_EQ(f.g().target, 60) << "with only planets in range, the last one found";
    EXPECT_EQ(f.s.obj(60).damageTaken, 2);
    EXPECT_EQ(f.s.obj(60).lastAttacker, f.gun);

    // Planets in range, then a cruiser: the cruiser wins (and ends the scan).
    GunFixture h;
    placePlanet(h.s, 10, 3, 10300, 10300);
    const int c = placeCruiser(h.s, 100, 3, kind::Zerkovan, 10400, 9800);
    placePlanet(h.s, 60, 5, 10000, 10500);
    const int wreck = placeCruiser(h.s, 90, 3, kind::Wreck, 10000, 10000);
    planetGun(h.s, h.gun, SectorIndex{});
    EXPECT_EQ(h.g().target, c);
    EXPECT_EQ(h.s.obj(wreck).damageTaken, 0);
}

TEST(PlanetGun, TargetKeptWithin600AndFoundOnlyWithFuel) {
    const struct {
        const char* name;
        int dx, dy, fuel, contested, hasGun;
        bool kept;
    } keepCases[] = {
        {"in range, no fuel: keeps firing", 600, -600, 0, 1, 1, true},
        {"one unit too far", 601, 0, 8000, 1, 1, false},
        {"too far in y", 0, -601, 8000, 1, 1, false},
        {"quiet sector: kept anyway", 300, 300, 8000, 0, 1, true},
        {"no gun: dropped", 0, 0, 8000, 1, 0, false},
    };
    for (const auto& c : keepCases) {
        GunFixture f;
        const int t = placeCruiser(f.s, 100, 2, kind::Zerkovan, 10000 + c.dx, 10000 + c.dy);
        f.s.clanFuel[1] = c.fuel;
        f.g().hasGun = static_cast<uint8_t>(c.hasGun);
        f.s.sectorOwner[9][9] = c.contested ? 9 : 0;
        f.g().target = t;
        planetGun(f.s, f.gun, SectorIndex{});
        EXPECT_EQ(f.g().target, c.kept ? t : 0) << c.name;
        EXPECT_EQ(f.s.obj(t).damageTaken, c.kept ? 2 : 0) << c.name;
    }
    const struct { const char* name; int fuel, contested; bool found; } findCases[] = {
        {"fuel 1: no search", 1, 1, false},
        {"fuel 2: found", 2, 1, true},
        {"sector not contested", 8000, 0, false},
    };
    for (const auto& c : findCases) {
        GunFixture f;
        const int t = placeCruiser(f.s, 100, 2, kind::Zerkovan, 10100, 10100);
        f.s.clanFuel[1] = c.fuel;
        f.s.sectorOwner[9][9] = c.contested ? 9 : 0;
        planetGun(f.s, f.gun, SectorIndex{});
        EXPECT_EQ(f.g().target, c.found ? t : 0) << c.name;
    }
    // A target of the gun's own clan (taken over since) is dropped.
    GunFixture f;
    const int t = placeCruiser(f.s, 100, 2, kind::Zerkovan, 10100, 10100);
    f.g().target = t;
    f.s.obj(t).owner = 1;
    f.s.clanFuel[1] = 0;
    planetGun(f.s, f.gun, SectorIndex{});
    EXPECT_EQ(f.g().target, 0);
}

TEST(PlanetGun, HitOnAComputerPlanetFillsTheAttackerRecord) {
    GunFixture f;
    // The gun (index 40) fires before planet 45 in the pass; planet 30 is visited
    // before the gun and so cannot see the hit it takes in this pass.
    const int later = placePlanet(f.s, 45, 3, 10300, 10300);
    f.s.tickCounter = 1;
    SectorIndex index;
    PlanetPass(f.s, index);
    EXPECT_EQ(f.g().target, later);
    EXPECT_EQ(f.s.attackerRecord[3], f.gun);

    GunFixture e;
    const int earlier = placePlanet(e.s, 30, 4, 10300, 10300);
    e.s.tickCounter = 1;
    PlanetPass(e.s, index);
    EXPECT_EQ(e.g().target, earlier);
    EXPECT_EQ(e.s.attackerRecord[4], 0);
    EXPECT_EQ(e.s.obj(earlier).damageTaken, 2);
}
