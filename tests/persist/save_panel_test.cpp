// The load/save panel through the headless driver: F11, a typed name and
// Enter save the game; F10, a row chosen from the list and Enter load it back
// byte for byte. The driver is copied into a folder of its own, its program
// folder, where saves go and the list looks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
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
// dbl marks the press as the window system's second of a double click.
std::string clickRow(int at, int row, bool dbl = false) {
    const int x = 1024 - 169 + 30, y = 49 + 16 * row + 8;
    return "at " + std::to_string(at) + " mouse-down left " + std::to_string(x) + " " + std::to_string(y) +
           (dbl ? " double\n" : "\n") + "at " + std::to_string(at) + " mouse-up left " + std::to_string(x) + " " +
           std::to_string(y) + "\n";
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

TEST(SavePanel, DoubleClickOnARowLoadsItAndTwoPlainPressesDoNot) {
    const std::string dir = driverFolder();
    ASSERT_EQ(runIn(dir, "--seed 3 --ticks 12 --save beta.gma"), 0);  // row 0 of the list
    // The double click is the window system's word, not two presses in one tick.
    const std::string open = "at 0 mouse-move 500 400\nat 2 key-down 121\n";
    ASSERT_TRUE(writeText(dir + "one.ev", open + clickRow(2, 0)));
    ASSERT_TRUE(writeText(dir + "two.ev", open + clickRow(2, 0) + clickRow(2, 0)));
    ASSERT_EQ(runIn(dir, "--seed 4 --events one.ev --ticks 2 --save z1"), 0);
    ASSERT_EQ(runIn(dir, "--seed 4 --events two.ev --ticks 2 --save z2"), 0);
    EXPECT_EQ(readBytes(dir + "z2"), readBytes(dir + "z1"));
    EXPECT_NE(readBytes(dir + "z2"), readBytes(dir + "beta.gma"));
    ASSERT_TRUE(writeText(dir + "dbl.ev", open + clickRow(2, 0) + clickRow(3, 0, true)));
    ASSERT_EQ(runIn(dir, "--seed 4 --events dbl.ev --ticks 3 --save z3"), 0);
    EXPECT_EQ(readBytes(dir + "z3"), readBytes(dir + "beta.gma"));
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

namespace {

// Every file below a folder with its bytes, to see that nothing changed.
std::map<std::string, std::vector<uint8_t>> filesBelow(const fs::path& root) {
    std::map<std::string, std::vector<uint8_t>> all;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) all[fs::relative(e.path(), root).string()] = readBytes(e.path().string());
    return all;
}

}  // namespace

TEST(SavePanel, ANameStaysInTheGamesFolderAndOnlyASavedGameIsReplaced) {
    TestGame g;
    g.ticks(3);
    GameState& s = g.s();
    // The game's folder inside a folder that holds a saved game of its own.
    const fs::path root = fs::path(tempPath("x")).parent_path() / "names";
    const fs::path game = root / "game";
    fs::create_directories(game / "sub");
    fs::copy_file(buildDir() + "Vekorath.unt", game / "Vekorath.unt");
    ASSERT_TRUE(writeText((game / "notes.txt").string(), "my notes"));
    TestGame other(9);
    ASSERT_TRUE(saveTo(other.s(), (root / "x.gma").string()));
    s.programFolder = game.string() + "/";

    struct Case {
        bool save;
        std::string name;
    };
    const Case refused[] = {
        {true, "../x.gma"},     {true, "../y.gma"},     {true, "sub/y.gma"}, {true, root.string() + "/z.gma"},
        {true, "..\\x.gma"},    {true, "Vekorath.unt"}, {true, "notes.txt"}, {true, "sub"},
        {false, "../x.gma"},    {false, "sub/../../x.gma"},
    };
    const auto files = filesBelow(root);
    const auto before = encodeSavedGame(s);
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        g.services->messageBoxes.clear();
        c.save ? SaveGAme(s) : OpenGame(s);
        s.savePanel.fileName = c.name;
        LoadSave(s);
        EXPECT_FALSE(s.savePanel.visible);
        ASSERT_EQ(g.services->messageBoxes.size(), 1u);
        EXPECT_EQ(g.services->messageBoxes[0].text, "I cannot :-<");
        EXPECT_TRUE(filesBelow(root) == files) << "no file written, replaced or left behind";
        EXPECT_EQ(encodeSavedGame(s), before);
    }

    // A saved game of the folder is replaced without asking.
    g.services->messageBoxes.clear();
    ASSERT_TRUE(saveTo(other.s(), (game / "old.gma").string()));
    SaveGAme(s);
    s.savePanel.fileName = "old.gma";
    LoadSave(s);
    EXPECT_TRUE(g.services->messageBoxes.empty());
    EXPECT_EQ(readBytes((game / "old.gma").string()), before);
}

TEST(SavePanel, TheNameIsSelectedWhenThePanelOpens) {
    TestGame g;
    TfrmZrStart& w = *g.window;
    GameState& s = g.s();
    s.programFolder = fs::path(tempPath("x")).parent_path().string() + "/";
    struct Case {
        std::vector<int> keys;  // pressed before the text is typed
        const char* typed;
        const char* field;
    };
    const Case cases[] = {
        {{}, "alpha.gma", "alpha.gma"},
        {{vk::Back}, "b.gma", "b.gma"},
        {{vk::Delete}, "", ""},
        {{vk::End}, "x", "*.gmax"},
        {{vk::Right, vk::Back}, "", "*.gm"},
        {{vk::Left}, "my", "my*.gma"},
        {{vk::Home, vk::Delete}, "", ".gma"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        s.savePanel.fileName = "*.gma";
        w.keyDown(vk::F11, {});
        ASSERT_TRUE(s.savePanel.visible);
        for (int key : c.keys) w.keyDown(key, {});
        w.textInput(c.typed);
        EXPECT_EQ(s.savePanel.fileName, c.field);
        w.keyDown(vk::Escape, {});
    }
    // The selection shows as a lit band behind the name; typed over and saved,
    // the file has the typed name.
    w.keyDown(vk::F11, {});
    const platform::Bitmap& frame = w.composeFrame();
    EXPECT_EQ(frame.pixel(1024 - 169 + 10, 30), platform::rgb(0, 96, 96));
    w.textInput("typed.gma");
    w.keyDown(vk::Return, {});
    EXPECT_TRUE(g.services->messageBoxes.empty());
    EXPECT_EQ(readBytes(s.programFolder + "typed.gma"), encodeSavedGame(s));
    // A row chosen from the list, or a click in the field, ends the selection.
    w.keyDown(vk::F10, {});
    savePanelMouseDown(s, 1024 - 169 + 20, 30, false);
    w.textInput("2");
    EXPECT_EQ(s.savePanel.fileName, "typed.gma2");
}

TEST(SavePanel, NothingOpensOrIsWrittenUnderTheTitle) {
    TestGame g(5, 1024, 768, false);  // the title: no galaxy yet
    TfrmZrStart& w = *g.window;
    GameState& s = g.s();
    const fs::path dir = fs::path(tempPath("x")).parent_path() / "title";
    fs::create_directories(dir);
    s.programFolder = dir.string() + "/";
    auto tryPanel = [&](auto open) {
        open();
        EXPECT_FALSE(s.savePanel.visible);
        w.textInput("title.gma");
        w.keyDown(vk::Return, {});
    };
    tryPanel([&] { w.keyDown(vk::F10, {}); });
    tryPanel([&] { w.keyDown(vk::F11, {}); });
    tryPanel([&] { runCommand(s, cmd::OpenGame, {}); });
    tryPanel([&] { runCommand(s, cmd::SaveGame, {}); });
    EXPECT_TRUE(g.services->messageBoxes.empty());
    EXPECT_TRUE(fs::is_empty(dir));
    // The title's world itself is no game the load would take: never written.
    EXPECT_FALSE(saveTo(s, (dir / "direct.gma").string()));
    EXPECT_EQ(g.services->messageBoxes.size(), 1u);
    EXPECT_TRUE(fs::is_empty(dir));

    // With the first galaxy the same keys save a game that loads.
    w.onStartTimer();
    w.keyDown(vk::F11, {});
    EXPECT_TRUE(s.savePanel.visible);
    w.textInput("first.gma");
    w.keyDown(vk::Return, {});
    const std::vector<uint8_t> saved = readBytes((dir / "first.gma").string());
    EXPECT_EQ(saved, encodeSavedGame(s));
    EXPECT_EQ(savedGameFault(saved), "");
}

// Typed names reach the disk as the UTF-8 the window system typed: a Greek
// letter is not dropped into another file's name, Backspace takes a whole
// character, and a name longer than the file system takes is refused whole.
TEST(SavePanel, TypedNamesAreKeptWholeInUtf8) {
    TestGame g;
    TfrmZrStart& w = *g.window;
    GameState& s = g.s();
    g.ticks(2);
    const fs::path dir = fs::path(tempPath("x")).parent_path() / "utf8";
    fs::create_directories(dir);
    s.programFolder = dir.string() + "/";
    TestGame other(9);
    ASSERT_TRUE(saveTo(other.s(), (dir / "mega.gma").string()));
    const auto mega = readBytes((dir / "mega.gma").string());
    auto saveAs = [&](const std::string& typed) {
        g.services->messageBoxes.clear();
        w.keyDown(vk::F11, {});
        w.textInput(typed);
        w.keyDown(vk::Return, {});
    };
    const std::string omega = "\xCE\xA9mega.gma", nihon = "\xE6\x97\xA5\xE6\x9C\xAC.gma";
    saveAs(omega);
    saveAs(nihon);
    EXPECT_TRUE(g.services->messageBoxes.empty());
    EXPECT_EQ(readBytes((dir / omega).string()), encodeSavedGame(s));
    EXPECT_EQ(readBytes((dir / nihon).string()), encodeSavedGame(s));
    EXPECT_EQ(readBytes((dir / "mega.gma").string()), mega);
    EXPECT_FALSE(fs::exists(dir / ".gma"));

    // Editing steps over whole characters: Left over "Ωm", Backspace takes Ω.
    w.keyDown(vk::F10, {});
    w.textInput("\xCE\xA9m.gma");
    for (int k = 0; k < 5; ++k) w.keyDown(vk::Left, {});
    w.keyDown(vk::Back, {});
    EXPECT_EQ(s.savePanel.fileName, "m.gma");
    w.textInput("\xC3\xA9");
    w.keyDown(vk::Delete, {});
    EXPECT_EQ(s.savePanel.fileName, "\xC3\xA9.gma");
    w.keyDown(vk::Escape, {});

    // Long names are kept whole up to the file system's 255 bytes (the
    // temporary file's name does not grow with them); past it is refused.
    for (const std::string& longName : {std::string(226, 'a') + ".gma", std::string(251, 'a') + ".gma"}) {
        saveAs(longName);
        EXPECT_TRUE(g.services->messageBoxes.empty()) << longName.size();
        EXPECT_EQ(readBytes((dir / longName).string()), encodeSavedGame(s)) << longName.size();
    }
    const auto files = filesBelow(dir);
    for (const std::string& tooLong : {std::string(252, 'b') + ".gma", std::string(250, 'x') + "\xCE\xA9.gma"}) {
        saveAs(tooLong);
        ASSERT_EQ(g.services->messageBoxes.size(), 1u) << tooLong.size();
        EXPECT_EQ(g.services->messageBoxes[0].text, "I cannot :-<");
        EXPECT_TRUE(g.services->messageBoxes[0].detail.starts_with("File name too long: "))
            << g.services->messageBoxes[0].detail;
        EXPECT_TRUE(filesBelow(dir) == files) << "nothing written under a cut name";
    }
}

// A name longer than the field scrolls so that the caret shows: at the end of
// a 60-character name its last characters are in the field, after Home its first.
TEST(SavePanel, ALongNameKeepsTheCaretInView) {
    TestGame g;
    TfrmZrStart& w = *g.window;
    const int x0 = 1024 - 169;
    auto field = [&] {
        const platform::Bitmap& f = w.composeFrame();
        std::vector<platform::Colour> px;
        for (int y = 25; y < 46; ++y)
            for (int x = x0 + 9; x < x0 + 161; ++x) px.push_back(f.pixel(x, y));
        return px;
    };
    auto typed = [&](const std::string& name) {
        w.keyDown(vk::F11, {});
        w.textInput(name);
        EXPECT_EQ(g.s().savePanel.fileName, name);
        const auto atEnd = field();
        w.keyDown(vk::Home, {});
        const auto atHome = field();
        w.keyDown(vk::Escape, {});
        return std::pair{atEnd, atHome};
    };
    const std::string head(52, 'n');
    const auto [endA, homeA] = typed(head + "XY12.gma");
    const auto [endB, homeB] = typed(head + "QZ34.gma");
    EXPECT_NE(endA, endB) << "the end of the name is not shown with the caret there";
    EXPECT_EQ(homeA, homeB) << "after Home the field shows the name's start";
    EXPECT_NE(endA, homeA);
    // A name that fits is shown from its start wherever the caret is.
    const auto [shortEnd, shortHome] = typed("short.gma");
    int differing = 0;
    for (size_t i = 0; i < shortEnd.size(); ++i) differing += shortEnd[i] != shortHome[i];
    EXPECT_LE(differing, 2 * 21) << "only the caret moves";
}
