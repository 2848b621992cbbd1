// Cruiser movement: the heading table, reach and braking distances, the fuel
// limit and charge, colonising and the standing order.
#include <cmath>
#include <limits>

#include "sim/heading.h"
#include "sim/passes.h"
#include "tests/sim/cruisers_fixture.h"

namespace {

struct HeadingCase {
    int ex, ey;
    int direction;
    int reversed;
};

TEST(CruisersHeading, TableOfMoves) {
    const HeadingCase cases[] = {
        {0, -10, 1, 1},     {0, 10, 9, 0},     {0, 0, 9, 0},       // vertical rows, on the spot
        {-10, 0, 13, 1},    {10, 0, 5, 0},                          // horizontal rows
        {100, 100, 7, 0},   {-100, -100, 15, 1},                    // diagonals
        {100, -100, 3, 0},  {-100, 100, 11, 1},
        {1, 1000, 9, 0},    {-1, 1000, 9, 1},                       // almost straight down
        {1, -1000, 1, 0},   {-1, -1000, 1, 1},                      // almost straight up
        {1000, 1, 5, 0},    {-1000, 1, 13, 1},                      // almost flat
        {100, 30, 6, 0},    {100, 80, 7, 0},   {100, 200, 8, 0},    // down-right, steeper and steeper
        {-100, -30, 14, 1}, {-100, -80, 15, 1}, {-100, -200, 16, 1},
        {100, -30, 4, 0},   {100, -200, 2, 0}, {-100, 30, 12, 1}, {-100, 200, 10, 1},
    };
    for (const auto& c : cases) {
        GameObject o{};
        o.x = 5000;
        o.y = 5000;
        o.destX = 5000 + c.ex;
        o.destY = 5000 + c.ey;
        computeHeading(o);
        SCOPED_TRACE(testing::Message() << "ex " << c.ex << " ey " << c.ey);
        EXPECT_EQ(o.direction, c.direction);
        EXPECT_EQ(o.headingReversed, c.reversed);
        // Single precision: the quotient of two floats, its arc tangent stored as a float.
        const float expected = c.ex == 0   ? static_cast<float>(M_PI / 2)
                               : c.ey == 0 ? 0.0f
                                           : static_cast<float>(std::atan(static_cast<float>(c.ey) / static_cast<float>(c.ex)));
        EXPECT_EQ(o.heading, expected);
    }
}

TEST(CruisersHeading, BoundsAtOddMultiplesOfPiOver16) {
    // Each bound belongs to the lower row: a <= bound falls below it.
    const double bounds[] = {-1.3744467859455345, -0.9817477042468103, -0.5890486225480862, -0.19634954084936207,
                             0.19634954084936207, 0.5890486225480862,  0.9817477042468103,  1.3744467859455345};
    const int rightBelow[] = {1, 2, 3, 4, 5, 6, 7, 8};
    for (int k = 0; k < 8; ++k) {
        const float b = static_cast<float>(bounds[k]);
        // The float nearest the bound lies on one side of the double; take a
        // float surely at or below it, and the next one above.
        const float below = static_cast<double>(b) <= bounds[k] ? b : std::nextafter(b, -10.0f);
        const float above = std::nextafter(below, 10.0f);
        ASSERT_GT(static_cast<double>(above), bounds[k]);
        SCOPED_TRACE(k);
        EXPECT_EQ(directionFromHeading(below, false), rightBelow[k]);
        EXPECT_EQ(directionFromHeading(above, false), rightBelow[k] + 1);
        // Leftwards the same slopes point the other way round.
        EXPECT_EQ(directionFromHeading(below, true), (rightBelow[k] + 7) % 16 + 1);
        EXPECT_EQ(directionFromHeading(above, true), (rightBelow[k] + 8) % 16 + 1);
    }
}

TEST(CruisersMotion, MovesRightBySpeedOnTheSameRow) {
    Arena a;
    const int i = a.mine(kind::Zerkovan, 5000, 5000);
    GameObject& c = a.o(i);
    c.orderX = c.destX = 9000;
    c.maxSpeed = c.speedLimit = 10;
    c.speed = 6;
    c.thrusting = 1;
    a.tick();
    EXPECT_EQ(c.heading, 0.0f);
    EXPECT_EQ(c.direction, 5);
    EXPECT_EQ(c.headingReversed, 0);
    EXPECT_EQ(c.speed, 7);
    EXPECT_EQ(c.x, 5007);
    EXPECT_EQ(c.y, 5000);
    // Upwards the step is subtracted.
    const int j = a.mine(kind::Zerkovan, 7000, 7000);
    a.o(j).orderY = 3000;
    a.o(j).speed = 5;
    a.o(j).thrusting = 1;
    a.tick();
    EXPECT_EQ(a.o(j).direction, 1);
    EXPECT_EQ(a.o(j).x, 7000);
    EXPECT_EQ(a.o(j).y, 7000 - 6);
}

// Reach Fact(speed) + 150 and braking distance max(Fact(speed), 20).
struct ReachCase {
    int speed;
    int enemyOffset;  // on both axes
    bool fires;
};

TEST(CruisersMotion, ReachAtSpeedZeroAndTen) {
    const ReachCase cases[] = {{0, 149, true}, {0, 150, false}, {10, 204, true}, {10, 205, false}};
    Arena a;
    for (const auto& c : cases) {
        a.reset();
        const int i = a.mine(kind::Zerkovan, 5000, 5000);
        const int e = a.dummy(2, kind::Zerkovan, 5000 + c.enemyOffset, 5000 + c.enemyOffset);
        a.order(i, e);
        a.o(i).maxSpeed = a.o(i).speedLimit = 10;
        a.o(i).speed = c.speed;
        a.o(i).thrusting = c.speed > 0;  // keeps its speed into the manoeuvre
        a.o(i).attack = 3;
        a.tick();
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " offset " << c.enemyOffset);
        EXPECT_EQ(a.o(i).firing, c.fires ? 1 : 0);
        EXPECT_EQ(a.o(i).thrusting, c.fires ? 0 : 1);
        EXPECT_EQ(a.o(e).damageTaken, c.fires ? 3 : 0);
        EXPECT_EQ(a.o(e).lastAttacker, c.fires ? i : 0);
    }
}

TEST(CruisersMotion, BrakingDistanceAtSpeedZeroAndTen) {
    const ReachCase cases[] = {{0, 20, false}, {0, 21, true}, {10, 55, false}, {10, 56, true}};
    Arena a;
    for (const auto& c : cases) {
        a.reset();
        const int i = a.mine(kind::Zerkovan, 5000, 5000);
        a.o(i).orderX = 5000 + c.enemyOffset;  // a point, on one axis only
        a.o(i).maxSpeed = a.o(i).speedLimit = 12;
        a.o(i).speed = c.speed;
        a.o(i).thrusting = c.speed > 0;
        a.tick();
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " distance " << c.enemyOffset);
        EXPECT_EQ(a.o(i).thrusting, c.fires ? 1 : 0);
        EXPECT_EQ(a.o(i).speed, c.fires ? c.speed + 1 : c.speed);
    }
}

TEST(CruisersMotion, ComesToRestNearItsDestination) {
    Arena a;
    const int i = a.mine(kind::Zerkovan, 5000, 5000);
    a.o(i).orderX = 6000;
    a.o(i).orderY = 5600;
    a.o(i).maxSpeed = a.o(i).speedLimit = 15;
    a.tick(300);
    EXPECT_EQ(a.o(i).speed, 0);
    EXPECT_LE(std::abs(a.o(i).x - 6000), 20);
    EXPECT_LE(std::abs(a.o(i).y - 5600), 20);
}

TEST(CruisersMotion, FuelLimitsSpeed) {
    struct { int fuel, speedAfter, moved; } cases[] = {{3, 3, 3}, {0, 0, 0}, {-50, 0, 0}};
    Arena a;
    for (const auto& c : cases) {
        a.reset();
        const int i = a.mine(kind::Zerkovan, 5000, 5000);
        a.o(i).orderX = 9000;
        a.o(i).maxSpeed = a.o(i).speedLimit = 10;
        a.o(i).speed = 8;
        a.o(i).thrusting = 1;
        a.s.clanFuel[1] = c.fuel;
        a.tick();
        SCOPED_TRACE(c.fuel);
        EXPECT_EQ(a.o(i).speed, c.speedAfter);
        EXPECT_EQ(a.o(i).x, 5000 + c.moved);
        // It still turns toward its destination.
        EXPECT_EQ(a.o(i).direction, 5);
    }
}

TEST(CruisersMotion, FlightFuelChargedPer80Units) {
    Arena a;
    // Two cruisers flying 50 a tick: 100 units cost 1 fuel and carry 20.
    for (int k = 0; k < 2; ++k) {
        const int i = a.mine(kind::Zerkovan, 5000, 5000 + 1000 * k);
        a.o(i).orderX = 40000;
        a.o(i).maxSpeed = a.o(i).speedLimit = a.o(i).speed = 50;
        a.o(i).thrusting = 1;
    }
    a.tick();
    EXPECT_EQ(a.s.clanFuel[1], 7999);
    EXPECT_EQ(a.s.clanFuelBurn[1], 20);
    a.tick();  // 20 + 100: one more, 40 carried
    EXPECT_EQ(a.s.clanFuel[1], 7998);
    EXPECT_EQ(a.s.clanFuelBurn[1], 40);
    // Exactly 80 is not yet charged.
    a.s.clanFuelBurn[2] = 80;
    a.s.clanFuel[2] = 100;
    chargeFlightFuel(a.s);
    EXPECT_EQ(a.s.clanFuel[2], 100);
    EXPECT_EQ(a.s.clanFuelBurn[2], 80);
}

TEST(CruisersMotion, ClanCapsOnFuelAndIron) {
    Arena a;
    a.s.clanPlanets[3] = 2;
    a.s.clanFuel[3] = 100000;
    a.s.clanIron[3] = 30000;
    a.s.clanFuel[4] = 8001;
    applyClanCaps(a.s);
    EXPECT_EQ(a.s.clanFuel[3], 88000);
    EXPECT_EQ(a.s.clanIron[3], 25000);
    EXPECT_EQ(a.s.clanFuel[4], 8000);
}

TEST(CruisersMotion, ColonizerTakesANeutralPlanetAndKeepsItsBuildings) {
    Arena a;
    const int p = placePlanet(a.s, 5, NeutralOwner, 5100, 5100);
    a.o(p).people = 10;
    a.o(p).hasGun = 1;
    a.o(p).factoryLevel = 2;
    a.o(p).forceField = 700;
    a.o(p).damageTaken = 40;
    a.o(p).repeatBuild = kind::Zerkovan;
    const int c = a.mine(kind::Rhydon, 5000, 5000, 120);
    a.o(c).target = p;
    a.o(c).selected = 1;
    a.s.groupMembers[3][c] = 1;
    ASSERT_EQ(a.s.highestObject, 120);
    a.tick();
    EXPECT_EQ(a.o(c).alive, 0);
    EXPECT_EQ(a.o(c).kind, kind::Rhydon);  // freed at once, no wreck
    EXPECT_EQ(a.o(c).selected, 0);
    EXPECT_EQ(a.s.groupMembers[3][c], 0);
    EXPECT_EQ(a.s.highestObject, 119);
    EXPECT_EQ(a.o(p).owner, PlayerClan);
    EXPECT_EQ(a.o(p).people, 210);
    EXPECT_EQ(a.o(p).hasGun, 1);
    EXPECT_EQ(a.o(p).factoryLevel, 2);
    EXPECT_EQ(a.o(p).forceField, 700);
    EXPECT_EQ(a.o(p).repeatBuild, 0);
    EXPECT_EQ(a.s.focusObject, 0);
    EXPECT_EQ(a.s.score, 0);
    EXPECT_EQ(a.s.messageText, "");
}

TEST(CruisersMotion, ColonizerEscortsItsOwnPlanet) {
    Arena a;
    const int p = placePlanet(a.s, 5, PlayerClan, 5100, 5100);
    const int c = a.mine(kind::Rhydon, 5000, 5000);
    a.o(c).target = p;
    a.tick(3);
    EXPECT_EQ(a.o(c).alive, 1);
    EXPECT_EQ(a.o(p).owner, PlayerClan);
    EXPECT_EQ(a.o(c).destX, 5100);
}

TEST(CruisersMotion, GroupSpeedLimitUntilTheOrderPoint) {
    Arena a;
    const int i = a.mine(kind::Zerkovan, 5000, 5000);
    a.o(i).orderX = 5400;
    a.o(i).maxSpeed = 12;
    a.o(i).speedLimit = 4;
    a.o(i).thrusting = 1;
    a.tick(10);
    EXPECT_EQ(a.o(i).speed, 4);
    a.tick(200);
    EXPECT_EQ(a.o(i).thrusting, 0);
    EXPECT_EQ(a.o(i).speedLimit, 12);
}

}  // namespace

namespace {

TEST(CruisersMotion, NegativeGroupSpeedKeepsTheGroupStill) {
    // A group led by a cruiser whose top speed boxes have pushed below 0: the
    // cap holds every member still instead of flying it backwards.
    Arena a;
    const int i = a.mine(kind::Zerkovan, 5000, 5000);
    a.o(i).orderX = a.o(i).destX = 9000;
    a.o(i).maxSpeed = 8;
    a.o(i).speedLimit = -3;
    a.o(i).thrusting = 1;
    a.tick();
    EXPECT_EQ(a.o(i).thrusting, 1);
    EXPECT_EQ(a.o(i).speed, 0);
    EXPECT_EQ(a.o(i).x, 5000);
    EXPECT_EQ(a.s.clanFuelBurn[1], 0);
    EXPECT_EQ(a.s.clanFuel[1], 8000);
}

TEST(CruisersMotion, StepsOfExtremeSpeedsStayInTheIntegerRange) {
    // Top speed and fuel at the top of the range (a loaded file): the step
    // saturates at the 32-bit limits, and the next upkeep clamps the position.
    struct { int destX; int32_t xAfter; } cases[] = {
        {60000, std::numeric_limits<int32_t>::max()},
        {2000, static_cast<int32_t>(5000 - int64_t{std::numeric_limits<int32_t>::max()})},
    };
    Arena a;
    for (const auto& c : cases) {
        a.reset();
        const int i = a.mine(kind::Zerkovan, 5000, 5000);
        a.o(i).orderX = a.o(i).destX = c.destX;
        a.o(i).maxSpeed = a.o(i).speedLimit = a.o(i).speed = std::numeric_limits<int32_t>::max();
        a.o(i).thrusting = 1;
        a.s.clanFuel[1] = std::numeric_limits<int32_t>::max();
        a.tick();
        SCOPED_TRACE(c.destX);
        EXPECT_EQ(a.o(i).speed, std::numeric_limits<int32_t>::max());
        EXPECT_EQ(a.o(i).x, c.xAfter);
        EXPECT_EQ(a.o(i).y, 5000);
        a.tick();  // the flight charge has emptied the tank: it stays on the edge
        EXPECT_EQ(a.o(i).x, c.destX > 5000 ? 64530 - a.s.screenWidth : 1000);
    }
}

}  // namespace
