// Cruiser production: the start of construction with its draws, progress with
// the factory levels, the finished cruiser's fields, a full object table, and
// a destroyed planet coming back.
#include <gtest/gtest.h>

#include "sim/sector_index.h"

#include "sim/passes.h"
#include "sim/planet_steps.h"
#include "tests/support/scenario.h"
#include "tests/support/test_game.h"

namespace {

// The planet pass as the tick runs it; tickCounter 1 triggers no periodic event.
void planetPass(GameState& s, int tick = 1) {
    s.tickCounter = tick;
    for (int c = 1; c <= 8; ++c) s.clanPlanets[c] = 0;
    SectorIndex index;
    PlanetPass(s, index);
}

// The live cruisers of a kind, counted over the object table.
int countKind(const GameState& s, int k) {
    int n = 0;
    for (int i = FirstCruiser; i <= s.highestObject; ++i) n += s.obj(i).alive && s.obj(i).kind == k;
    return n;
}

// One game per test process; every situation starts from an emptied galaxy.
GameState& emptiedGalaxy() {
    static TestGame game;
    clearWorld(game.s());
    return game.s();
}

struct Fixture {
    GameState& s = emptiedGalaxy();
    GameObject& planet(int owner, int index = 10) { return s.obj(placePlanet(s, index, owner, 20000, 20000)); }
};

}  // namespace

TEST(PlanetProduction, RepeatOrderStartsTheNextZerkovanTheTickAfter) {
    Fixture f;
    GameObject& p = f.planet(1);
    p.hasZerkovanPlant = 1;
    p.people = 100;
    p.repeatBuild = kind::Zerkovan;
    f.s.clanFuel[1] = 1000;
    planetPass(f.s);
    EXPECT_EQ(p.buildKind, kind::Zerkovan);
    EXPECT_EQ(p.buildTotal, 200);
    EXPECT_EQ(p.buildProgress, 1) << "progress starts in the tick of the start";
    EXPECT_EQ(f.s.clanFuel[1], 800);
    EXPECT_EQ(p.people, 98);
    for (int t = 2; t <= 200; ++t) planetPass(f.s);
    EXPECT_EQ(p.buildProgress, 200);
    EXPECT_EQ(countKind(f.s, kind::Zerkovan), 0);
    planetPass(f.s);  // finished: the cruiser is created
    EXPECT_EQ(countKind(f.s, kind::Zerkovan), 1);
    EXPECT_EQ(p.buildKind, 0);
    EXPECT_EQ(p.repeatBuild, kind::Zerkovan) << "the repeat order stays";
    planetPass(f.s);  // the next one starts
    EXPECT_EQ(p.buildKind, kind::Zerkovan);
    EXPECT_EQ(f.s.clanFuel[1], 600);
}

TEST(PlanetProduction, FactoryLevelsSpeedUpConstruction) {
    const struct { int level, perTick; } cases[] = {{0, 1}, {1, 2}, {2, 3}, {3, 5}};
    for (const auto& c : cases) {
        Fixture f;
        GameObject& p = f.planet(1);
        p.hasRhydonPlant = 1;
        p.people = 400;
        p.factoryLevel = c.level;
        p.repeatBuild = kind::Rhydon;
        f.s.clanFuel[1] = 1500;
        planetPass(f.s);
        EXPECT_EQ(p.buildProgress, c.perTick) << "factory " << c.level;
    }
    // With factory 3 a Rhydon-48 needs 100 ticks of progress and appears in the tick after.
    Fixture f;
    GameObject& p = f.planet(1);
    p.hasRhydonPlant = 1;
    p.people = 400;
    p.factoryLevel = 3;
    p.repeatBuild = kind::Rhydon;
    f.s.clanFuel[1] = 1500;
    for (int t = 1; t <= 100; ++t) planetPass(f.s);
    EXPECT_EQ(p.buildProgress, 500);
    EXPECT_EQ(countKind(f.s, kind::Rhydon), 0);
    EXPECT_EQ(p.people, 200);
    EXPECT_EQ(f.s.clanFuel[1], 0);
    planetPass(f.s);
    ASSERT_EQ(countKind(f.s, kind::Rhydon), 1);
    const GameObject& c = f.s.obj(FirstCruiser);
    EXPECT_EQ(c.kind, kind::Rhydon);
    EXPECT_EQ(c.forceField, 500);
    EXPECT_EQ(c.maxSpeed, 8);
    EXPECT_EQ(p.buildKind, 0);
    EXPECT_EQ(p.buildProgress, 0);
}

TEST(PlanetProduction, FinishedCruiserFields) {
    Fixture f;
    GameObject& p = f.planet(1);
    p.buildKind = kind::Zerkovan;
    p.buildTotal = p.buildProgress = 200;
    p.attack = 2;
    p.maxSpeed = 12;
    // A stale record in the slot the cruiser will take.
    GameObject& old = f.s.obj(FirstCruiser);
    old.firing = old.selected = old.reserved5 = 1;
    old.damageTaken = old.lastAttacker = old.target = old.orderTarget = 77;
    old.engaged = 1;
    old.speed = 9;
    old.orderTimer = 37;
    f.s.groupMembers[0][FirstCruiser] = f.s.groupMembers[9][FirstCruiser] = 1;
    f.s.highestObject = 200;
    planetPass(f.s);
    const GameObject& c = f.s.obj(FirstCruiser);
    // At rest, with no order timer and in no selection group.
    EXPECT_EQ(c.speed, 0);
    EXPECT_EQ(c.orderTimer, 0);
    for (int g = 0; g < 10; ++g) EXPECT_EQ(f.s.groupMembers[g][FirstCruiser], 0) << "group " << g;
    EXPECT_EQ(c.alive, 1);
    EXPECT_EQ(c.kind, kind::Zerkovan);
    EXPECT_EQ(c.owner, 1);
    EXPECT_EQ(c.forceField, 200);
    EXPECT_EQ(c.maxForceField, 200);
    EXPECT_EQ(c.attack, 2);
    EXPECT_EQ(c.maxSpeed, 12);
    EXPECT_EQ(c.speedLimit, 12);
    EXPECT_EQ(c.direction, 7);
    EXPECT_EQ(c.thrusting, 1);
    EXPECT_EQ(c.firing + c.selected + c.reserved5 + c.engaged, 0);
    EXPECT_EQ(c.damageTaken, 0);
    EXPECT_EQ(c.lastAttacker, 0);
    EXPECT_EQ(c.target, 0);
    EXPECT_EQ(c.orderTarget, 0);
    EXPECT_EQ(c.x, 20000);
    EXPECT_EQ(c.y, 20000);
    // No rally point: the player's new cruiser guards its home planet.
    EXPECT_EQ(c.guarding, 1);
    EXPECT_EQ(c.guardPlanet, 10);
    EXPECT_EQ(c.destX, 20000);
    EXPECT_EQ(c.orderX, 20000);
    EXPECT_EQ(f.s.highestObject, 200);

    // With a rally point it flies there and does not guard.
    p.buildKind = kind::Zerkovan;
    p.buildTotal = p.buildProgress = 200;
    p.destX = 25000;
    p.destY = 26000;
    f.s.highestObject = FirstCruiser;
    planetPass(f.s);
    const GameObject& r = f.s.obj(FirstCruiser + 1);
    EXPECT_EQ(f.s.highestObject, FirstCruiser + 1);
    EXPECT_EQ(r.guarding, 0);
    EXPECT_EQ(r.destX, 25000);
    EXPECT_EQ(r.destY, 26000);
    EXPECT_EQ(r.orderX, 25000);
    EXPECT_EQ(r.orderY, 26000);
}

TEST(PlanetProduction, LaboratoryZerkovan) {
    Fixture f;
    GameObject& p = f.planet(1);
    p.hasZerkovanPlant = 1;
    p.hasLab = 1;
    p.people = 100;
    p.repeatBuild = kind::Zerkovan;
    f.s.clanFuel[1] = 200;
    for (int t = 0; t < 201; ++t) planetPass(f.s);
    ASSERT_EQ(countKind(f.s, kind::Zerkovan), 1);
    const GameObject& c = f.s.obj(FirstCruiser);
    EXPECT_EQ(c.attack, 3);
    EXPECT_EQ(c.forceField, 266);
    EXPECT_EQ(c.maxForceField, 266);
    EXPECT_EQ(c.maxSpeed, 20);
    EXPECT_EQ(c.speedLimit, 20);
}

TEST(PlanetProduction, ComputerCruiserFirstOrders) {
    Fixture f;
    GameObject& p = f.planet(4);
    p.destX = 30000;
    p.destY = 31000;
    for (int round = 0; round < 20; ++round) {
        p.buildKind = kind::Rhydon;
        p.buildTotal = p.buildProgress = 500;
        planetPass(f.s, 3);
        const GameObject& c = f.s.obj(f.s.highestObject);
        ASSERT_EQ(c.kind, kind::Rhydon);
        EXPECT_EQ(c.owner, 4);
        EXPECT_GE(c.destX, 2000);
        EXPECT_LE(c.destX, 61999);
        EXPECT_GE(c.destY, 2000);
        EXPECT_LE(c.destY, 61999);
        EXPECT_GE(c.target, 1);
        EXPECT_LE(c.target, 80);
        EXPECT_EQ(c.orderX, 30000);
        EXPECT_EQ(c.orderY, 31000);
        EXPECT_EQ(c.guarding, 0);
    }
    // A computer warship gets a random point but no target.
    p.buildKind = kind::Gengar;
    p.buildTotal = p.buildProgress = 500;
    planetPass(f.s, 3);
    const GameObject& w = f.s.obj(f.s.highestObject);
    EXPECT_EQ(w.kind, kind::Gengar);
    EXPECT_EQ(w.target, 0);
    EXPECT_FALSE(w.destX == 30000 && w.destY == 31000);
}

// The kinds are tested in the order Rhydon, Zerkovan, Gengar, Cloyster,
// Moltres, and each kind whose requirements hold makes its draw, on the
// player's planets too; the first that passes ends the tests.
TEST(PlanetProduction, DrawsMadeExactlyWhenRequirementsHold) {
    const struct {
        const char* name;
        int repeat;      // the player's repeat order
        int buildKind;   // already under construction
        int draws;       // draws expected in the start test
        int started;     // kind started (0 none)
    } cases[] = {
        {"repeat Gengar: Rhydon, Zerkovan, Gengar draw", kind::Gengar, 0, 3, kind::Gengar},
        {"repeat Rhydon: only its own draw", kind::Rhydon, 0, 1, kind::Rhydon},
        {"no order: all five draw, none starts", 0, 0, 5, 0},
        {"busy: all five draw, none starts", kind::Zerkovan, kind::Moltres, 5, kind::Moltres},
    };
    for (const auto& c : cases) {
        Fixture f;
        GameObject& p = f.planet(1);
        p.hasZerkovanPlant = p.hasRhydonPlant = p.hasMoltresPlant = p.hasCloysterPlant = 1;
        p.people = 1000;
        p.repeatBuild = static_cast<uint8_t>(c.repeat);
        p.buildKind = static_cast<uint8_t>(c.buildKind);
        f.s.clanFuel[1] = 10000;
        f.s.clanIron[1] = 1000;
        Rng expected = f.s.rng;
        for (int k = 0; k < c.draws; ++k) expected.next31();
        startConstruction(f.s, 10);
        EXPECT_EQ(f.s.rng.state(), expected.state()) << c.name;
        EXPECT_EQ(p.buildKind, c.started) << c.name;
    }
    // Requirements that fail make no draw: no fuel at all.
    Fixture f;
    GameObject& p = f.planet(1);
    p.hasZerkovanPlant = p.hasRhydonPlant = p.hasMoltresPlant = p.hasCloysterPlant = 1;
    p.people = 1000;
    f.s.clanFuel[1] = 199;
    f.s.clanIron[1] = 1000;
    const uint64_t before = f.s.rng.state();
    startConstruction(f.s, 10);
    EXPECT_EQ(f.s.rng.state(), before);
    // Too many cruisers: nothing is tested.
    f.s.clanFuel[1] = 10000;
    f.s.clanCruisers[1] = 800;
    startConstruction(f.s, 10);
    EXPECT_EQ(f.s.rng.state(), before);
}

TEST(PlanetProduction, StartDeductsPricesAndSetsBuildValues) {
    const struct { int kind, fuel, iron, people, work, attack, speed; } cases[] = {
        {kind::Rhydon, 1500, 0, 200, 500, 0, 8},   {kind::Zerkovan, 200, 0, 2, 200, 2, 12},
        {kind::Gengar, 1000, 100, 2, 500, 3, 18},  {kind::Cloyster, 1000, 0, 0, 100, 199, 24},
        {kind::Moltres, 400, 500, 4, 400, 5, 10},
    };
    for (const auto& c : cases) {
        Fixture f;
        GameObject& p = f.planet(1);
        p.hasZerkovanPlant = p.hasRhydonPlant = p.hasMoltresPlant = p.hasCloysterPlant = 1;
        p.people = 1000;
        p.repeatBuild = static_cast<uint8_t>(c.kind);
        f.s.clanFuel[1] = 5000;
        f.s.clanIron[1] = 1000;
        startConstruction(f.s, 10);
        EXPECT_EQ(p.buildKind, c.kind);
        EXPECT_EQ(p.buildTotal, c.work);
        EXPECT_EQ(p.buildProgress, 0);
        EXPECT_EQ(p.attack, c.attack);
        EXPECT_EQ(p.maxSpeed, c.speed);
        EXPECT_EQ(f.s.clanFuel[1], 5000 - c.fuel);
        EXPECT_EQ(f.s.clanIron[1], 1000 - c.iron);
        EXPECT_EQ(p.people, 1000 - c.people);
    }
    // A colonizer is not started by a clan that owns 80 planets (this one included).
    Fixture f;
    GameObject& p = f.planet(1);
    p.hasRhydonPlant = 1;
    p.people = 1000;
    p.repeatBuild = kind::Rhydon;
    f.s.clanFuel[1] = 5000;
    f.s.clanPlanets[1] = 80;
    startConstruction(f.s, 10);
    EXPECT_EQ(p.buildKind, 0);
}

TEST(PlanetProduction, NoFreeSlotKeepsTheWork) {
    Fixture f;
    GameObject& p = f.planet(1);
    for (int j = FirstCruiser; j <= HighestObjectCap; ++j) {
        f.s.obj(j).alive = 1;
        f.s.obj(j).kind = kind::Zerkovan;
        f.s.obj(j).owner = 2;
    }
    f.s.highestObject = HighestObjectCap;
    p.buildKind = kind::Zerkovan;
    p.buildTotal = p.buildProgress = 200;
    planetPass(f.s);
    EXPECT_EQ(f.s.messageText, "Cannot create unit, max to 8999");
    EXPECT_EQ(f.s.messageTime, 600);
    EXPECT_EQ(f.s.obj(HighestObjectCap + 1).alive, 0) << "no object beyond 8999, where no pass would reach it";
    EXPECT_EQ(f.s.highestObject, HighestObjectCap);
    EXPECT_EQ(p.buildKind, kind::Zerkovan);
    // A slot frees up: the cruiser appears in it on the next tick.
    f.s.obj(500).alive = 0;
    f.s.messageText.clear();
    planetPass(f.s);
    EXPECT_EQ(f.s.obj(500).alive, 1);
    EXPECT_EQ(f.s.obj(500).owner, 1);
    EXPECT_EQ(p.buildKind, 0);
    EXPECT_TRUE(f.s.messageText.empty());
}

// A saved game may hold any build code on a planet's wreck or free slot (the
// load checks it on live planets only), and those still run construction.
TEST(PlanetProduction, NonCruiserBuildCodeIsDropped) {
    const struct { int alive, kind; } slots[] = {{1, kind::Wreck}, {0, kind::Wreck}, {0, kind::Planet}};
    for (const auto& slot : slots) {
        for (int code : {int(kind::Planet), 4, int(kind::Wreck), 9, 200}) {
            Fixture f;
            GameObject& p = f.planet(2);
            p.alive = static_cast<uint8_t>(slot.alive);
            p.kind = static_cast<uint8_t>(slot.kind);
            p.buildKind = static_cast<uint8_t>(code);
            p.buildTotal = p.buildProgress = 100;
            const int32_t highest = f.s.highestObject;
            planetPass(f.s);
            EXPECT_EQ(f.s.obj(FirstCruiser).alive, 0) << "code " << code;
            EXPECT_EQ(p.buildKind, 0) << "code " << code;
            EXPECT_EQ(f.s.highestObject, highest) << "code " << code;
        }
    }
}

TEST(PlanetRevival, DestroyedPlanetComesBackNeutralAndEmpty) {
    Fixture f;
    GameObject& p = f.planet(3);
    p.people = 5000;
    p.fuelRichness = 40;
    p.ironRichness = 30;
    p.fertility = 20;
    p.destX = 21000;
    p.hasZerkovanPlant = p.hasRhydonPlant = p.hasMoltresPlant = p.hasCloysterPlant = 1;
    p.hasGun = p.hasLab = p.hasShield = p.hasSuperShield = 1;
    p.mineLevel = 4;
    p.factoryLevel = 2;
    p.buildKind = kind::Gengar;
    p.buildProgress = 100;
    p.buildTotal = 500;
    // The wreck has finished exploding and its slot was freed.
    p.kind = kind::Wreck;
    p.alive = 0;
    planetPass(f.s);
    EXPECT_EQ(p.alive, 1);
    EXPECT_EQ(p.kind, kind::Planet);
    EXPECT_EQ(p.owner, NeutralOwner);
    EXPECT_EQ(p.people, 0);
    EXPECT_EQ(p.buildKind, 0);
    EXPECT_EQ(p.buildProgress, 0);
    EXPECT_EQ(p.buildTotal, 0);
    EXPECT_EQ(p.forceField, 1500);
    EXPECT_EQ(p.maxForceField, 1500);
    EXPECT_EQ(p.hasZerkovanPlant + p.hasRhydonPlant + p.hasMoltresPlant + p.hasCloysterPlant, 0);
    EXPECT_EQ(p.hasGun + p.hasLab + p.hasShield + p.hasSuperShield, 0);
    EXPECT_EQ(p.mineLevel, 0);
    EXPECT_EQ(p.factoryLevel, 0);
    EXPECT_EQ(p.x, 20000);
    EXPECT_EQ(p.destX, 21000);
    EXPECT_EQ(p.fuelRichness, 40);
    EXPECT_EQ(p.ironRichness, 30);
    EXPECT_EQ(p.fertility, 20);
    // Neutral now: the next passes leave it as it is, building nothing.
    planetPass(f.s, 9);
    EXPECT_EQ(p.owner, NeutralOwner);
    EXPECT_EQ(p.buildKind, 0);
    EXPECT_EQ(f.s.clanPlanets[3], 0);
}
