// A long run of a new galaxy with the player idle: the computer clans take
// planets, build cruisers, fight and lose planets, and the object table stays
// consistent throughout.
#include <gtest/gtest.h>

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

}  // namespace

TEST(LongRun, ComputerClansColoniseBuildFightAndLosePlanets) {
    TestGame g(20240611);
    GameState& s = g.s();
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
    int colonised = 0, built = 0, destroyed = 0, planetsLost = 0, games = 1, mostComputerPlanets = 0;
    for (int tick = 1; tick <= 20000; ++tick) {
        if (!s.tmrMainEnabled) {
            // Victory or defeat: the start timer sets up the next galaxy.
            ASSERT_TRUE(s.tmrStartEnabled);
            g.window->onStartTimer();
            ++games;
            snapshot();
        }
        g.ticks(1);
        const int top = s.highestObject;
        for (int i = FirstCruiser; i <= top; ++i) {
            const GameObject& o = s.obj(i);
            if (o.alive && !wasAlive[i]) ++built;
            if (o.alive && o.kind == kind::Wreck && wasAlive[i] && wasKind[i] != kind::Wreck) ++destroyed;
        }
        for (int i = 1; i <= PlanetCount; ++i) {
            const GameObject& p = s.obj(i);
            if (p.kind == kind::Wreck && wasKind[i] != kind::Wreck) ++destroyed;
            const int before = planetOwner[i];
            if (before != p.owner && p.owner >= 2 && p.owner <= 8) ++colonised;
            if (before >= 2 && before <= 8 && p.owner != before) ++planetsLost;
        }
        int computerPlanets = 0;
        for (int c = 2; c <= 8; ++c) computerPlanets += s.clanPlanets[c];
        if (computerPlanets > mostComputerPlanets) mostComputerPlanets = computerPlanets;
        snapshot();
        if (tick % 50 == 0) {
            checkTable(s, tick);
            if (HasFatalFailure()) return;
        }
    }
    RecordProperty("colonised", colonised);
    RecordProperty("built", built);
    RecordProperty("destroyed", destroyed);
    RecordProperty("planetsLost", planetsLost);
    RecordProperty("games", games);
    EXPECT_GT(colonised, 7) << "the computer clans take planets beyond their home planets";
    EXPECT_GT(mostComputerPlanets, 7);
    EXPECT_GT(built, 20) << "the computer clans build cruisers";
    EXPECT_GT(destroyed, 10) << "objects are destroyed in fights";
    EXPECT_GT(planetsLost, 0) << "computer clans lose planets";
    std::printf("long run: %d planets taken, %d cruisers built, %d objects destroyed, %d planets lost, %d games, "
                "at most %d computer planets\n",
                colonised, built, destroyed, planetsLost, games, mostComputerPlanets);
}
