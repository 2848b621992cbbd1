// Two games in one process: a battle at 1920 x 1080 and a new galaxy at
// 1024 x 768 with its HUD busy, run at the same time on two threads, give
// after 300 and 2000 ticks the same saved game and frame as each run alone.
// Nothing of a game is shared with another but data that never changes.
// .ci/run runs this test once more under ThreadSanitizer.
#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <thread>
#include <vector>

#include "persist/save_file.h"
#include "state/helpers.h"
#include "tests/perf/situations.h"
#include "tests/support/test_game.h"

namespace {

struct Look {
    int tick;
    uint64_t save, frame;  // FNV-1a 64 of the saved game's bytes and of the frame's pixels
    bool operator==(const Look&) const = default;
};

uint64_t fnv1a(const void* data, size_t n) {
    uint64_t h = 1469598103934665603ull;
    const auto* p = static_cast<const uint8_t*>(data);
    for (size_t k = 0; k < n; ++k) h = (h ^ p[k]) * 1099511628211ull;
    return h;
}

struct Game {
    const char* name;
    int width, height;
    uint64_t seed;
    void (*build)(TfrmZrStart& w);
};

const Game Games[] = {
    {"battle", 1920, 1080, 1,
     [](TfrmZrStart& w) {
         buildBattle(w.state());
         w.mouseMove(ShiftState{}, w.state().screenWidth / 2, w.state().screenHeight / 2);
     }},
    {"galaxy", 1024, 768, 5,
     [](TfrmZrStart& w) {
         buildHudScene(w.state());
         pointAtBuilding(w);
         postMessage(w.state(), "Cruisers destination point determined");
     }},
};

// Runs a game for 2000 ticks, composing the window's frame now and then as
// the window does, and looks at it after 300 and 2000.
std::vector<Look> play(const Game& game) {
    SituationGame g(buildDir(), game.width, game.height, game.seed);
    game.build(*g.window);
    std::vector<Look> seen;
    for (int t = 1; t <= 2000; ++t) {
        g.window->onMainTimer();
        if (t % 100 != 0) continue;
        const platform::Bitmap& frame = g.window->composeFrame();
        if (t != 300 && t != 2000) continue;
        const std::vector<uint8_t> bytes = encodeSavedGame(g.s());
        seen.push_back({t, fnv1a(bytes.data(), bytes.size()),
                        fnv1a(frame.pixels(), size_t(frame.width()) * size_t(frame.height()) * sizeof(uint32_t))});
    }
    return seen;
}

TEST(TwoGames, SideBySideAsEachAlone) {
    std::vector<Look> alone[2], together[2];
    for (int k = 0; k < 2; ++k) alone[k] = play(Games[k]);
    std::string failure[2];
    std::vector<std::thread> threads;
    for (int k = 0; k < 2; ++k)
        threads.emplace_back([&, k] {
            try {
                together[k] = play(Games[k]);
            } catch (const std::exception& e) {
                failure[k] = e.what();
            }
        });
    for (std::thread& t : threads) t.join();
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(failure[k], "") << Games[k].name;
        ASSERT_EQ(alone[k].size(), 2u) << Games[k].name;
        EXPECT_EQ(together[k], alone[k]) << Games[k].name << ": the game beside another differs from it alone";
    }
    EXPECT_NE(alone[0], alone[1]) << "two different games";
}

}  // namespace
