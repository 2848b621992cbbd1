// Combat: volleys, shields and super shields, neutral planets, destruction
// with its message rules, fuel transfer and reward, the kamikaze blast, and
// the wreck countdown.
#include <limits>

#include "sim/combat.h"
#include "tests/sim/cruisers_fixture.h"

namespace {

TEST(CombatDamage, TwoCruisersOfAttackFiveAgainstTwelve) {
    Arena a;
    placePlanet(a.s, 2, PlayerClan, 30000, 30000);  // room above the fuel cap
    const int e = a.dummy(2, kind::Zerkovan, 1600, 1300);  // on screen
    a.o(e).forceField = 12;
    a.o(e).maxForceField = 100;
    const int c1 = a.mine(kind::Zerkovan, 1500, 1200);
    const int c2 = a.mine(kind::Zerkovan, 1500, 1400);
    for (int c : {c1, c2}) {
        a.order(c, e);
        a.o(c).orderX = 4000;  // the standing order's point
        a.o(c).orderY = 4500;
        a.o(c).attack = 5;
    }
    a.tick();  // first volley collected
    EXPECT_EQ(a.o(e).damageTaken, 10);
    EXPECT_EQ(a.o(e).lastAttacker, c2);  // the highest index hits last
    a.tick();  // applied; the cruisers toggle off
    EXPECT_EQ(a.o(e).forceField, 2);
    EXPECT_EQ(a.o(e).damageTaken, 0);
    a.tick();  // second volley
    EXPECT_EQ(a.o(e).kind, kind::Zerkovan);
    EXPECT_EQ(a.o(e).damageTaken, 10);
    const int32_t fuel1 = a.s.clanFuel[1], fuel2 = a.s.clanFuel[2];
    a.tick();  // destroyed in the upkeep pass
    EXPECT_EQ(a.o(e).kind, kind::Wreck);
    EXPECT_EQ(a.o(e).alive, 1);
    EXPECT_EQ(a.s.score, 1);
    EXPECT_EQ(a.s.messageText, "One of enemy cruisers has been destroyed");
    EXPECT_TRUE(a.s.destructionRequest);
    EXPECT_EQ(a.s.clanFuel[1], fuel1 + 40);
    EXPECT_EQ(a.s.clanFuel[2], fuel2 - 40);
    // The killer (the last to hit) is rewarded.
    EXPECT_EQ(a.o(c2).maxForceField, 501);
    EXPECT_EQ(a.o(c1).maxForceField, 500);
    // Target and standing target are gone: back to the standing order's point.
    for (int c : {c1, c2}) {
        EXPECT_EQ(a.o(c).target, 0);
        EXPECT_EQ(a.o(c).orderTarget, 0);
        EXPECT_EQ(a.o(c).firing, 0);
        EXPECT_EQ(a.o(c).destX, 4000);
        EXPECT_EQ(a.o(c).destY, 4500);
    }
}

TEST(CombatDamage, ShieldsAndSuperShields) {
    struct Case {
        bool shield, superShield;
        int damage;
        int forceLost, peopleLost, fuelPaid;
    } cases[] = {
        {true, true, 9, 4, 0, 1},    // halved, and the shield takes the people's part for 1 fuel
        {false, false, 9, 9, 4, 0},  // all of it, and half of it in people
        {false, true, 9, 4, 2, 0},
        {true, false, 9, 9, 0, 1},
        {true, false, 0, 0, 0, 0},   // no hit, no charge
    };
    Arena a;
    for (const auto& c : cases) {
        a.reset();
        const int p = placePlanet(a.s, 3, 2, 5000, 5000);
        a.o(p).hasShield = c.shield;
        a.o(p).hasSuperShield = c.superShield;
        a.o(p).people = 500;
        a.o(p).damageTaken = c.damage;
        applyDamage(a.s, p);
        SCOPED_TRACE(testing::Message() << c.shield << c.superShield << " " << c.damage);
        EXPECT_EQ(a.o(p).forceField, 1500 - c.forceLost);
        EXPECT_EQ(a.o(p).people, 500 - c.peopleLost);
        EXPECT_EQ(a.s.clanFuel[2], 8000 - c.fuelPaid);
        EXPECT_EQ(a.o(p).damageTaken, 0);
    }
}

TEST(CombatDamage, UnshieldedPlanetKeepsFiftyPeople) {
    Arena a;
    const int p = placePlanet(a.s, 3, 2, 5000, 5000);
    a.o(p).people = 52;
    a.o(p).damageTaken = 9;
    applyDamage(a.s, p);
    EXPECT_EQ(a.o(p).people, 50);
    a.o(p).people = 10;  // even without a hit
    applyDamage(a.s, p);
    EXPECT_EQ(a.o(p).people, 50);
}

TEST(CombatDamage, NeutralPlanetCannotBeDestroyed) {
    Arena a;
    const int p = placePlanet(a.s, 3, NeutralOwner, 5000, 5000);
    a.o(p).forceField = 10;
    const int c = a.mine(kind::Zerkovan, 5050, 5050);
    a.order(c, p);
    a.o(c).attack = 400;
    a.tick(6);
    EXPECT_EQ(a.o(p).alive, 1);
    EXPECT_EQ(a.o(p).kind, kind::Planet);
    EXPECT_EQ(a.o(p).forceField, 10);
    EXPECT_GE(a.o(p).damageTaken, 1200);  // collected, never applied
}

TEST(CombatDamage, FuelTransferAndLoserNeverBelowZero) {
    Arena a;
    const int k = a.mine(kind::Zerkovan, 5000, 5000);
    const int e = a.dummy(2, kind::Zerkovan, 5100, 5100);
    a.o(e).maxForceField = 100;
    a.o(e).lastAttacker = k;
    destroyObject(a.s, e);
    EXPECT_EQ(a.s.clanFuel[1], 8040);
    EXPECT_EQ(a.s.clanFuel[2], 7960);
    // A poor loser pays what it has; the killer still gets the full share.
    const int e2 = a.dummy(3, kind::Zerkovan, 5200, 5100);
    a.o(e2).maxForceField = 1000;
    a.o(e2).lastAttacker = k;
    a.s.clanFuel[3] = 100;
    destroyObject(a.s, e2);
    EXPECT_EQ(a.s.clanFuel[3], 0);
    EXPECT_EQ(a.s.clanFuel[1], 8440);
    // Without a killer nobody gains, the loser still pays.
    const int e3 = a.dummy(4, kind::Zerkovan, 5300, 5100);
    a.o(e3).maxForceField = 100;
    destroyObject(a.s, e3);
    EXPECT_EQ(a.s.clanFuel[4], 7960);
    EXPECT_EQ(a.s.clanFuel[1], 8440);
    EXPECT_EQ(a.s.score, 2);
}

TEST(CombatDamage, DestructionMessagesByAge) {
    struct Case {
        int owner, kindCode, messageTime;
        const char* posted;  // nullptr: the old message stays
    } cases[] = {
        {1, kind::Zerkovan, 399, "One of YOUR cruisers has been destroyed"},
        {1, kind::Zerkovan, 400, nullptr},  // younger than 20 ticks
        {2, kind::Zerkovan, 299, "One of enemy cruisers has been destroyed"},
        {2, kind::Zerkovan, 300, nullptr},  // younger than 30 ticks
        {2, kind::Zerkovan, 500, nullptr},  // a message 10 ticks old stays
        {1, kind::Planet, 600, "One of YOUR PLANETS has been destroyed"},
        {2, kind::Planet, 600, "One of enemy PLANETS has been destroyed"},
    };
    Arena a;
    for (const auto& c : cases) {
        a.reset();
        const int i = c.kindCode == kind::Planet ? placePlanet(a.s, 3, c.owner, 5000, 5000)
                                                  : placeCruiser(a.s, 0, c.owner, c.kindCode, 5000, 5000);
        postMessage(a.s, "Go! go! go!");
        a.s.messageTime = c.messageTime;
        destroyObject(a.s, i);
        SCOPED_TRACE(testing::Message() << c.owner << " " << c.kindCode << " " << c.messageTime);
        EXPECT_EQ(a.s.messageText, c.posted ? c.posted : "Go! go! go!");
        EXPECT_EQ(a.s.messageTime, c.posted ? 600 : c.messageTime);
        EXPECT_EQ(a.s.alertLoss, c.owner == 1 ? 1 : 0);
        EXPECT_EQ(a.o(i).kind, kind::Wreck);
        EXPECT_EQ(a.o(i).forceField, 3);
    }
}

TEST(CombatDamage, DestructionSoundOnScreenOrForPlanets) {
    Arena a;  // camera at (1000, 1000), 1024 x 768
    struct { int kindCode, x, y; bool sound; } cases[] = {
        {kind::Zerkovan, 1500, 1500, true},  {kind::Zerkovan, 2123, 1500, true},
        {kind::Zerkovan, 2124, 1500, false}, {kind::Zerkovan, 1500, 900, false},
        {kind::Planet, 30000, 30000, true},
    };
    for (const auto& c : cases) {
        a.reset();
        a.s.destructionRequest = false;
        const int i = c.kindCode == kind::Planet ? placePlanet(a.s, 3, 2, c.x, c.y)
                                                  : placeCruiser(a.s, 0, 2, c.kindCode, c.x, c.y);
        destroyObject(a.s, i);
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(a.s.destructionRequest, c.sound);
    }
}

TEST(CombatDamage, GroupsClearedAndKillerRewarded) {
    Arena a;
    const int k = a.mine(kind::Zerkovan, 5000, 5000);
    const int e = a.dummy(2, kind::Zerkovan, 5100, 5100);
    a.o(k).attack = std::numeric_limits<int32_t>::max();  // wraps, never overflows
    a.o(k).forceField = a.o(k).maxForceField = std::numeric_limits<int32_t>::max();
    for (int g = 0; g < 10; ++g) a.s.groupMembers[g][e] = 1;
    a.o(e).lastAttacker = k;
    a.s.score = std::numeric_limits<int32_t>::max();  // a loaded score at the top of the range
    destroyObject(a.s, e);
    for (int g = 0; g < 10; ++g) EXPECT_EQ(a.s.groupMembers[g][e], 0);
    EXPECT_EQ(a.o(k).maxForceField, std::numeric_limits<int32_t>::min());
    EXPECT_EQ(a.s.score, std::numeric_limits<int32_t>::min());
}

// The reward draws random(10), and a second time unless the first gave 4,
// whatever the killer has become; only a killer that still fights gains.
TEST(CombatDamage, TheRewardsDrawsAreMadeForAWreckToo) {
    struct Case {
        const char* killer;
        int first;  // the first draw
        bool wreck, freed;
    };
    const Case cases[] = {
        {"fighting, first draw 4", 4, false, false}, {"fighting, first draw 7", 7, false, false},
        {"a wreck, first draw 4", 4, true, false},   {"a wreck, first draw 7", 7, true, false},
        {"freed, first draw 7", 7, false, true},
    };
    Arena a;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.killer);
        a.reset();
        const int k = a.mine(kind::Zerkovan, 5000, 5000);
        const int e = a.dummy(2, kind::Zerkovan, 5100, 5100);
        a.o(k).attack = 4;
        a.o(k).maxSpeed = 10;
        if (c.wreck) makeWreck(a.s, k);
        if (c.freed) a.o(k).alive = 0;
        const GameObject before = a.o(k);
        a.o(e).lastAttacker = k;
        a.s.rng.setState(stateForDraw(10, c.first));
        Rng expected = a.s.rng;
        expected.next31();
        if (c.first != 4) expected.next31();
        destroyObject(a.s, e);
        EXPECT_EQ(a.s.rng.state(), expected.state());
        const bool gains = !c.wreck && !c.freed;
        EXPECT_EQ(a.o(k).forceField, before.forceField + (gains ? 1 : 0));
        EXPECT_EQ(a.o(k).maxForceField, before.maxForceField + (gains ? 1 : 0));
        EXPECT_EQ(a.o(k).maxSpeed, before.maxSpeed + (gains && c.first == 4 ? 1 : 0));
    }
}

TEST(CombatDamage, CloysterBlowsUpOnTheEscortedOwnCruiser) {
    Arena a;
    const int friendly = a.mine(kind::Zerkovan, 5000, 5000);
    const int k = a.mine(kind::Cloyster, 5002, 5001);
    a.order(k, friendly);
    a.o(k).attack = 60;
    a.o(k).speed = 3;
    a.o(k).maxSpeed = a.o(k).speedLimit = 8;
    a.o(k).thrusting = 1;
    a.tick();
    EXPECT_EQ(a.o(k).kind, kind::Wreck);
    EXPECT_EQ(a.o(friendly).damageTaken, 60);
    EXPECT_EQ(a.o(friendly).lastAttacker, k);
    a.tick();
    EXPECT_EQ(a.o(friendly).forceField, 440);
    EXPECT_EQ(a.s.score, 0);
    EXPECT_EQ(a.s.messageText, "");
    EXPECT_EQ(a.s.alertLoss, 0);
    // The friend does not answer a blast from a wreck.
    EXPECT_EQ(a.o(friendly).target, 0);
}

TEST(CombatDamage, CloysterNeverFiresAndNeverBlowsUpAtRest) {
    Arena a;
    const int e = a.dummy(2, kind::Zerkovan, 5000, 5000);
    const int k = a.mine(kind::Cloyster, 5000, 5000);
    a.order(k, e);
    a.o(k).attack = 60;
    a.o(k).maxSpeed = a.o(k).speedLimit = 0;  // speed stays 0
    a.tick(4);
    EXPECT_EQ(a.o(k).kind, kind::Cloyster);
    EXPECT_EQ(a.o(k).firing, 0);
    EXPECT_EQ(a.o(e).forceField, 500);
}

TEST(CombatDamage, CloysterKillCreditsTheClanButNotTheWreck) {
    Arena a;
    placePlanet(a.s, 2, PlayerClan, 30000, 30000);  // the player lives on after the blast
    const int e = a.dummy(2, kind::Zerkovan, 5000, 5000);
    a.o(e).forceField = 10;
    a.o(e).maxForceField = 100;
    const int k = a.mine(kind::Cloyster, 5001, 5001);
    a.order(k, e);
    a.o(k).attack = 60;
    a.o(k).speed = 3;
    a.o(k).thrusting = 1;
    a.tick();
    ASSERT_EQ(a.o(k).kind, kind::Wreck);
    EXPECT_EQ(a.o(k).forceField, 2);  // counted down once already
    a.tick();
    EXPECT_EQ(a.o(e).kind, kind::Wreck);
    EXPECT_EQ(a.s.score, 1);
    EXPECT_EQ(a.s.clanFuel[1], 8040);
    // The wreck's countdown is not lengthened by a reward: freed on schedule.
    EXPECT_EQ(a.o(k).alive, 1);
    EXPECT_EQ(a.o(k).forceField, 1);
    a.tick();
    EXPECT_EQ(a.o(k).alive, 0);
}

TEST(CombatDamage, WreckLastsThreeTicksThenItsSlotIsFree) {
    Arena a;
    placePlanet(a.s, 2, PlayerClan, 30000, 30000);  // the player lives on
    const int w = a.mine(kind::Zerkovan, 5000, 5000, 130);
    a.o(w).selected = 1;
    makeWreck(a.s, w);
    ASSERT_EQ(a.s.highestObject, 130);
    for (int expected : {2, 1}) {
        a.tick();
        EXPECT_EQ(a.o(w).alive, 1);
        EXPECT_EQ(a.o(w).forceField, expected);
    }
    EXPECT_EQ(a.o(w).selected, 0);
    a.tick();
    EXPECT_EQ(a.o(w).alive, 0);
    EXPECT_EQ(a.s.highestObject, 129);
    EXPECT_EQ(allocateObject(a.s), 81);
}

}  // namespace
