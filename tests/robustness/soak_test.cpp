// The soak: new galaxies played by random but legal input from fixed seeds,
// tick after tick, with the invariants checked after every tick. Eight runs
// of their own seeds share the ticks, each a test of its own so that they go
// side by side: VEK_SOAK_TICKS is their total, 20,000 by default;
// VEK_SOAK_TICKS=400000 runs the long soak, whose long games reach the middle
// game. Each run prints its longest game and the most planets the computer
// clans held.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/headless/headless_services.h"
#include "tests/robustness/play_folder.h"
#include "tests/support/invariants.h"
#include "tests/support/random_play.h"

namespace {

constexpr int Runs = 8;
// The long games' length before the player may start New, and the tick of
// such a game at which the computer clans get a full treasury and a populous
// home planet.
constexpr int LongGame = 40000;
constexpr int RichAfter = 200;

int soakTicks() {
    const char* v = std::getenv("VEK_SOAK_TICKS");
    const long n = v ? std::strtol(v, nullptr, 10) : 0;
    return n > 0 && n <= 100000000 ? static_cast<int>(n) : 20000;
}

}  // namespace

class Soak : public ::testing::TestWithParam<int> {};

TEST_P(Soak, RandomPlayKeepsEveryInvariant) {
    const int run = GetParam();
    const int wanted = (soakTicks() + Runs - 1 - run) / Runs;  // the runs' ticks add up to the total
    PlayFolder folder;
    HeadlessServices services(folder.path());
    TfrmZrStart w(services, 1024, 768, 20240917 + static_cast<uint64_t>(run), folder.path());
    services.tickSource = [&w] { return w.mainTicks(); };
    GameState& s = w.state();
    w.FormCreate();
    w.onStartTimer();
    RandomPlay play(w, 4242 + static_cast<uint64_t>(run), folder.path());
    // Half the runs play long games into the middle game, with computer clans
    // rich enough to spread over the galaxy; the others start New every few
    // thousand ticks and load as often as they save.
    const bool longGames = run % 2 == 0;
    if (longGames) {
        play.newGameAfterTicks = LongGame;
        play.keepPlaying = true;
    }

    PlayClock clock(w, services);
    int ticks = 0;
    long steps = 0;
    const long stepLimit = 4L * wanted + 20000;  // the game never stands still for long
    while (ticks < wanted && steps < stepLimit) {
        ++steps;
        const bool ticked = clock.step(play);
        ASSERT_EQ(play.fault, "") << "tick " << ticks;
        ASSERT_FALSE(s.terminate) << "the player never quits, tick " << ticks;
        if (ticked) {
            ++ticks;
            if (longGames && play.gameTicks == RichAfter) {
                for (int c = 2; c <= 8; ++c) {
                    s.clanFuel[c] = 48000;
                    s.obj(c).people = 3000;  // the home planet
                }
            }
            const std::string fault = checkInvariants(s);
            ASSERT_EQ(fault, "") << "after tick " << ticks << " (step " << steps << ")";
        }
        if (steps % 2000 == 0) {
            services.sounds.clear();
            services.music.clear();
            services.messageBoxes.clear();
        }
    }
    ASSERT_EQ(ticks, wanted) << "the game stood still for " << steps << " steps";
    std::string summary;
    for (const auto& [what, n] : play.done) summary += " " + what + ": " + std::to_string(n) + ";";
    std::printf("run %d: %d ticks in %ld steps, %d games, the longest %d ticks, in which one computer clan held "
                "at most %d planets and all of them %d;%s\n",
                run, ticks, steps, clock.games, clock.longestGame, clock.mostPlanetsOfAClan, clock.mostComputerPlanets,
                summary.c_str());
    EXPECT_GT(play.done["save"], 0);
    EXPECT_TRUE(longGames || play.done["load"] > 0) << "the long games load seldom, the others often";
}

INSTANTIATE_TEST_SUITE_P(Run, Soak, ::testing::Range(0, Runs));
