// Temporary probe of a long run (to be removed).
#include <gtest/gtest.h>
#include <cstdio>
#include "tests/support/test_game.h"
// Runs the game from a fixed seed for 20000 ticks and prints the economy of clans 1 to 8 at every
// 2000th. It asserts nothing: the printed text is the result. A main timer found off is reported,
// then the start timer handler is called before the tick.
TEST(ZzProbe, Run) {
    TestGame g(20240611);
    GameState& s = g.s();
    for (int tick = 1; tick <= 20000; ++tick) {
        if (!s.tmrMainEnabled) { std::printf("game over at %d: %s\n", tick, s.messageText.c_str()); g.window->onStartTimer(); }
        g.ticks(1);
        if (tick % 2000 == 0) {
            std::printf("tick %d highest %d\n", tick, s.highestObject);
            for (int c = 1; c <= 8; ++c) {
                int rh = 0; for (int i = 81; i <= s.highestObject; ++i) rh += s.obj(i).alive && s.obj(i).owner == c && s.obj(i).kind == 3;
                std::printf(" clan %d fuel %d iron %d res %d cruisers %d planets %d rhydons %d |", c, s.clanFuel[c], s.clanIron[c], s.clanFuelReserve[c], s.clanCruisers[c], s.clanPlanets[c], rh);
                // The list dates from the tick's planet pass, so a planet shown here may have
                // changed hands since.
                for (int k = 0; k < s.clanPlanets[c]; ++k) { const GameObject& p = s.obj(s.clanPlanetList[c][k]);
                    std::printf(" p%d ppl %d ff %d g%d z%d c%d m%d r%d l%d s%d S%d mine %d fac %d bk %d", s.clanPlanetList[c][k], p.people, p.forceField, p.hasGun, p.hasZerkovanPlant, p.hasCloysterPlant, p.hasMoltresPlant, p.hasRhydonPlant, p.hasLab, p.hasShield, p.hasSuperShield, p.mineLevel, p.factoryLevel, p.buildKind); }
                std::printf("\n");
            }
        }
    }
}
