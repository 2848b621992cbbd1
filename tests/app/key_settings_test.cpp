// Rebindable keys: the settings file's [keys] moves actions to other keys
// (named as SDL names keys), a bad or doubled binding stops the start naming
// its line, and a recording carries the moved keys into its replay.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/key_settings.h"
#include "app/options.h"
#include "app/recording_file.h"
#include "app/recording_reader.h"
#include "persist/save_panel.h"
#include "platform/sdl/key_names.h"
#include "state/codes.h"
#include "tests/support/scenario.h"
#include "tests/support/test_game.h"

namespace {

// The options of a settings file, its [keys] resolved: "" or the message.
std::string bindingsOf(const std::string& path, KeyBindings& out) {
    // Only the program's name is passed, so the bindings can come from nowhere but the file at
    // path.
    const char* argv[] = {"vekorath"};
    const OptionsOutcome o = readOptions(1, argv, path);
    if (!o.start) return o.error;
    // Key names are resolved in a second step, after the file itself has been read. An error from
    // either step comes back as the same kind of string, so a caller compares one result with "".
    return resolveKeySettings(o.settings.keys, virtualKeyNamed, out);
}

// A failed write is recorded as a test failure but does not stop the test; the path is returned
// either way.
std::string iniFile(const std::string& name, const std::string& text) {
    const std::string path = tempPath(name);
    EXPECT_TRUE(writeText(path, text));
    return path;
}

std::string slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

TEST(KeySettings, ARebindingMovesTheAction) {
    KeyBindings keys;
    // Moving scroll-left to A also frees Left, and "none" leaves home without a key. Both are
    // checked below.
    ASSERT_EQ(bindingsOf(iniFile("keys.ini", "scale = 1\n[keys]\nscroll-left = A\nhome = none\n"
                                             "next-planet = \"PageDown\"\nhelp = F1\npause = P\n"),
                         keys),
              "");
    TestGame g;
    GameState& s = g.s();
    // The bindings must be in the state before the hints are named, because nameKeysInHints takes
    // them from there.
    s.keyBindings = keys;
    // The buttons' hints name the moved keys.
    nameKeysInHints(s, [](int code) { return code == 'P' ? "P" : code == vk::F1 ? "F1" : "?"; });
    EXPECT_EQ(s.hudButtons[4].hint, "Pause (P)");
    // An action with no key loses the bracketed key from its hint as well.
    EXPECT_EQ(s.hudButtons[5].hint, "Go to home position");
    // The naming function above answers "?" for F2, so this text shows that the hint of an unmoved
    // action is left alone.
    EXPECT_EQ(s.hudButtons[1].hint, "New game (F2)");
    FormKeyDown(s, vk::Left, {});
    EXPECT_EQ(s.keyScroll, 0) << "Left is free now";
    FormKeyDown(s, 'A', {});
    EXPECT_EQ(s.keyScroll, 1);
    // A marker value: if F4, home's default key, still worked, the camera would move away from it.
    s.cameraX = 5000;
    FormKeyDown(s, vk::F4, {});
    EXPECT_EQ(s.cameraX, 5000) << "home is off the keyboard";
    s.focusObject = 80;
    FormKeyDown(s, vk::Next, {});
    EXPECT_EQ(s.obj(1).selected, 1) << "next-planet from 80 goes to 1";
    FormKeyDown(s, vk::F1, {});
    EXPECT_TRUE(s.helpOpenRequested);
    // While a name is typed, A types: it scrolls nothing.
    s.keyScroll = 0;
    // keyScroll was put back to 0 just above because the earlier A left it at 1, which would hide
    // the result here.
    SaveGAme(s);
    s.savePanelFocus = true;
    FormKeyDown(s, 'A', {});
    EXPECT_EQ(s.keyScroll, 0);

    // No [keys]: every action on its default key, F1 on none.
    ASSERT_EQ(bindingsOf(iniFile("plain.ini", "scale = 1\n"), keys), "");
    // keys still holds the bindings of the first file, so this passes only if resolving puts every
    // action back on its default.
    EXPECT_TRUE(keys.isDefault());
    EXPECT_EQ(keys.actionOf(vk::F1), -1);
}

TEST(KeySettings, BadOrDoubledBindingsNameTheLine) {
    const struct {
        const char* text;
        const char* says;  // after "FILE:"
    } cases[] = {
        {"[keys]\nscroll-lft = A\n", "2: \"scroll-lft\" is not a key action of this game"},
        {"[keys]\npause = A\npause = B\n", "3: pause is bound twice (also on line 2)"},
        {"[keys]\n\nhome = Hyperspace\n", "3: home: \"Hyperspace\" is not a key the game can use"},
        {"[keys]\nhome = Left Shift\n", "2: home: \"Left Shift\" is a modifier"},
        {"[keys]\nnew-game = N\nsave-game = N\n", "3: save-game: \"N\" is new-game's key too (FILE:2)"},
        {"[keys]\nscroll-left = F4\n", "2: scroll-left: \"F4\" is home's key too (by default; move home or set it to none)"},
        {"[keys]\nhelp\n", "2: not of the form action = key"},
        {"[keys]\n[sound]\n", "2: no such section"},
    };
    int k = 0;
    for (const auto& c : cases) {
        // The counter gives each case a file of its own.
        const std::string path = iniFile("bad" + std::to_string(k++) + ".ini", c.text);
        KeyBindings keys;
        std::string says = c.says;
        // The message can name the file a second time, inside its text, as in "(FILE:2)". The real
        // path is known only now, so it is put in here; the leading path is added in the check
        // below.
        if (const size_t f = says.find("FILE"); f != std::string::npos) says.replace(f, 4, path);
        EXPECT_NE(bindingsOf(path, keys).find(path + ":" + says), std::string::npos) << bindingsOf(path, keys);
    }
    // The program: status 2 and the line, before any window opens.
    const std::string path = iniFile("doubled.ini", "[keys]\nnew-game = N\nsave-game = N\n");
    const std::string err = tempPath("doubled.err");
    // The video driver named here keeps a start that got past the key check from putting up a
    // window. The error output goes to a file because std::system returns only a status.
    const std::string command = "SDL_VIDEODRIVER=none " + buildDir() + "vekorath --config " + path + " 2>" + err;
    const int status = std::system(command.c_str());
    // std::system returns a wait status, and WEXITSTATUS has a meaning only when the process ended
    // by exiting.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_NE(slurp(err).find("vekorath: " + path + ":3: save-game"), std::string::npos) << slurp(err);
}

// The moved keys are a header line that parses back; a replay (the headless
// driver's) applies them, so the recorded key does what it did.
TEST(KeySettings, ARecordingCarriesTheBindings) {
    RecordingHeader h;
    h.keys.key[keyaction::ScrollLeft] = 'A';
    h.keys.key[keyaction::FirstCommand] = vk::Next;
    const std::string header = formatRecordingHeader(h);
    // The newlines at both ends pin the whole line: only moved actions are listed, with key codes
    // in decimal, 'A' as 65 and vk::Next as 34.
    EXPECT_NE(header.find("\nkeys scroll-left=65 next-own-planet=34\n"), std::string::npos) << header;
    // The reader's refusal without its "PATH:LINE: ".
    auto opened = [](const std::string& text, RecordingReader& r) {
        const std::string path = tempPath("keys-header.rec");
        EXPECT_TRUE(writeText(path, text));
        const std::string why = r.open(path);
        // An empty answer must be returned as it is: find would give npos, and npos + 2 wraps to
        // 1, past the end of an empty string, so substr would throw.
        return why.empty() ? why : why.substr(why.find(": ") + 2);
    };
    RecordingReader back;
    ASSERT_EQ(opened(header + "at 0 end\n", back), "");
    EXPECT_EQ(back.summary().header.keys.key, h.keys.key);
    EXPECT_EQ(formatRecordingHeader(RecordingHeader{}).find("keys"), std::string::npos) << "the defaults: no line";
    const std::string start = "vekorath-recording 1\nseed 9\nscreen 1024x768\nscale 1\nspeed 1\n";
    RecordingReader twice, same;
    EXPECT_EQ(opened(start + "keys scroll-left=65 scroll-up=65\nat 0 end\n", same), "keys: two actions on key 65");
    // header already has its keys line, so a second one is refused even though it moves another
    // action to another key.
    EXPECT_EQ(opened(header + "keys scroll-up=66\nat 0 end\n", twice), "keys: given twice");

    // Key 65 is down from tick 5 to tick 10, five ticks in all. The pointer rests far from the
    // frame's edges, so edge scrolling adds nothing.
    const std::string body = "at 0 mouse-move 500 400\nat 0 start-timer\nat 5 key-down 65\nat 10 key-up 65\nat 20 end\n";
    int32_t cameraX[2] = {};
    // Both runs play the same seed and events; only the second has the keys line.
    for (int moved = 0; moved < 2; ++moved) {
        const std::string rec = tempPath("keys" + std::to_string(moved) + ".rec");
        const std::string save = tempPath("keys" + std::to_string(moved) + ".gma");
        ASSERT_TRUE(writeText(rec, start + (moved ? "keys scroll-left=65\n" : "") + body));
        // The replay runs in another process, so the saved game is what brings its camera position
        // back to this test.
        const std::string command = buildDir() + "vekorath-headless --replay " + rec + " --save " + save + " >/dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0);
        TestGame g;
        ASSERT_TRUE(loadFrom(g.s(), save));
        cameraX[moved] = g.s().cameraX;
    }
    // Scrolling left lowers cameraX by 20 a tick, so the moved run ends 100 lower. Taking the
    // difference cancels the starting position, which both runs share.
    EXPECT_EQ(cameraX[0] - cameraX[1], 5 * 20) << "five ticks of scrolling left";
}
