// The load/save panel through the headless driver: F11, a typed name and
// Enter save the game; F10, a row chosen from the list and Enter load it back
// byte for byte. The driver is copied into a folder of its own, so its
// program folder (where saves go) is also the current folder (where the list
// looks), as when the game runs from its own folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "persist/save_file.h"
#include "persist/save_panel.h"
#include "persist/save_panel_view.h"
#include "tests/support/scenario.h"
#include "tests/support/test_game.h"

namespace fs = std::filesystem;

namespace {

// A folder holding a copy of the driver and the callsign words.
std::string driverFolder() {
    const fs::path dir = fs::path(tempPath("driver")).parent_path() / "drv";
    fs::create_directories(dir);
    fs::copy_file(buildDir() + "vekorath-headless", dir / "vekorath-headless", fs::copy_options::overwrite_existing);
    fs::copy_file(buildDir() + "Vekorath.unt", dir / "Vekorath.unt", fs::copy_options::overwrite_existing);
    return dir.string() + "/";
}

int runIn(const std::string& dir, const std::string& args) {
    const std::string cmd = "cd '" + dir + "' && ./vekorath-headless " + args + " >driver.log 2>&1";
    return std::system(cmd.c_str());
}

// The panel's list rows start at y 49, 16 pixels each, at the screen's right edge.
std::string clickRow(int at, int row) {
    const int x = 1024 - 169 + 30, y = 49 + 16 * row + 8;
    return "at " + std::to_string(at) + " mouse-down left " + std::to_string(x) + " " + std::to_string(y) + "\n" +
           "at " + std::to_string(at) + " mouse-up left " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

std::string eraseField(int at) {
    std::string e;
    for (int k = 0; k < 5; ++k) e += "at " + std::to_string(at) + " key-down 8\nat " + std::to_string(at) + " key-up 8\n";
    return e;
}

}  // namespace

TEST(SavePanel, SaveByTypingThenLoadByChoosingRestoresTheGame) {
    const std::string dir = driverFolder();
    // Save at step 30 through the panel; the driver's own --save at the end holds the same moment.
    ASSERT_TRUE(writeText(dir + "save.ev", "at 0 mouse-move 500 400\nat 30 key-down 122\nat 30 key-up 122\n" +
                                               eraseField(30) + "at 30 text \"alpha.gma\"\nat 30 key-down 13\n"));
    ASSERT_EQ(runIn(dir, "--seed 7 --events save.ev --ticks 30 --save direct.gma --report save.json"), 0);
    const auto panelSave = readBytes(dir + "alpha.gma");
    ASSERT_EQ(panelSave.size(), SavedGameSize);
    EXPECT_EQ(panelSave, readBytes(dir + "direct.gma"));

    // Another galaxy; load alpha.gma (row 0: the list is sorted and alpha comes first).
    ASSERT_TRUE(writeText(dir + "load.ev", "at 0 mouse-move 500 400\nat 5 key-down 121\nat 5 key-up 121\n" +
                                               clickRow(5, 0) + "at 5 key-down 13\n"));
    ASSERT_EQ(runIn(dir, "--seed 99 --events load.ev --ticks 5 --save after.gma --report load.json"), 0);
    EXPECT_EQ(readBytes(dir + "after.gma"), panelSave);
    const JsonValue report = JsonValue::parse(readText(dir + "load.json"));
    EXPECT_FALSE(report.flag("savePanelVisible"));
    EXPECT_TRUE(report.arr("messageBoxes").empty());
}

TEST(SavePanel, DoubleClickOnARowLoadsIt) {
    const std::string dir = driverFolder();
    ASSERT_EQ(runIn(dir, "--seed 3 --ticks 12 --save beta.gma"), 0);
    ASSERT_TRUE(writeText(dir + "dbl.ev", "at 0 mouse-move 500 400\nat 2 key-down 121\n" + clickRow(2, 0) +
                                              clickRow(2, 0)));
    ASSERT_EQ(runIn(dir, "--seed 4 --events dbl.ev --ticks 2 --save after.gma --report dbl.json"), 0);
    EXPECT_EQ(readBytes(dir + "after.gma"), readBytes(dir + "beta.gma"));
}

TEST(SavePanel, NameWithoutExtensionIsSavedAsTypedAndNotListed) {
    TestGame g;
    GameState& s = g.s();
    const fs::path dir = fs::path(tempPath("x")).parent_path();
    s.programFolder = dir.string() + "/";
    SaveGAme(s);
    EXPECT_TRUE(s.savePanel.visible);
    EXPECT_EQ(s.savePanel.title, "Save Game");
    EXPECT_EQ(s.savePanel.fileName, "*.gma");
    s.savePanel.fileName = "plain";
    LoadSave(s);
    EXPECT_FALSE(s.savePanel.visible);
    EXPECT_TRUE(fs::exists(dir / "plain"));
    EXPECT_FALSE(fs::exists(dir / "plain.gma"));

    const fs::path before = fs::current_path();
    fs::current_path(dir);
    saveTo(s, (dir / "listed.gma").string());
    OpenGame(s);
    fs::current_path(before);
    EXPECT_EQ(s.savePanel.title, "Load Game");
    EXPECT_EQ(s.savePanel.actionCaption, "Load");
    EXPECT_EQ(s.savePanel.files, std::vector<std::string>{"listed.gma"});
}

TEST(SavePanel, AFileThatCannotBeOpenedLeavesTheGameUntouched) {
    TestGame g;
    GameState& s = g.s();
    g.ticks(3);
    s.programFolder = fs::path(tempPath("x")).parent_path().string() + "/";
    const auto before = encodeSavedGame(s);
    OpenGame(s);
    s.savePanel.fileName = "missing.gma";
    LoadSave(s);
    EXPECT_EQ(encodeSavedGame(s), before);
    ASSERT_EQ(g.services->messageBoxes.size(), 1u);
    EXPECT_EQ(g.services->messageBoxes[0].text, "I cannot :-<");
}

TEST(SavePanel, FieldEditingAndCancel) {
    TestGame g;
    GameState& s = g.s();
    OpenGame(s);
    EXPECT_TRUE(s.savePanelFocus);
    savePanelEditKey(s, 0x24);  // Home
    savePanelText(s, "my");
    EXPECT_EQ(s.savePanel.fileName, "my*.gma");
    savePanelEditKey(s, 0x2E);  // Delete
    EXPECT_EQ(s.savePanel.fileName, "my.gma");
    savePanelEditKey(s, 0x08);  // Backspace
    EXPECT_EQ(s.savePanel.fileName, "m.gma");
    // Hints of the two labels on the status line.
    savePanelMouseMove(s, 1024 - 169 + 10, 212);
    EXPECT_EQ(s.applicationHint, "Load game");
    savePanelMouseMove(s, 1024 - 169 + 130, 212);
    EXPECT_EQ(s.applicationHint, "Close window");
    savePanelMouseDown(s, 1024 - 169 + 130, 212, false);
    EXPECT_FALSE(s.savePanel.visible);
}
