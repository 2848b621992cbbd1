// Long runs of a new galaxy with the player idle: the computer clans colonise,
// build, fight and lose planets, and the object table stays consistent
// throughout (the sanitizers watch every tick). Played on the smallest
// screen, where a tick draws a quarter of what it draws at 1024 x 768, so
// that the runs stay whole and still take well under a minute.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "tests/support/test_game.h"

namespace {

bool validRef(int32_t j) { return j >= 0 && j < MaxObjects; }

// Every object index and position in range, nothing alive above highestObject.
void checkTable(const GameState& s, int tick) {
    ASSERT_GE(s.highestObject, 0) << "tick " << tick;
    ASSERT_LE(s.highestObject, HighestObjectCap) << "tick " << tick;
    for (int i = 1; i < MaxObjects; ++i) {
        const GameObject& o = s.obj(i);
        if (!o.alive) continue;
        ASSERT_LE(i, s.highestObject) << "object " << i << " alive beyond highestObject, tick " << tick;
        ASSERT_TRUE(o.x >= 0 && o.x < 65536 && o.y >= 0 && o.y < 65536) << "object " << i << ", tick " << tick;
        ASSERT_TRUE(validRef(o.target) && validRef(o.orderTarget) && validRef(o.lastAttacker))
            << "object " << i << ", tick " << tick;
        ASSERT_TRUE(o.guardPlanet >= -1 && o.guardPlanet <= PlanetCount) << "object " << i << ", tick " << tick;
        ASSERT_TRUE(o.owner >= 1 && o.owner <= 9) << "object " << i << ", tick " << tick;
        if (i <= PlanetCount)
            ASSERT_TRUE(o.kind == kind::Planet || o.kind == kind::Wreck) << "planet " << i << ", tick " << tick;
        else
            ASSERT_TRUE(isCruiserKind(o.kind) || o.kind == kind::Wreck) << "object " << i << ", tick " << tick;
    }
    for (int c = 1; c <= 8; ++c) ASSERT_LE(s.clanPlanets[c], PlanetCount);
}

struct RunStats {
    int taken = 0;               // planets that passed to a computer clan
    int lost = 0;                // planets a computer clan lost (destroyed or taken)
    int built = 0;               // cruiser slots that came alive (only production makes objects)
    int destroyed = 0;           // objects that became wrecks
    int mostComputerPlanets = 0; // largest number of planets the computer clans held at once
    int games = 1;
};

bool computerClan(int owner) { return owner >= 2 && owner <= 8; }

// Runs the galaxy tick by tick, setting up the next one after victory or
// defeat as the start timer does. headStart (> 0) is the tick after which the
// computer clans get a full treasury and a populous home planet.
RunStats runGalaxy(TestGame& g, int ticks, int headStart = 0) {
    GameState& s = g.s();
    RunStats r;
    std::vector<uint8_t> wasAlive(MaxObjects), wasKind(MaxObjects);
    std::vector<int32_t> planetOwner(PlanetCount + 1);
    auto snapshot = [&] {
        for (int i = 1; i < MaxObjects; ++i) {
            wasAlive[i] = s.obj(i).alive;
            wasKind[i] = s.obj(i).kind;
        }
        for (int i = 1; i <= PlanetCount; ++i) planetOwner[i] = s.obj(i).owner;
    };
    snapshot();
    for (int tick = 1; tick <= ticks; ++tick) {
        if (!s.tmrMainEnabled) {
            EXPECT_TRUE(s.tmrStartEnabled);
            g.window->onStartTimer();
            ++r.games;
            snapshot();
        }
        if (tick == headStart) {
            for (int c = 2; c <= 8; ++c) {
                s.clanFuel[c] = 48000;
                s.obj(c).people = 3000;
            }
        }
        g.ticks(1);
        for (int i = FirstCruiser; i <= s.highestObject; ++i) {
            const GameObject& o = s.obj(i);
            if (o.alive && !wasAlive[i]) ++r.built;
            if (o.alive && o.kind == kind::Wreck && wasAlive[i] && wasKind[i] != kind::Wreck) ++r.destroyed;
        }
        int computerPlanets = 0;
        for (int i = 1; i <= PlanetCount; ++i) {
            const GameObject& p = s.obj(i);
            if (p.kind == kind::Wreck && wasKind[i] != kind::Wreck) ++r.destroyed;
            const int before = planetOwner[i];
            if (before != p.owner && computerClan(p.owner)) ++r.taken;
            if (computerClan(before) && p.owner != before) ++r.lost;
            computerPlanets += computerClan(p.owner) && p.kind == kind::Planet;
        }
        if (computerPlanets > r.mostComputerPlanets) r.mostComputerPlanets = computerPlanets;
        snapshot();
        if (tick % 50 == 0) {
            checkTable(s, tick);
            if (testing::Test::HasFatalFailure()) return r;
        }
    }
    std::printf("%d ticks: %d planets taken, %d lost, %d cruisers built, %d objects destroyed, "
                "at most %d computer planets, %d games\n",
                ticks, r.taken, r.lost, r.built, r.destroyed, r.mostComputerPlanets, r.games);
    return r;
}

}  // namespace

// As the game starts: each computer clan takes its home planet and spends its
// fuel on Zerkovan-51s that roam and guard; the idle player's cruisers and
// planet are fought over.
TEST(LongRun, NewGalaxyTwentyThousandTicks) {
    TestGame g(20240611, 320, 240);
    const RunStats r = runGalaxy(g, 20000);
    if (HasFatalFailure()) return;
    EXPECT_GE(r.mostComputerPlanets, 7) << "every computer clan holds its home planet";
    EXPECT_GT(r.built, 100) << "the computer clans build cruisers";
    EXPECT_GT(r.destroyed, 50) << "objects are destroyed in fights";
}

// With a full treasury the clans buy Rhydon plants, colonise the galaxy and
// take and destroy each other's planets.
TEST(LongRun, RichClansColoniseFightAndLosePlanets) {
    TestGame g(20240611, 320, 240);
    const RunStats r = runGalaxy(g, 10000, 200);
    if (HasFatalFailure()) return;
    EXPECT_GT(r.mostComputerPlanets, 14) << "the computer clans colonise beyond their home planets";
    EXPECT_GT(r.lost, 3) << "computer clans lose planets";
    EXPECT_GT(r.built, 300);
    EXPECT_GT(r.destroyed, 100);
}
