// The world view recorded and drawn in rows on the worker pool against the
// same view drawn call by call: the battle under the view (sprites, lasers,
// explosions, bars under the mouse, selection marks) and the crowded galaxy
// (fog, planets, beams) must give the same frame after every tick.
#include <gtest/gtest.h>

#include <cstring>

#include "sim/tick.h"
#include "tests/perf/situations.h"
#include "tests/support/test_game.h"

namespace {

struct DrawnAtOnce {
    DrawnAtOnce() { useDeferredWorldDrawing = false; }
    ~DrawnAtOnce() { useDeferredWorldDrawing = true; }
};

void compareFrames(void (*build)(GameState&), int ticks) {
    SituationGame deferred(buildDir(), 1920, 1080, 5);
    SituationGame direct(buildDir(), 1920, 1080, 5);
    build(deferred.s());
    // Every fifth cruiser of the player selected: marks and the HUD's focus.
    for (int i = FirstCruiser; i <= deferred.s().highestObject; i += 5) {
        GameObject& o = deferred.s().obj(i);
        if (o.alive == 1 && o.owner == PlayerClan) o.selected = 1;
    }
    Services* services = direct.s().services;
    direct.s() = deferred.s();
    direct.s().services = services;
    // The mouse mid-screen: the force-field bars around it are drawn.
    deferred.window->mouseMove(ShiftState{}, 960, 540);
    direct.window->mouseMove(ShiftState{}, 960, 540);
    const size_t n = size_t{1920} * 1080;
    for (int t = 0; t < ticks; ++t) {
        deferred.window->onMainTimer();
        {
            DrawnAtOnce off;
            direct.window->onMainTimer();
        }
        const uint32_t* a = deferred.s().backBuffer.pixels();
        const uint32_t* b = direct.s().backBuffer.pixels();
        if (std::memcmp(a, b, n * sizeof(uint32_t)) != 0) {
            size_t k = 0;
            while (a[k] == b[k]) ++k;
            FAIL() << "frames differ after tick " << t + 1 << " at (" << k % 1920 << ", " << k / 1920 << ")";
        }
    }
}

}  // namespace

TEST(DeferredFrame, BattleUnderTheView) { compareFrames([](GameState& s) { buildBattle(s); }, 120); }
TEST(DeferredFrame, CrowdedGalaxy) { compareFrames([](GameState& s) { buildCrowdedGalaxy(s); }, 60); }
