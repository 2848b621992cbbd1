// Orders kept and taken up by the passes: the guard patrol, engagement in a
// contested sector, retaliation, the order timer, sector marking and the rank.
#include <limits>

#include "sim/boxes.h"
#include "state/rank.h"
#include "tests/sim/cruisers_fixture.h"

namespace {

// The patrol area is a square: each axis of the destination is held within 400 of the planet
// separately, so a corner point may be about 566 away. The loop runs 60 ticks because the bound
// must hold throughout, not just for the first point.
TEST(CruisersOrders, GuardPatrolsAroundItsPlanet) {
    Arena a;
    const int p = placePlanet(a.s, 4, PlayerClan, 20000, 20000);
    const int g = a.mine(kind::Zerkovan, 20000, 20000);
    a.o(g).guarding = 1;
    a.o(g).guardPlanet = p;
    a.o(g).maxSpeed = 10;
    a.o(g).speedLimit = 3;
    a.o(g).target = 5;  // dropped every tick while not engaged
    for (int t = 0; t < 60; ++t) {
        a.tick();
        const GameObject& o = a.o(g);
        ASSERT_EQ(o.guarding, 1);
        ASSERT_EQ(o.target, 0);
        ASSERT_LE(std::abs(o.destX - 20000), 400);
        ASSERT_LE(std::abs(o.destY - 20000), 400);
    }
    EXPECT_EQ(a.o(g).speedLimit, 10);
    // A point is kept while the guard flies toward it and stays near it.
    GameObject& o = a.o(g);
    o.thrusting = 1;
    o.destX = o.x + 200;
    o.destY = o.y;
    // The reference o follows the live object, so the point has to be copied before the tick can
    // overwrite it.
    const int32_t keptX = o.destX;
    a.tick();
    EXPECT_EQ(o.thrusting, 1);
    EXPECT_EQ(o.destX, keptX);
}

// The starting point, 20600, lies outside the patrol square of 19600 to 20400. A guard that merely
// kept it would fail the final bound, so passing means the point was replaced.
TEST(CruisersOrders, GuardStrayedFarDrawsANewPoint) {
    Arena a;
    const int p = placePlanet(a.s, 4, PlayerClan, 20000, 20000);
    const int g = a.mine(kind::Zerkovan, 20000, 20000);
    a.o(g).guarding = 1;
    a.o(g).guardPlanet = p;
    a.o(g).thrusting = 1;
    a.o(g).destX = 20000 + 600;  // still 400 or more from its point after a step
    a.o(g).destY = 20000;
    a.o(g).x = 20000;
    a.tick();
    EXPECT_LE(std::abs(a.o(g).destX - 20000), 400);
}

TEST(CruisersOrders, EngagesTheFirstEnemyWithin400InAContestedSector) {
    // With the cruiser at 10100, offset 399 puts the enemy at 9701 and offset 400 at 9700. Both
    // still mark sector 9, so only the distance differs between the first two rows.
    struct { int offset, orderTimer; bool hit; bool engages; } cases[] = {
        {399, 0, false, true},
        {400, 0, false, false},  // on both axes strictly within 400
        {300, 50, false, false}, // a fresh order overrides
        {300, 0, true, false},   // hit this tick: retaliation instead
    };
    Arena a;
    for (const auto& c : cases) {
        a.reset();
        const int w = a.mine(kind::Zerkovan, 10100, 10100);
        a.o(w).thrusting = c.orderTimer > 0;  // keeps the timer above 40
        a.o(w).orderTimer = c.orderTimer;
        const int e = a.dummy(3, kind::Zerkovan, 10100 - c.offset, 10100 - c.offset);
        if (c.hit) {
            const int shooter = a.dummy(4, kind::Zerkovan, 10150, 10150);
            a.o(shooter).target = w;
            // A speed limit of zero holds the shooter in place. It too stands within 400, yet
            // being hit must still leave engaged at 0.
            a.o(shooter).maxSpeed = 0;
            a.o(shooter).attack = 1;
        }
        a.tick();
        SCOPED_TRACE(testing::Message() << c.offset << " " << c.orderTimer << " " << c.hit);
        // Engagement needs a contested sector, so this is settled first; otherwise the rows
        // expecting no engagement could pass for the wrong reason.
        ASSERT_EQ(a.s.sectorOwner[sectorIndexOf(10100)][sectorIndexOf(10100)], 9);
        EXPECT_EQ(a.o(w).engaged, c.engages ? 1 : 0);
        if (c.engages) {
            EXPECT_EQ(a.o(w).target, e);
        }
    }
}

TEST(CruisersOrders, EngagedGuardKeepsItsTarget) {
    Arena a;
    const int p = placePlanet(a.s, 4, PlayerClan, 10000, 10000);
    const int g = a.mine(kind::Zerkovan, 10100, 10100);
    a.o(g).guarding = 1;
    a.o(g).guardPlanet = p;
    const int e = a.dummy(3, kind::Zerkovan, 10300, 10300);
    // The second tick matters: a guard that is not engaged loses its target every tick, so the
    // target must outlive the tick that set it.
    a.tick(2);
    EXPECT_EQ(a.o(g).engaged, 1);
    EXPECT_EQ(a.o(g).target, e);
    EXPECT_EQ(a.o(g).guarding, 1);
}

// The first tick records the hit of 2 in damageTaken and turns the target to the attacker; the
// force field is read only after the second.
TEST(CruisersOrders, RetaliatesAgainstWhoeverHitIt) {
    Arena a;
    const int w = a.mine(kind::Zerkovan, 5000, 5000);
    const int e = a.dummy(3, kind::Gengar, 5100, 5100);
    a.o(e).target = w;
    a.o(e).attack = 2;
    a.tick();
    EXPECT_EQ(a.o(w).damageTaken, 2);
    EXPECT_EQ(a.o(w).target, e);
    a.tick();
    EXPECT_EQ(a.o(w).forceField, 498);
    // A colonizer does not answer.
    const int c = a.mine(kind::Rhydon, 5000, 5100);
    a.o(e).target = c;
    a.tick(2);
    EXPECT_EQ(a.o(c).target, 0);
}

// Same positions and attacker as in the retaliation case, so the running order timer is what keeps
// the target at 0. The timer loses one a tick, 50 to 49.
TEST(CruisersOrders, FreshOrderSuppressesRetaliation) {
    Arena a;
    const int w = a.mine(kind::Zerkovan, 5000, 5000);
    a.o(w).orderX = 9000;
    a.o(w).orderTimer = 50;
    a.o(w).thrusting = 1;
    const int e = a.dummy(3, kind::Gengar, 5100, 5100);
    a.o(e).target = w;
    a.o(e).attack = 2;
    a.tick();
    EXPECT_EQ(a.o(w).orderTimer, 49);
    EXPECT_EQ(a.o(w).target, 0);
}

TEST(CruisersOrders, OrderTimerClearedWhenIdleBelow40) {
    Arena a;
    const int w = a.mine(kind::Zerkovan, 5000, 5000);
    a.o(w).orderTimer = 41;
    a.tick();  // not thrusting, but 40 is not below 40
    EXPECT_EQ(a.o(w).orderTimer, 40);
    // The countdown reaches 39, which is below 40 on an idle cruiser, so the timer drops straight
    // to 0.
    a.tick();
    EXPECT_EQ(a.o(w).orderTimer, 0);
}

// Sectors are 1024 wide and hold 0 for unmarked, a clan number for one clan's presence, or 9 once
// two clans mark the same one.
TEST(CruisersOrders, SectorMarkingAndContestedSectors) {
    Arena a;
    a.mine(kind::Zerkovan, 2500, 2500);
    a.dummy(2, kind::Zerkovan, 5000, 2500);
    a.tick();
    // 2500 +- 200 lies in sector 2 only; 5000 +- 200 spans 4 and 5.
    EXPECT_EQ(a.s.sectorOwner[2][2], 1);
    EXPECT_EQ(a.s.sectorOwner[4][2], 2);
    EXPECT_EQ(a.s.sectorOwner[5][2], 2);
    EXPECT_EQ(a.s.sectorOwner[3][2], 0);
    // Its reach of 2400 to 2800 by 2200 to 2600 also falls wholly in sector 2, 2.
    a.dummy(3, kind::Zerkovan, 2600, 2400);
    a.tick();
    EXPECT_EQ(a.s.sectorOwner[2][2], 9);
}

TEST(CruisersOrders, PositionsClampedIntoThePlayingField) {
    Arena a;
    // Each axis breaks a different limit, x the lower and y the upper, so one tick covers both
    // sides.
    const int w = a.mine(kind::Zerkovan, -70000, 90000);
    a.o(w).orderX = a.o(w).orderY = 5000;
    a.tick();
    EXPECT_GE(a.o(w).x, 1000);
    EXPECT_LE(a.o(w).y, 64530 - 768);
}

TEST(CruisersOrders, RankFromTheFightingValues) {
    // The expected ranks equal the root of the product's magnitude divided by 69, rounded down:
    // 154 / 69 gives 2. The product wraps at 32 bits first, and the lowest value's magnitude,
    // 2^31, needs a wider type: its root 46340 gives 671.
    struct { int kindCode, mff, attack, maxSpeed, rank; } cases[] = {
        {kind::Zerkovan, 400, 4, 15, 2},      // sqrt(24000) = 154
        {kind::Zerkovan, 68, 69, 1, 0},       // 4692: just under 69 squared
        {kind::Gengar, 69, 69, 1, 1},
        {kind::Moltres, 483, 483, 1, 7},      // beyond "Marshal"
        {kind::Zerkovan, -400, 4, 15, 2},     // the magnitude counts
        {kind::Zerkovan, 65536, 32768, 1, 671},        // 2^31 wraps to the lowest value
        {kind::Zerkovan, 100000, 100000, 1, 544},      // 10^10 wraps to 1410065408
        {kind::Cloyster, 400, 4, 15, -1},     // no rank
    };
    for (const auto& c : cases) {
        GameObject o{};
        o.kind = static_cast<uint8_t>(c.kindCode);
        o.maxForceField = c.mff;
        o.attack = c.attack;
        o.maxSpeed = c.maxSpeed;
        SCOPED_TRACE(c.mff);
        EXPECT_EQ(rankIndex(o), c.rank);
    }
}

}  // namespace
