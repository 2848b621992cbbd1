// The computer clans' cruisers: guard posting by index, the target choice of
// warships and colonizers, and the answer to an attack on their planets.
#include <gtest/gtest.h>

#include "sim/sector_index.h"

#include <vector>

#include "app/new_game.h"
#include "sim/computer.h"
#include "sim/passes.h"
#include "tests/support/scenario.h"
#include "tests/support/test_game.h"

namespace {

// One game per test process; every situation starts from an emptied galaxy.
GameState& emptiedGalaxy() {
    static TestGame game;
    clearWorld(game.s());
    return game.s();
}

struct Fixture {
    GameState& s = emptiedGalaxy();
    // n planets for clan c at indices 2, 4, 6, ..., listed as the planet pass lists them.
    void planets(int c, int n) {
        for (int k = 0; k < n; ++k) placePlanet(s, 2 + 2 * k, c, 5000 + 700 * k, 5000);
        s.tickCounter = 1;
        for (int cl = 1; cl <= 8; ++cl) s.clanPlanets[cl] = 0;
        SectorIndex index;
        PlanetPass(s, index);
    }
};

}  // namespace

TEST(ComputerGuardPosting, WarshipsSpreadOverPlanetsByIndex) {
    const int expectedG[11] = {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12};
    for (int n = 0; n <= 10; ++n) {
        Fixture f;
        f.planets(4, n);
        ASSERT_EQ(f.s.clanPlanets[4], n);
        const int g = expectedG[n];
        for (int i = 100; i < 100 + 3 * g; ++i) {
            placeCruiser(f.s, i, 4, kind::Gengar, 30000, 30000);
            computerGuardPosting(f.s, i);
            const int k = i % g;
            const int want = k >= n ? -1 : 2 + 2 * k;
            EXPECT_EQ(f.s.obj(i).guardPlanet, want) << n << " planets, warship " << i;
        }
    }
}

TEST(ComputerGuardPosting, FiveAndSixPlanets) {
    const struct { int n, g; std::vector<int> roaming; } cases[] = {{5, 6, {5}}, {6, 8, {6, 7}}};
    for (const auto& c : cases) {
        Fixture f;
        f.planets(2, c.n);
        for (int i = 120; i < 168; ++i) {
            placeCruiser(f.s, i, 2, kind::Moltres, 30000, 30000);
            computerGuardPosting(f.s, i);
            bool roams = false;
            for (int r : c.roaming) roams = roams || i % c.g == r;
            EXPECT_EQ(f.s.obj(i).guardPlanet == -1, roams) << c.n << " planets, warship " << i;
        }
    }
}

TEST(ComputerGuardPosting, OnlyComputerWarships) {
    Fixture f;
    f.planets(2, 3);
    f.planets(1, 3);
    const int colonizer = placeCruiser(f.s, 90, 2, kind::Rhydon, 30000, 30000);
    const int player = placeCruiser(f.s, 91, 1, kind::Zerkovan, 30000, 30000);
    f.s.obj(colonizer).guardPlanet = 55;
    f.s.obj(player).guardPlanet = 55;
    computerGuardPosting(f.s, colonizer);
    computerGuardPosting(f.s, player);
    EXPECT_EQ(f.s.obj(colonizer).guardPlanet, 55);
    EXPECT_EQ(f.s.obj(player).guardPlanet, 55);
}

TEST(ComputerTargetChoice, WarshipDrawsAnyObjectButItsOwnClans) {
    Fixture f;
    for (int i = 81; i <= 300; ++i) placeCruiser(f.s, i, i % 2 ? 2 : 5, kind::Zerkovan, 30000, 30000);
    const int w = 101;  // clan 2
    for (int round = 0; round < 50; ++round) {
        f.s.obj(w).target = 0;
        Rng peek = f.s.rng;
        const int drawn = static_cast<int>(peek.next31() % static_cast<uint32_t>(f.s.highestObject));
        computerTargetChoice(f.s, w);
        const int want = f.s.obj(drawn).owner == 2 ? 0 : drawn;
        EXPECT_EQ(f.s.obj(w).target, want);
    }
    // A neutral target is replaced; a live enemy target is kept; a guard draws nothing.
    placePlanet(f.s, 7, NeutralOwner, 40000, 40000);
    f.s.obj(w).target = 7;
    computerTargetChoice(f.s, w);
    EXPECT_NE(f.s.obj(w).target, 7);
    f.s.obj(w).target = 82;
    const uint64_t before = f.s.rng.state();
    computerTargetChoice(f.s, w);
    EXPECT_EQ(f.s.obj(w).target, 82);
    f.s.obj(w).target = 0;
    f.s.obj(w).guarding = 1;
    computerTargetChoice(f.s, w);
    EXPECT_EQ(f.s.obj(w).target, 0);
    EXPECT_EQ(f.s.rng.state(), before);
}

TEST(ComputerTargetChoice, ColonizerPicksAPlanetNotItsOwn) {
    Fixture f;
    f.planets(3, 2);  // planets 2 and 4
    placePlanet(f.s, 9, 5, 50000, 50000);
    const int c = placeCruiser(f.s, 90, 3, kind::Rhydon, 30000, 30000);
    for (int round = 0; round < 30; ++round) {
        f.s.obj(c).target = 0;
        computerTargetChoice(f.s, c);
        EXPECT_GE(f.s.obj(c).target, 1);
        EXPECT_LE(f.s.obj(c).target, 80);
    }
    f.s.obj(c).target = 9;  // an enemy planet: kept
    computerTargetChoice(f.s, c);
    EXPECT_EQ(f.s.obj(c).target, 9);
    // Taken by another colonizer of its clan: a new draw.
    f.s.obj(9).owner = 3;
    bool moved = false;
    for (int round = 0; round < 10 && !moved; ++round) {
        f.s.obj(c).target = 9;
        computerTargetChoice(f.s, c);
        moved = f.s.obj(c).target != 9;
    }
    EXPECT_TRUE(moved);
}

TEST(ComputerTargetChoice, AnswerToAnAttackOnTheClansPlanets) {
    Fixture f;
    const int attacker = placePlanet(f.s, 30, 1, 20000, 20000);
    const int enemy = placeCruiser(f.s, 200, 6, kind::Zerkovan, 50000, 50000);
    const int w = placeCruiser(f.s, 150, 4, kind::Gengar, 40000, 40000);
    const int c = placeCruiser(f.s, 151, 4, kind::Rhydon, 40000, 40000);
    // Without a record the warship keeps its target, whatever the draws.
    for (int round = 0; round < 100; ++round) {
        f.s.obj(w).target = enemy;
        computerTargetChoice(f.s, w);
        ASSERT_EQ(f.s.obj(w).target, enemy);
    }
    f.s.attackerRecord[4] = attacker;
    int answered = 0;
    for (int round = 0; round < 400; ++round) {
        f.s.obj(w).target = enemy;
        Rng peek = f.s.rng;
        const bool hit = peek.next31() % 10 == 4;
        computerTargetChoice(f.s, w);
        EXPECT_EQ(f.s.obj(w).target, hit ? attacker : enemy);
        answered += hit;
        f.s.obj(c).target = 9;
        computerTargetChoice(f.s, c);
        EXPECT_NE(f.s.obj(c).target, attacker) << "colonizers do not answer";
    }
    EXPECT_GT(answered, 10);
    EXPECT_LT(answered, 80);
}

// Through the tick: a planet gun of the player hits a computer planet; the
// record made by that tick's planet pass is read by the next tick's upkeep
// pass, and the clan's roaming warship turns on the gun's planet.
TEST(ComputerTargetChoice, AttackerRecordCarriedIntoTheNextTick) {
    TestGame g;
    GameState& s = g.s();
    clearWorld(s);
    const int gun = placePlanet(s, 20, 1, 20000, 20000);
    s.obj(gun).hasGun = 1;
    s.obj(gun).people = 1000;
    const int hit = placePlanet(s, 25, 3, 20300, 20300);
    s.obj(hit).people = 1000;
    // Clan 3 owns one planet, so g = 2: an odd index roams.
    const int far = placeCruiser(s, 201, 1, kind::Zerkovan, 50000, 50000);
    const int w = placeCruiser(s, 101, 3, kind::Zerkovan, 50500, 50500);
    s.obj(w).target = far;
    s.obj(far).maxSpeed = s.obj(w).maxSpeed = 0;
    int turnedAt = -1;
    for (int t = 0; t < 300 && turnedAt < 0 && s.tmrMainEnabled; ++t) {
        g.ticks(1);
        if (s.obj(w).target == gun) turnedAt = t;
    }
    ASSERT_GT(turnedAt, 0) << "the roaming warship answered the attack";
    EXPECT_EQ(s.obj(hit).owner, 3);
}

// The record names objects of the running game: a new galaxy or a loaded game
// starts without one, so no computer cruiser answers an attack of the old one.
TEST(ComputerTargetChoice, AttackerRecordDoesNotOutliveTheGame) {
    TestGame g;
    GameState& s = g.s();
    const std::string file = tempPath("record.gma");
    ASSERT_TRUE(saveTo(s, file));
    s.attackerRecord[3] = 120;
    Start(s);
    for (int c = 0; c <= 8; ++c) EXPECT_EQ(s.attackerRecord[c], 0) << "new galaxy, clan " << c;
    s.attackerRecord[5] = 130;
    ASSERT_TRUE(loadFrom(s, file));
    for (int c = 0; c <= 8; ++c) EXPECT_EQ(s.attackerRecord[c], 0) << "loaded game, clan " << c;
}
