// The mended controls (all off by default): each one's test plays the same
// input with it off and on. And the window's own changes (the pointer gone,
// the focus lost or back), which stop the edge scrolling whatever is set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/modern_settings.h"
#include "app/options.h"
#include "app/recorder.h"
#include "app/recording_file.h"
#include "app/recording_reader.h"
#include "app/window.h"
#include "media/help_browser.h"
#include "persist/save_file.h"
#include "platform/headless/headless_services.h"
#include "tests/support/scenario.h"
#include "tests/support/test_game.h"

namespace {

// The window as the programs make it, the mended controls set before its
// creation event; the first galaxy started unless the start menu waits.
struct Game {
    HeadlessServices services{buildDir()};
    std::unique_ptr<TfrmZrStart> window = std::make_unique<TfrmZrStart>(services, 1024, 768, 7, buildDir());
    TfrmZrStart& w = *window;

    explicit Game(const Modern& m, Recorder* recorder = nullptr) {
        services.tickSource = [this] { return w.mainTicks(); };
        w.state().modern = m;
        w.record(recorder);
        w.FormCreate();
        w.mouseMove({}, 512, 384);
        if (!m.startMenu) w.onStartTimer();
    }
    GameState& s() { return w.state(); }
    void ticks(int n) {
        for (int k = 0; k < n && s().tmrMainEnabled; ++k) w.onMainTimer();
    }
    void key(int vk) {
        w.keyDown(vk, {});
        w.keyUp(vk, {});
    }
    // A click as a player makes it: the pointer there for a tick (which finds
    // the button under it), then the press and the release.
    void click(MouseButton b, int x, int y) {
        w.mouseMove({}, x, y);
        ticks(1);
        w.mouseDown(b, {}, x, y);
        w.mouseUp(b, {}, x, y);
    }
};

Modern only(bool Modern::*field) {
    Modern m;
    m.*field = true;
    return m;
}

// An own planet at (1500, 1500), another at (3000, 1500), an own cruiser at
// (1600, 1500) and an enemy planet at (1400, 1800); the camera at (1000, 1000).
void smallWorld(GameState& s) {
    clearWorld(s);
    placePlanet(s, 1, PlayerClan, 1500, 1500);
    placePlanet(s, 2, PlayerClan, 3000, 1500);
    placePlanet(s, 3, 2, 1400, 1800);
    placeCruiser(s, 81, PlayerClan, kind::Zerkovan, 1600, 1500);
}

void selectOnly(Game& g, int index) {
    for (int i = 1; i <= g.s().highestObject; ++i) g.s().obj(i).selected = i == index;
    g.ticks(1);
    ASSERT_EQ(g.s().focusObject, index);
}

OptionsOutcome options(std::vector<std::string> args, const std::string& file = "") {
    std::string path = "/nonexistent/settings.ini";
    if (!file.empty()) {
        path = tempPath("settings.ini");
        EXPECT_TRUE(writeText(path, file));
    }
    args.insert(args.begin(), "vekorath");
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());
    return readOptions(static_cast<int>(argv.size()), argv.data(), path);
}

std::vector<std::string> namesOn(const Modern& m) {
    std::vector<std::string> names;
    for (const ModernSwitch& sw : ModernSwitches)
        if (m.*sw.field) names.push_back(sw.name);
    return names;
}

}  // namespace

TEST(Modern, OptionsTurnThemOnAndEachOneOwnSwitchWins) {
    const std::vector<std::string> all = namesOn(allModern());
    ASSERT_EQ(all.size(), 9u);
    struct Case {
        std::vector<std::string> args;
        std::string file;
        std::vector<std::string> on;
    };
    const Case cases[] = {
        {{}, "", {}},
        {{"--modern"}, "", all},
        {{}, "modern = true\n", all},
        {{"--f1-help", "--gma-names"}, "", {"f1-help", "gma-names"}},
        {{}, "auto-pause = yes\n", {"auto-pause"}},
        // The switch of one, true or false, wins over modern wherever each stands.
        {{"--modern", "--auto-pause=false"}, "", {"panels-catch-clicks", "f1-help", "pause-mark", "clan-marks",
                                                 "mixed-effects", "start-menu", "gma-names", "resizable"}},
        {{"--modern"}, "start-menu = false\nresizable = off\n",
         {"panels-catch-clicks", "f1-help", "pause-mark", "auto-pause", "clan-marks", "mixed-effects", "gma-names"}},
        // The command line wins over the file for the same switch.
        {{"--pause-mark=false"}, "pause-mark = true\n", {}},
        {{"--pause-mark"}, "modern = false\n", {"pause-mark"}},
    };
    for (const Case& c : cases) {
        const OptionsOutcome out = options(c.args, c.file);
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(out.start) << out.error;
        EXPECT_EQ(namesOn(out.settings.modern), c.on);
    }
    // The old switches keep their meaning when the file says false.
    const OptionsOutcome quiet = options({}, "no-music = false\nno-sound = true\n");
    ASSERT_TRUE(quiet.start) << quiet.error;
    EXPECT_TRUE(quiet.settings.music);
    EXPECT_FALSE(quiet.settings.sound);
    EXPECT_FALSE(options({"--modern=maybe"}).start);
    EXPECT_NE(options({}, "modern-free = 1\n").error.find("\"modern-free\" is not a setting"), std::string::npos);
}

TEST(Modern, PanelsCatchPressesAndReleasesThatWouldReachTheWorld) {
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "on" : "off");
        Game g(on ? only(&Modern::panelsCatchClicks) : Modern{});
        GameState& s = g.s();
        smallWorld(s);
        // A left click on the information panel of the own planet, and one on
        // the planet panel: off, each is a click on empty space that deselects.
        for (const auto& [x, y] : {std::pair{900, 500}, std::pair{964, 20}, std::pair{995, 560}}) {
            selectOnly(g, 1);
            g.click(MouseButton::Left, x, y);
            g.ticks(1);
            EXPECT_EQ(s.obj(1).selected != 0, on) << x << "," << y;
        }
        // A right click on the cruiser's information panel: off, an order into the world beneath.
        selectOnly(g, 81);
        g.click(MouseButton::Right, 900, 500);
        EXPECT_EQ(s.obj(81).orderTimer == 50, !on);
        // A rectangle from the world let go over the panel: off, it selects
        // what it boxed (the own cruiser); on, it is dropped.
        selectOnly(g, 1);
        g.w.mouseMove({}, 480, 480);
        g.ticks(1);
        g.w.mouseDown(MouseButton::Left, {}, 480, 480);
        g.w.mouseMove({}, 900, 540);
        g.w.mouseUp(MouseButton::Left, {}, 900, 540);
        EXPECT_EQ(s.dragging, 0);
        g.ticks(1);
        EXPECT_EQ(s.focusObject, on ? 1 : 81);
        // The panels' own buttons work as before: "Next planet" under the planet panel.
        selectOnly(g, 1);
        g.click(MouseButton::Left, 1024 - 26 + 8, 126 + 8);
        EXPECT_EQ(s.obj(2).selected, 1);
        EXPECT_EQ(s.obj(1).selected, 0);
    }
}

TEST(Modern, F1OpensTheHelp) {
    for (const bool on : {false, true}) {
        Game g(on ? only(&Modern::f1Help) : Modern{});
        g.ticks(2);
        g.key(vk::F1);
        EXPECT_EQ(g.s().helpVisible, on);
        EXPECT_EQ(g.s().tmrMainEnabled, !on);
        EXPECT_EQ(g.w.helpBrowser().currentPage().empty(), !on);
    }
}

TEST(Modern, ThePauseMarkIsOverTheFrozenFrameOnceAndGoneAtResume) {
    // White pixels in the middle of the picture, where "PAUSED" goes.
    auto whiteInMiddle = [](const platform::Bitmap& b) {
        int n = 0;
        for (int y = b.height() / 2 - 10; y < b.height() / 2 + 10; ++y)
            for (int x = b.width() / 2 - 40; x < b.width() / 2 + 40; ++x) n += b.pixel(x, y) == platform::White;
        return n;
    };
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "on" : "off");
        Game g(on ? only(&Modern::pauseMark) : Modern{});
        smallWorld(g.s());
        g.ticks(3);
        g.w.composeFrame();
        const int before = whiteInMiddle(g.s().backBuffer);
        g.key(vk::Pause);
        ASSERT_TRUE(g.w.paused());
        // The frozen frame is shown again once, with the mark.
        EXPECT_EQ(g.w.frameDirty(), on);
        const platform::Bitmap& paused = g.w.composeFrame();
        EXPECT_FALSE(g.w.frameDirty());
        EXPECT_EQ(&paused == &g.s().backBuffer, !on);
        EXPECT_EQ(whiteInMiddle(paused) > before + 20, on) << whiteInMiddle(paused) << " " << before;
        EXPECT_EQ(whiteInMiddle(g.s().backBuffer), before);  // the game's own frame has no mark
        g.key(vk::Pause);
        EXPECT_EQ(g.w.frameDirty(), on);  // the mark goes even before the next tick draws
        g.ticks(1);
        EXPECT_EQ(&g.w.composeFrame(), &g.s().backBuffer);
    }
}

TEST(Modern, AutoPausePausesWhenTheFocusGoesAndResumesOnlyItsOwnPause) {
    struct Case {
        bool on;
        bool pausedBefore;  // the player paused before the focus went
        bool pausedAway, pausedBack;
    };
    for (const Case c : {Case{false, false, false, false}, Case{true, false, true, false},
                         Case{true, true, true, true}, Case{false, true, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.on << c.pausedBefore);
        Game g(c.on ? only(&Modern::autoPause) : Modern{});
        g.ticks(3);
        const int hovered = g.s().hoveredCommand;
        if (c.pausedBefore) g.key(vk::Pause);
        g.w.focusLost();
        EXPECT_EQ(g.w.paused(), c.pausedAway);
        const int ticks = g.w.mainTicks();
        g.ticks(5);
        EXPECT_EQ(g.w.mainTicks(), ticks + (c.pausedAway ? 0 : 5));
        g.w.focusGained();
        EXPECT_EQ(g.w.paused(), c.pausedBack);
        // The click that brings the focus back does not pause the game again.
        if (c.on && !c.pausedBefore) {
            EXPECT_EQ(g.s().hoveredCommand, hovered);
        }
    }
    // Paused itself, then resumed and paused by the player while away: the return leaves it paused.
    Game g(only(&Modern::autoPause));
    g.ticks(3);
    g.w.focusLost();
    g.key(vk::Pause);
    g.key(vk::Pause);
    g.w.focusGained();
    EXPECT_TRUE(g.w.paused());
}

TEST(Modern, EdgeScrollingStopsWhenThePointerLeavesOrTheFocusGoes) {
    for (const bool leave : {true, false}) {
        Game g(Modern{});
        GameState& s = g.s();
        smallWorld(s);
        s.cameraX = 20000;
        g.w.mouseMove({}, 1023, 300);
        g.ticks(2);
        EXPECT_EQ(s.cameraX, 20040);
        if (leave) g.w.mouseLeave();
        else g.w.focusLost();
        g.ticks(5);
        EXPECT_EQ(s.cameraX, 20040);
        // Back in the window at the same edge: it scrolls again.
        g.w.mouseMove({}, 1023, 300);
        g.ticks(1);
        EXPECT_EQ(s.cameraX, 20060);
    }
}

TEST(Modern, TheStartMenuWaitsOnTheTitleForAChoice) {
    // The buttons' middles: New game, Load game, Help, Quit.
    const int x = 512, ys[4] = {330, 366, 402, 438};
    EXPECT_TRUE(TestGame(7, 1024, 768, false).s().tmrStartEnabled);  // the title's timer
    Game g(only(&Modern::startMenu));
    GameState& s = g.s();
    EXPECT_FALSE(s.tmrStartEnabled);
    EXPECT_TRUE(s.idleHookInstalled);
    // Help over the title, closed with Esc: the title again, nothing ticking.
    g.click(MouseButton::Left, x, ys[2]);
    EXPECT_TRUE(s.helpVisible);
    g.key(vk::Escape);
    EXPECT_FALSE(s.helpVisible);
    EXPECT_FALSE(s.tmrMainEnabled);
    EXPECT_EQ(s.gamesStarted, 0);
    // A press on one button let go on another chooses nothing; other keys do nothing.
    g.w.mouseDown(MouseButton::Left, {}, x, ys[3]);
    g.w.mouseUp(MouseButton::Left, {}, x, ys[0]);
    g.key(vk::Pause);
    g.key(vk::F2);
    EXPECT_FALSE(s.terminate);
    EXPECT_EQ(s.gamesStarted, 0);
    EXPECT_FALSE(s.tmrMainEnabled || s.tmrStartEnabled);
    // Enter starts the game.
    g.key(vk::Return);
    EXPECT_EQ(s.gamesStarted, 1);
    EXPECT_TRUE(s.tmrMainEnabled);
    EXPECT_FALSE(s.idleHookInstalled);

    Game load(only(&Modern::startMenu));
    load.click(MouseButton::Left, x, ys[1]);
    EXPECT_EQ(load.s().gamesStarted, 1);
    EXPECT_TRUE(load.s().savePanel.visible);
    EXPECT_EQ(load.s().savePanel.title, "Load Game");

    Game quit(only(&Modern::startMenu));
    quit.click(MouseButton::Left, x, ys[3]);
    EXPECT_TRUE(quit.s().terminate);
}

TEST(Modern, SaveNamesGetTheirEndingAndTheMessageLineSaysSo) {
    struct Case {
        bool on;
        std::string typed, written, message;
    };
    const Case cases[] = {
        {false, "mygame", "mygame", ""},
        {true, "mygame", "mygame.gma", "Saved: mygame.gma"},
        {true, "kept.gma", "kept.gma", "Saved: kept.gma"},
        {true, "shout.GMA", "shout.GMA", "Saved: shout.GMA"},
        {true, "a.gm", "a.gm.gma", "Saved: a.gm.gma"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Game g(c.on ? only(&Modern::gmaNames) : Modern{});
        const std::string folder = tempPath(c.typed + (c.on ? "-on" : "-off")) + "/";
        std::filesystem::create_directories(folder);
        g.s().saveFolder = folder;
        g.ticks(2);
        g.s().messageText.clear();
        g.key(vk::F11);
        g.w.textInput(c.typed);
        g.key(vk::Return);
        EXPECT_EQ(std::filesystem::file_size(folder + c.written), SavedGameSize);
        EXPECT_EQ(g.s().messageText, c.message);
    }
}

TEST(Modern, EventsAndRecordingsHoldTheWindowChangesAndTheSettings) {
    std::vector<InputEvent> events;
    ASSERT_EQ(parseEvents("at 3 mouse-leave\nat 3 focus-lost\nat 9 focus-gained # back\n", events).line, 0);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(formatEvent(events[0]), "at 3 mouse-leave");
    EXPECT_EQ(formatEvent(events[1]), "at 3 focus-lost");
    EXPECT_EQ(formatEvent(events[2]), "at 9 focus-gained");
    EXPECT_EQ(parseEvents("at 3 focus-lost now\n", events).why, "\"focus-lost\" takes no values");

    const std::string today = "vekorath-recording 1\nseed 9\nscreen 1024x768\nscale 1\nspeed 4\n";
    RecordingHeader h;
    h.seed = 9;
    h.speed = 4;
    const std::string stamp = formatRecordingHeader(h);  // nothing set: no line of the mended controls
    EXPECT_EQ(stamp.find("modern"), std::string::npos) << stamp;
    h.modern = allModern();
    const std::string header = formatRecordingHeader(h);
    EXPECT_EQ(header, stamp + "modern panels-catch-clicks f1-help auto-pause start-menu gma-names\n");
    // The text opened as a recording: its line and why ("" when it reads).
    auto opened = [](const std::string& text, RecordingReader& r) {
        const std::string path = tempPath("modern-header.rec");
        EXPECT_TRUE(writeText(path, text));
        const std::string why = r.open(path);
        if (why.empty()) return std::make_pair(0, why);
        const size_t colon = why.find(':', path.size()), space = why.find(": ", colon);
        return std::make_pair(std::atoi(why.c_str() + colon + 1), why.substr(space + 2));
    };
    {
        RecordingReader r;
        ASSERT_EQ(opened(header + "at 0 key-down 13\nat 1 end\n", r).first, 0);
        EXPECT_EQ(recordedModernNames(r.summary().header.modern), recordedModernNames(allModern()));
        EXPECT_FALSE(r.summary().header.modern.pauseMark);
    }
    {
        RecordingReader r;
        ASSERT_EQ(opened(today + "at 0 end\n", r).first, 0);
        EXPECT_TRUE(recordedModernNames(r.summary().header.modern).empty());
    }
    const std::pair<std::string, std::string> bad[] = {
        {"modern pause-mark\n", "modern: \"pause-mark\" is not a setting a recording holds"},
        {"modern f1-help f1-help\n", "modern: f1-help is named twice"},
        {"modern\n", "\"modern\" names at least one setting"},
        {"at 0 key-down 13\nmodern f1-help\n", "expected \"at T ...\""},
    };
    for (const auto& [lines, why] : bad) {
        RecordingReader r;
        const auto [line, said] = opened(today + lines + "at 1 end\n", r);
        EXPECT_EQ(said, why);
        EXPECT_EQ(line, lines.rfind("at", 0) == 0 ? 7 : 6);
    }
}

// Every mended control on, the game started from the menu, paused by the
// focus, helped, clicked on its panels and saved: the headless driver replays
// it with every checkpoint matching, and only with the settings its header holds.
TEST(Modern, AModernRecordingReplaysHeadlessWithEveryCheckpoint) {
    const std::string path = tempPath("modern.rec");
    const std::string folder = tempPath("saves") + "/";
    std::filesystem::create_directories(folder);
    {
        RecordingHeader header{7, 1024, 768, 1, 4};
        header.modern = allModern();
        Recorder rec(path, header);
        Game g(allModern(), &rec);
        g.s().saveFolder = folder;
        g.key(vk::Return);
        g.ticks(30);
        g.click(MouseButton::Left, 400, 300);
        g.click(MouseButton::Left, 900, 500);
        g.click(MouseButton::Right, 900, 500);
        g.w.focusLost();
        g.ticks(10);
        g.w.focusGained();
        g.w.mouseMove({}, 1023, 300);
        g.ticks(40);
        g.w.mouseLeave();
        g.ticks(40);
        g.key(vk::F1);
        g.key(vk::Escape);
        g.key(vk::F11);
        g.w.textInput("kept");
        g.key(vk::Return);
        g.ticks(1300 - g.w.mainTicks());
        g.w.FormDestroy();
        ASSERT_EQ(rec.takeFailure(), "");
    }
    ASSERT_TRUE(std::filesystem::exists(folder + "kept.gma"));
    const HeadlessResult r = runHeadless({"--replay", path});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("checkpoint 1200 "), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("replayed to the end at tick 1300: 2 checkpoints match"), std::string::npos) << r.output;
    // Without its settings the same events play another game.
    std::string text = readText(path);
    const size_t at = text.find("modern ");
    ASSERT_NE(at, std::string::npos);
    text.erase(at, text.find('\n', at) + 1 - at);
    const std::string plain = tempPath("plain.rec");
    ASSERT_TRUE(writeText(plain, text));
    EXPECT_EQ(runHeadless({"--replay", plain}).exitCode, 3);
}

// --load with the start menu: the first game's bytes follow the key that
// started it (not the start timer), ahead of any list of the panel.
TEST(Modern, AMenuStartedGameFromAFileReplaysFromItsRecording) {
    const std::string saved = tempPath("first.gma");
    {
        TestGame other(11);
        other.ticks(5);
        ASSERT_TRUE(saveTo(other.s(), saved));
    }
    const std::string path = tempPath("loaded.rec");
    {
        Modern m = only(&Modern::startMenu);
        RecordingHeader header{7, 1024, 768, 1, 4};
        header.modern = m;
        Recorder rec(path, header);
        Game g(m, &rec);
        g.w.startFrom(saved);
        g.key(vk::Return);
        g.ticks(30);
        g.key(vk::F10);  // the panel's list comes after the first load
        g.key(vk::Escape);
        g.ticks(30);
        g.w.FormDestroy();
    }
    const HeadlessResult r = runHeadless({"--replay", path});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("1 checkpoints match"), std::string::npos) << r.output;
}
