// The invariant checker itself: what the rules allow within a tick passes,
// and a broken planet list is still caught.
#include <gtest/gtest.h>

#include "tests/sim/cruisers_fixture.h"
#include "tests/support/invariants.h"

// A colonizer takes a planet of another clan, neutral or enemy, in the
// cruiser pass, after the planet pass listed it as its old owner's.
TEST(Invariants, AColonizerTakingAnEnemyPlanetIsAllowed) {
    struct Case {
        const char* what;
        int colonizerOwner, planetOwner;
    };
    const Case cases[] = {
        {"the player's colonizer takes a computer clan's planet", PlayerClan, 2},
        {"a computer colonizer takes another computer clan's planet", 3, 2},
        {"a computer colonizer takes the player's planet", 4, PlayerClan},
    };
    Arena a;
    for (const Case& c : cases) {
        a.reset();
        placeCruiser(a.s, 0, PlayerClan, kind::Zerkovan, 30000, 30000);  // the player is not defeated
        const int p = placePlanet(a.s, 5, c.planetOwner, 5100, 5100);
        const int colonizer = placeCruiser(a.s, 0, c.colonizerOwner, kind::Rhydon, 5000, 5000);
        a.o(colonizer).target = p;
        a.tick();
        ASSERT_EQ(a.o(p).owner, c.colonizerOwner) << c.what;
        ASSERT_EQ(a.s.clanPlanets[c.planetOwner], 1) << c.what << ": listed before it was taken";
        EXPECT_EQ(checkInvariants(a.s), "") << c.what;
    }
    // A list out of index order, or naming no planet, is a fault.
    a.s.clanPlanets[2] = 2;
    a.s.clanPlanetList[2][0] = 5;
    a.s.clanPlanetList[2][1] = 5;
    EXPECT_NE(checkInvariants(a.s), "");
    a.s.clanPlanets[2] = 1;
    a.s.clanPlanetList[2][0] = 81;
    EXPECT_NE(checkInvariants(a.s), "");
}
