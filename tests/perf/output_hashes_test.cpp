// The saved game's bytes and the frame's pixels after 1, 7, 300 and 2000 ticks
// of every benchmark situation and of random play at two screen sizes, against
// hashes recorded from the game. The way the tick and the drawing are done
// may change; what they give may not. VEK_PRINT_HASHES=1 prints the table
// this run gives, for when a change of a rule is meant to change it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/rules_number.h"
#include "persist/save_file.h"
#include "tests/perf/situations.h"
#include "tests/robustness/play_folder.h"
#include "tests/support/random_play.h"
#include "tests/support/test_game.h"

namespace {

constexpr int Checkpoints[] = {1, 7, 300, 2000};

struct Expected {
    const char* run;
    int tick;
    const char* save;   // FNV-1a 64 of the saved game's bytes, hex
    const char* frame;  // of the frame's pixels
};

// clang-format off
const Expected expected[] = {
#include "tests/perf/output_hashes.inc"
};
// clang-format on

uint64_t fnv1a(const void* data, size_t n, uint64_t h = 1469598103934665603ull) {
    const auto* p = static_cast<const uint8_t*>(data);
    for (size_t k = 0; k < n; ++k) h = (h ^ p[k]) * 1099511628211ull;
    return h;
}

std::string hex(uint64_t v) {
    char b[17];
    std::snprintf(b, sizeof b, "%016llx", static_cast<unsigned long long>(v));
    return b;
}

struct Seen {
    int tick;
    std::string save, frame;
};

Seen look(TfrmZrStart& w, int tick) {
    const std::vector<uint8_t> bytes = encodeSavedGame(w.state());
    const platform::Bitmap& f = w.composeFrame();
    const size_t n = size_t(f.width()) * size_t(f.height()) * sizeof(uint32_t);
    return {tick, hex(fnv1a(bytes.data(), bytes.size())), hex(fnv1a(f.pixels(), n))};
}

void compare(const std::string& run, const std::vector<Seen>& seen) {
    if (std::getenv("VEK_PRINT_HASHES"))
        for (const Seen& x : seen)
            std::printf("    {\"%s\", %d, \"%s\", \"%s\"},\n", run.c_str(), x.tick, x.save.c_str(), x.frame.c_str());
    size_t found = 0;
    for (const Expected& e : expected) {
        if (run != e.run) continue;
        ++found;
        bool checked = false;
        for (const Seen& x : seen) {
            if (x.tick != e.tick) continue;
            checked = true;
            EXPECT_EQ(x.save, e.save) << run << ": the saved game after tick " << e.tick;
            EXPECT_EQ(x.frame, e.frame) << run << ": the frame after tick " << e.tick;
        }
        EXPECT_TRUE(checked) << run << " never reached tick " << e.tick;
    }
    EXPECT_EQ(found, std::size(Checkpoints)) << run << ": no recorded hashes";
}

bool isCheckpoint(int tick) {
    for (int c : Checkpoints)
        if (c == tick) return true;
    return false;
}

const std::vector<Situation>& situations() {
    static const std::vector<Situation> all = buildSituations(buildDir());
    return all;
}

// The situations in the order buildSituations makes them; named here so that
// listing the tests builds none of them.
const char* const situationNames[] = {"new_galaxy_1024x768", "new_galaxy_1920x1080", "crowded_1920x1080",
                                      "battle_1920x1080", "hud_1920x1080"};

class SituationHashes : public ::testing::TestWithParam<int> {};

TEST_P(SituationHashes, SameSavedGameAndFrame) {
    const Situation& sit = situations()[static_cast<size_t>(GetParam())];
    std::string name = sit.name;
    for (char& c : name)
        if (c == '-') c = '_';
    ASSERT_EQ(name, situationNames[GetParam()]);
    SituationGame g(buildDir(), sit.width, sit.height);
    ASSERT_TRUE(loadSituation(g, sit));
    std::vector<Seen> seen;
    for (int t = 1; t <= Checkpoints[std::size(Checkpoints) - 1]; ++t) {
        g.window->onMainTimer();
        if (isCheckpoint(t)) seen.push_back(look(*g.window, t));
    }
    compare(sit.name, seen);
}

INSTANTIATE_TEST_SUITE_P(Bench, SituationHashes, ::testing::Range(0, 5),
                         [](const auto& info) { return std::string(situationNames[info.param]); });

struct PlayCase {
    uint64_t seed;
    int width, height;
};

class PlayHashes : public ::testing::TestWithParam<PlayCase> {};

TEST_P(PlayHashes, SameSavedGameAndFrame) {
    const PlayCase c = GetParam();
    PlayFolder folder;
    HeadlessServices services(folder.path());
    TfrmZrStart w(services, c.width, c.height, c.seed, folder.path());
    services.tickSource = [&w] { return w.mainTicks(); };
    w.FormCreate();
    w.onStartTimer();
    RandomPlay play(w, c.seed * 31 + 5, folder.path());
    PlayClock clock(w, services);
    std::vector<Seen> seen;
    int ticks = 0;
    for (long steps = 0; ticks < Checkpoints[std::size(Checkpoints) - 1] && steps < 20000; ++steps) {
        const bool ticked = clock.step(play);
        // The window composes what it shows after every step.
        w.composeFrame();
        if (ticked && isCheckpoint(++ticks)) seen.push_back(look(w, ticks));
    }
    compare("play-" + std::to_string(c.seed) + "-" + std::to_string(c.width) + "x" + std::to_string(c.height), seen);
}

INSTANTIATE_TEST_SUITE_P(Random, PlayHashes,
                         ::testing::Values(PlayCase{1, 1024, 768}, PlayCase{2, 1024, 768}, PlayCase{3, 1024, 768},
                                           PlayCase{1, 1920, 1080}, PlayCase{2, 1920, 1080}, PlayCase{3, 1920, 1080}),
                         [](const auto& info) {
                             return "seed" + std::to_string(info.param.seed) + "_" + std::to_string(info.param.width);
                         });

}  // namespace

// A change of the saved games' hashes changes games: recordings made before it
// must be refused, so the rules number is raised with the table.
TEST(OutputHashes, TheRulesNumberFollowsTheTable) {
    uint64_t h = 1469598103934665603ull;
    for (const Expected& e : expected) {
        const std::string row = std::string(e.run) + " " + std::to_string(e.tick) + " " + e.save + "\n";
        h = fnv1a(row.data(), row.size(), h);
    }
    EXPECT_EQ(hex(h), hex(RulesTableDigest))
        << "the saved games' hashes changed: raise RulesNumber (now " << RulesNumber
        << ") in app/rules_number.h and set RulesTableDigest to 0x" << hex(h) << "ull";
}
