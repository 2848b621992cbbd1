// A cleared galaxy for the cruiser and combat tests: a game constructed as the
// program does, emptied, with a far neutral planet so that neither victory nor
// defeat ends the game while a situation plays out.
#pragma once

#include <gtest/gtest.h>

#include "state/helpers.h"
#include "state/rng.h"
#include "tests/support/scenario.h"
#include "tests/support/test_game.h"

struct Arena {
    TestGame game{7};
    GameState& s = game.s();

    Arena() { reset(); }

    // Empties the galaxy again, for the next case of a table.
    void reset() {
        clearWorld(s);
        placePlanet(s, 80, NeutralOwner, 60000, 60000);
        // Away from the periodic events (regeneration, income, growth).
        s.tickCounter = 100;
    }

    // Runs n ticks of the main timer; the game must still be running.
    void tick(int n = 1) {
        for (int k = 0; k < n; ++k) {
            ASSERT_TRUE(s.tmrMainEnabled) << "the game ended";
            game.ticks(1);
        }
    }

    GameObject& o(int i) { return s.obj(i); }

    // A cruiser of the player: standing order on its own position.
    int mine(int kindCode, int x, int y, int index = 0) {
        return placeCruiser(s, index, PlayerClan, kindCode, x, y);
    }
    // An enemy that stays where it is and picks no target: it targets itself
    // (so the computer draws no new target for it) and cannot move.
    int dummy(int owner, int kindCode, int x, int y, int index = 0) {
        const int i = placeCruiser(s, index, owner, kindCode, x, y);
        s.obj(i).target = i;
        s.obj(i).maxSpeed = 0;
        s.obj(i).speedLimit = 0;
        return i;
    }
    // Orders cruiser i to attack (or escort) t, as a right click does.
    void order(int i, int t) {
        GameObject& c = s.obj(i);
        c.target = c.orderTarget = t;
        c.destX = s.obj(t).x;
        c.destY = s.obj(t).y;
    }
};

// A generator state whose next random(n) is `want`: lets a test choose the
// outcome of a single draw.
inline uint64_t stateForDraw(int32_t n, int32_t want) {
    for (uint64_t k = 1;; ++k) {
        Rng r;
        r.setState(k);
        if (static_cast<int32_t>(r.next31() % static_cast<uint32_t>(n)) == want) return k;
    }
}
