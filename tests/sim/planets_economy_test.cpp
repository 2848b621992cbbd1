// Planet economy: fuel income with its single-precision rounding, iron,
// population growth, regeneration and the clans' planet lists.
#include <gtest/gtest.h>

#include "sim/sector_index.h"

#include "sim/passes.h"
#include "tests/support/scenario.h"
#include "tests/support/test_game.h"

namespace {

// The planet pass as the tick runs it, at a chosen tickCounter.
void planetPassAt(GameState& s, int tick) {
    // The periodic steps depend on tickCounter, so passing the same value again repeats them:
    // tests can run twenty income steps at tick 30 with no ticks between.
    s.tickCounter = tick;
    // Planet counts must start from zero before a pass: the list test runs two passes and still
    // expects 2 planets for clan 3, not 4.
    for (int c = 1; c <= 8; ++c) s.clanPlanets[c] = 0;
    SectorIndex index;
    PlanetPass(s, index);
}

// One planet of clan 2. The last field is the clan's fuel stock after the step, not the income, so
// a row starting at -5 that earns 191.25 expects 186.
struct IncomeCase {
    int people, richness, mine, lab, startFuel, expected;
};

}  // namespace

TEST(PlanetIncome, FuelPerIncomeStep) {
    const IncomeCase cases[] = {
        {10000, 50, 0, 0, 0, 191},      // 191.25 truncated
        {10000, 50, 5, 0, 0, 1912},     // 1912.5
        {10000, 50, 1, 0, 0, 286},      // 286.875
        {10000, 50, 0, 1, 0, 171},      // laboratory: 20 less
        {0, 50, 0, 1, 0, -20},          // a laboratory with nobody costs fuel
        {0, 50, 3, 0, 0, 0},
        {10000, 50, 0, 0, -5, 186},     // truncated together with the stock: -5 + 191.25
        {10000, 50, 0, 1, -200, -28},   // -200 + 171.25 = -28.75 toward zero
        {27919, 88, 5, 0, 0, 4351},     // 4350.99993 in double, 4351 in single precision
        {121637, 67, 4, 0, 0, 2393},
    };
    TestGame g;
    GameState& s = g.s();
    for (const IncomeCase& c : cases) {
        clearWorld(s);
        GameObject& p = s.obj(placePlanet(s, 10, 2, 20000, 20000));
        p.people = c.people;
        p.fuelRichness = c.richness;
        p.mineLevel = c.mine;
        p.hasLab = static_cast<uint8_t>(c.lab);
        // A negative stock shows where the truncation happens. With -200 and an income of 171.25
        // the sum -28.75 becomes -28, while truncating the income first would give 171 and a stock
        // of -29.
        s.clanFuel[2] = c.startFuel;
        planetPassAt(s, 30);
        EXPECT_EQ(s.clanFuel[2], c.expected) << c.people << " people, richness " << c.richness << ", mine "
                                             << c.mine << ", lab " << c.lab;
        // No income outside the 40-tick period.
        s.clanFuel[2] = c.startFuel;
        planetPassAt(s, 31);
        EXPECT_EQ(s.clanFuel[2], c.startFuel);
    }
}

TEST(PlanetIncome, IronOnlyWithAMine) {
    TestGame g;
    GameState& s = g.s();
    clearWorld(s);
    GameObject& p = s.obj(placePlanet(s, 10, 1, 20000, 20000));
    p.ironRichness = 100;
    p.people = 1000;
    for (int round = 0; round < 20; ++round) planetPassAt(s, 30);
    EXPECT_EQ(s.clanIron[1], 0) << "no mine, no iron";
    p.mineLevel = 1;
    int64_t before = s.clanIron[1];
    bool grew = false;
    for (int round = 0; round < 20; ++round) {
        planetPassAt(s, 30);
        // A draw may be 0, so a single round may leave the stock unchanged. Growth is therefore
        // required only once over the twenty rounds, through the flag below.
        EXPECT_GE(s.clanIron[1], before);
        EXPECT_LE(s.clanIron[1], before + 99) << "one draw of random(ironRichness)";
        grew = grew || s.clanIron[1] > before;
        before = s.clanIron[1];
    }
    EXPECT_TRUE(grew);
}

TEST(PlanetGrowth, FactorFromFertility) {
    TestGame g;
    GameState& s = g.s();
    clearWorld(s);
    GameObject& low = s.obj(placePlanet(s, 10, 1, 20000, 20000));
    GameObject& rich = s.obj(placePlanet(s, 11, 1, 30000, 30000));
    low.fertility = 4;  // below 5: the factor is exactly 101
    rich.fertility = 100;
    low.people = rich.people = 10000;
    bool richAbove101 = false;
    // More steps or a larger starting population could break the lower bounds below, because
    // growth stops once a planet has 990000 people.
    for (int step = 0; step < 30; ++step) {
        const int32_t l = low.people, r = rich.people;
        planetPassAt(s, 150);
        // The bounds leave room for an extra 0 to 9 people on top of the factor: 10000 people
        // become 10100 to 10109.
        EXPECT_GE(low.people, l * 101 / 100);
        EXPECT_LE(low.people, l * 101 / 100 + 9);
        EXPECT_GE(rich.people, r * 101 / 100);
        EXPECT_LE(rich.people, static_cast<int32_t>(int64_t(r) * 120 / 100 + 9));
        // Factor 101 cannot explain a result above this limit: from 10000 people it gives at most
        // 10109, while 102 gives at least 10200. One such step is enough, since a step may also
        // draw a low factor.
        richAbove101 = richAbove101 || rich.people > r * 101 / 100 + 9;
    }
    EXPECT_TRUE(richAbove101);
    // Only on the 300-tick period, and not from 990000 people on.
    const int32_t l = low.people;
    planetPassAt(s, 151);
    EXPECT_EQ(low.people, l);
    low.people = 990000;
    planetPassAt(s, 150);
    EXPECT_EQ(low.people, 990000);
    // The product people x factor is 32-bit arithmetic: a saved population far
    // below zero wraps before the division by 100.
    low.people = -2000000000;  // x 101 wraps to -136537088
    planetPassAt(s, 150);
    // -136537088 / 100 truncates toward zero to -1365370, and the extra 0 to 9 raises that to at
    // most -1365361. A 64-bit product would give about -2020000000 instead.
    EXPECT_GE(low.people, -1365370);
    EXPECT_LE(low.people, -1365361);
}

TEST(PlanetPass, RegenerationAndPlanetLists) {
    TestGame g;
    GameState& s = g.s();
    clearWorld(s);
    // The slots are filled out of order on purpose: clan 3's list must come out by object index, 3
    // before 7, and not in order of placement.
    placePlanet(s, 7, 3, 20000, 20000);
    placePlanet(s, 3, 3, 30000, 20000);
    placePlanet(s, 12, 1, 40000, 20000);
    placePlanet(s, 5, NeutralOwner, 50000, 20000);
    s.obj(7).forceField = 100;
    s.obj(5).forceField = 100;
    planetPassAt(s, 2);
    EXPECT_EQ(s.obj(7).forceField, 101);
    EXPECT_EQ(s.obj(5).forceField, 100) << "a neutral planet runs none of the owned planet's steps";
    // Regeneration does not run at tick 3, so the field stays at 101. The counts and lists checked
    // below are those of this second pass, which writes the lists again from entry 0.
    planetPassAt(s, 3);
    EXPECT_EQ(s.obj(7).forceField, 101);
    EXPECT_EQ(s.clanPlanets[3], 2);
    EXPECT_EQ(s.clanPlanetList[3][0], 3);
    EXPECT_EQ(s.clanPlanetList[3][1], 7);
    EXPECT_EQ(s.clanPlanets[1], 1);
    EXPECT_EQ(s.clanPlanetList[1][0], 12);
}

TEST(PlanetPass, PlayerPlanetExploresFog) {
    TestGame g;
    GameState& s = g.s();
    clearWorld(s);
    for (auto& col : s.fog) col.fill(1);
    placePlanet(s, 4, 1, 6400, 6400);  // cell (100, 100)
    placePlanet(s, 5, 2, 32000, 32000);
    planetPassAt(s, 1);
    int cleared = 0;
    for (int x = 0; x < 1024; ++x)
        for (int y = 0; y < 1024; ++y) cleared += s.fog[x][y] == 0;
    // The cleared area is 10 by 10 cells, 95 to 104 on both axes, so it reaches five cells below
    // the planet's cell 100 but only four above. The total also proves that clan 2's planet
    // cleared nothing, since a second such square elsewhere would make it 200.
    EXPECT_EQ(cleared, 100);
    EXPECT_EQ(s.fog[95][95], 0);
    EXPECT_EQ(s.fog[104][104], 0);
    EXPECT_EQ(s.fog[94][100], 1);
    EXPECT_EQ(s.fog[105][100], 1);
}
