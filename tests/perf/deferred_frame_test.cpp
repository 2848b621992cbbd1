// The world view recorded and drawn in rows on the worker pool against the
// same view drawn call by call: the battle under the view (sprites, lasers,
// explosions, bars under the mouse, selection marks) and the crowded galaxy
// (fog, planets, beams) must give the same frame after every tick; so must a
// view partly explored at a width that is no multiple of the fog's cells.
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

void compareFrames(void (*build)(GameState&), int ticks, int w = 1920, int h = 1080) {
    SituationGame deferred(buildDir(), w, h, 5);
    SituationGame direct(buildDir(), w, h, 5);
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
    deferred.window->mouseMove(ShiftState{}, w / 2, h / 2);
    direct.window->mouseMove(ShiftState{}, w / 2, h / 2);
    const size_t n = size_t(w) * size_t(h);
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
            FAIL() << "frames differ after tick " << t + 1 << " at (" << k % size_t(w) << ", " << k / size_t(w) << ")";
        }
    }
}

}  // namespace

TEST(DeferredFrame, BattleUnderTheView) { compareFrames([](GameState& s) { buildBattle(s); }, 120); }
TEST(DeferredFrame, CrowdedGalaxy) { compareFrames([](GameState& s) { buildCrowdedGalaxy(s); }, 60); }

TEST(DeferredFrame, PartlyExploredViewAtAnOddWidth) {
    compareFrames(
        [](GameState& s) {
            buildCrowdedGalaxy(s);
            // The camera 46 units into a fog cell: the rightmost cells of a
            // 1366-wide view stop short of its edge. The left part of the
            // view explored in a staircase, so rows of cells are fogged from
            // edge to edge, in part, and not at all.
            s.cameraX = 32000 + 46 - 32000 % 64;
            s.cameraY = 32000 + 20 - 32000 % 64;
            for (int r = 0; r <= 768 / 64 + 1; ++r)
                for (int c = 0; c < 3 * r - 6; ++c) s.fog[s.cameraX / 64 + c][s.cameraY / 64 + r] = 0;
        },
        60, 1366, 768);
}
