// The autosave: every so many ticks of play the game as it stands is saved to
// "autosave.gma" where the game saves; paused time does not count, a failed
// autosave shows no box, and minutes become ticks at the game's speed.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/autosave.h"
#include "input/handlers.h"
#include "persist/save_file.h"
#include "tests/support/scenario.h"
#include "tests/support/test_game.h"

namespace fs = std::filesystem;

TEST(Autosave, MinutesOfPlayBecomeTicksAtTheSpeed) {
    const struct {
        double minutes, speed;
        int ticks;
    } cases[] = {{0, 1, 0}, {5, 1, 6000}, {5, 8, 48000}, {5, 0.5, 3000}, {0.05, 1, 60}, {0.01, 0.5, 6}, {1440, 8, 13824000}};
    for (const auto& c : cases) EXPECT_EQ(autosaveTicks(c.minutes, c.speed), c.ticks) << c.minutes << " at " << c.speed;
}

TEST(Autosave, SavesTheGameAfterEveryIntervalOfPlay) {
    TestGame g(4);
    const std::string folder = fs::path(tempPath("x")).parent_path().string() + "/saves/";
    fs::create_directories(folder);
    g.s().saveFolder = folder;
    const std::string path = folder + "autosave.gma";
    g.window->setAutosave(5);
    g.ticks(4);
    EXPECT_FALSE(fs::exists(path));
    g.ticks(1);
    ASSERT_TRUE(fs::exists(path));
    EXPECT_EQ(readBytes(path), encodeSavedGame(g.s())) << "the game after its fifth tick";

    // Paused, the clock of play stands still: nothing more is saved.
    FormKeyDown(g.s(), 0x13, ShiftState{});
    ASSERT_FALSE(g.s().tmrMainEnabled);
    const auto saved = readBytes(path);
    g.ticks(20);
    EXPECT_EQ(readBytes(path), saved);
    FormKeyDown(g.s(), 0x13, ShiftState{});
    g.ticks(4);
    EXPECT_EQ(readBytes(path), saved);
    g.ticks(1);
    EXPECT_EQ(readBytes(path), encodeSavedGame(g.s())) << "five ticks of play later";
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << "no file left beside it";
}

TEST(Autosave, AFailedAutosaveShowsNoBox) {
    TestGame g(4);
    g.s().saveFolder = fs::path(tempPath("x")).parent_path().string() + "/not-there/";
    g.window->setAutosave(1);
    g.ticks(3);
    EXPECT_TRUE(g.services->messageBoxes.empty());
    EXPECT_TRUE(g.s().tmrMainEnabled) << "the game goes on";
}
