// The computer clans' building program: the sixteen purchases in order, the
// fuel reserve, the iron rows and the prices.
#include <gtest/gtest.h>

#include "sim/sector_index.h"

#include "sim/passes.h"
#include "sim/planet_steps.h"
#include "tests/support/scenario.h"
#include "tests/support/test_game.h"

namespace {

// One game per test process; every situation starts from an emptied galaxy.
GameState& emptiedGalaxy() {
    // Built on the first call and cleared on every call, so all fixtures in a test share one
    // state, and creating a second empties the galaxy under the first.
    static TestGame game;
    clearWorld(game.s());
    return game.s();
}

struct Fixture {
    GameState& s = emptiedGalaxy();
    GameObject* p;
    explicit Fixture(uint64_t seed = 1) {
        s.rng.seed(seed);
        p = &s.obj(placePlanet(s, 10, 3, 20000, 20000));
    }
};

}  // namespace

// 500 people, no buildings, no iron, 30000 fuel above the reserve.
TEST(ComputerBuilding, ThirtyThousandAboveReserveBuysTheListedSet) {
    bool seen[2] = {false, false};
    // Tries seeds 1 to 39 and stops once the gun has been both bought and skipped; the check after
    // the loop fails if one outcome never came up.
    for (uint64_t seed = 1; seed < 40 && !(seen[0] && seen[1]); ++seed) {
        Fixture f(seed);
        GameObject& p = *f.p;
        p.people = 500;
        f.s.clanFuelReserve[3] = 600;
        f.s.clanFuel[3] = 30600;
        // A copy of the generator predicts the gun's draw without using it up. This holds only
        // while that draw is the first one the building program takes: an odd number buys the gun,
        // an even one skips it.
        Rng peek = f.s.rng;
        const bool gun = peek.next31() % 2 == 1;
        seen[gun] = true;
        computerBuildingProgram(f.s, 10);
        EXPECT_EQ(p.hasGun, gun ? 1 : 0);
        EXPECT_EQ(p.hasZerkovanPlant, 1);
        EXPECT_EQ(p.hasCloysterPlant, 1);
        EXPECT_EQ(p.hasShield, 1);
        EXPECT_EQ(p.hasSuperShield, 1);
        EXPECT_EQ(p.mineLevel, 2);
        EXPECT_EQ(p.factoryLevel, 1);
        EXPECT_EQ(p.hasRhydonPlant, 0);
        EXPECT_EQ(p.hasMoltresPlant, 0);
        EXPECT_EQ(p.hasLab, 0);
        // 5000 + 5000 + 2400 + 4800 + 2000 + 5000 + 2000, and 2000 for a gun.
        EXPECT_EQ(f.s.clanFuel[3], 30600 - 26200 - (gun ? 2000 : 0));
        EXPECT_EQ(p.people, 500 - 50 - 50 - 10 - 10 - 20 - (gun ? 5 : 0));
    }
    EXPECT_TRUE(seen[0] && seen[1]) << "both outcomes of the gun's draw";
}

// The rows probe the edge of fuel minus reserve: 14800 - 10000 is exactly the 4800 for super
// shields, 14799 is one short and stays unspent, and 8399 - 6000 = 2399 pays for one item at 2000
// and leaves 399.
TEST(ComputerBuilding, ReserveAndPrices) {
    const struct {
        const char* name;
        int fuel, reserve, iron, people;
        uint8_t zerkovan, shield, gun;
        int mine, factory, fuelAfter;
    } cases[] = {
        {"negative fuel buys nothing", -1, 0, 5000, 500, 0, 0, 0, 0, 0, -1},
        {"very negative fuel, large reserve", -2000000000, 1350000, 5000, 500, 0, 0, 0, 0, 0, -2000000000},
        {"super shields at 4800", 10000 + 4800, 10000, 0, 10, 0, 1, 1, 3, 3, 10000},
        {"4799 above: no super shields", 10000 + 4799, 10000, 0, 10, 0, 1, 1, 3, 3, 14799},
        // Either the gun or mine level 1 (2000 each), never both.
        {"40 cruisers keep 6000 back", 6000 + 2399, 6000, 0, 100, 0, 0, 0, 0, 0, 6399},
    };
    for (const auto& c : cases) {
        Fixture f;
        GameObject& p = *f.p;
        p.people = c.people;
        p.hasZerkovanPlant = c.zerkovan;
        p.hasShield = c.shield;
        p.hasGun = c.gun;
        p.mineLevel = c.mine;
        p.factoryLevel = c.factory;
        f.s.clanFuel[3] = c.fuel;
        f.s.clanFuelReserve[3] = c.reserve;
        f.s.clanIron[3] = c.iron;
        computerBuildingProgram(f.s, 10);
        EXPECT_EQ(f.s.clanFuel[3], c.fuelAfter) << c.name;
    }
}

TEST(ComputerBuilding, ReserveDoesNotHoldBackCruisers) {
    Fixture f;
    GameObject& p = *f.p;
    p.people = 10;
    p.hasCloysterPlant = 1;
    f.s.clanFuelReserve[3] = 6000;  // 40 cruisers
    f.s.clanFuel[3] = 6100;
    // One call need not start a cruiser, so up to 2000 are made; stopping at the first start keeps
    // a second from being charged. The 1000 paid takes the clan from 6100 to 5100, below its
    // reserve.
    for (int tick = 0; tick < 2000 && p.buildKind == 0; ++tick) startConstruction(f.s, 10);
    EXPECT_EQ(p.buildKind, kind::Cloyster);
    EXPECT_EQ(f.s.clanFuel[3], 5100);
}

TEST(ComputerBuilding, IronRows) {
    const struct {
        const char* name;
        int fuel, iron;
        uint8_t moltres, lab;
        int ironAfter;
    } cases[] = {
        {"9000 above the reserve: no Moltres plant, the laboratory", 9000, 5000, 0, 1, 3000},
        {"Moltres plant, then the laboratory with the last 2000 iron", 15500, 4000, 1, 1, 0},
        {"iron exactly 2000: no Moltres plant (more than 2000 needed), the laboratory", 20000, 2000, 0, 1, 0},
        {"iron 1999: neither", 20000, 1999, 0, 0, 1999},
    };
    for (const auto& c : cases) {
        Fixture f;
        GameObject& p = *f.p;
        p.people = 1000;
        // These presets leave the Moltres plant and the laboratory as the purchases under test.
        // Each takes 2000 iron, so 4000 pays for both, while 5000 ends at 3000 when fuel rules out
        // the plant.
        p.hasZerkovanPlant = p.hasCloysterPlant = p.hasGun = p.hasShield = p.hasSuperShield = 1;
        p.hasRhydonPlant = 1;
        p.mineLevel = 5;
        p.factoryLevel = 3;
        f.s.clanFuel[3] = c.fuel;
        f.s.clanIron[3] = c.iron;
        computerBuildingProgram(f.s, 10);
        EXPECT_EQ(p.hasMoltresPlant, c.moltres) << c.name;
        EXPECT_EQ(p.hasLab, c.lab) << c.name;
        EXPECT_EQ(f.s.clanIron[3], c.ironAfter) << c.name;
    }
}

TEST(ComputerBuilding, RunsInThePlanetPassOnlyWhenIdleEveryTenthTick) {
    Fixture f;
    GameObject& p = *f.p;
    p.people = 500;
    // A gun at 2000 would leave 1000 of the 3000 fuel, too little for the shield at 2400, so it
    // counts as already bought.
    p.hasGun = 1;
    f.s.clanFuel[3] = 3000;
    // None of these counters may buy the shield, although the planet is idle and has the fuel; at
    // 19 below the same planet does.
    for (int tick : {8, 10, 20}) {
        f.s.tickCounter = tick;
        for (int c = 1; c <= 8; ++c) f.s.clanPlanets[c] = 0;
        SectorIndex index;
        PlanetPass(f.s, index);
    }
    EXPECT_EQ(p.hasShield, 0);
    p.buildKind = kind::Zerkovan;  // building: the program waits
    p.buildTotal = 1000;
    f.s.tickCounter = 9;
    SectorIndex index;
    PlanetPass(f.s, index);
    EXPECT_EQ(p.hasShield, 0);
    p.buildKind = 0;
    f.s.tickCounter = 19;
    PlanetPass(f.s, index);
    EXPECT_EQ(p.hasShield, 1);
    // The player's planets never run it.
    Fixture g;
    // Building g has emptied the galaxy that f and p refer to, so the computer planet's checks
    // must come first. The new planet was placed for clan 3 and passes to the player here.
    g.p->owner = 1;
    g.p->people = 500;
    g.s.tickCounter = 9;
    PlanetPass(g.s, index);
    EXPECT_EQ(g.p->hasShield, 0);
}
