// Files that are not there: without "Vekorath.unt" start-up fails with
// StartupError (the program shows it in the error box); without the sounds,
// the music, the soundfont or the help pages the game plays on, silent or
// page-less.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/sdl/fluid_music.h"
#include "media/help_browser.h"
#include "platform/headless/headless_services.h"
#include "tests/robustness/play_folder.h"
#include "tests/support/invariants.h"
#include "tests/support/test_game.h"

namespace fs = std::filesystem;

TEST(MissingFiles, NoCallsignWordsEndsStartUp) {
    PlayFolder folder(true, false);
    HeadlessServices services(folder.path());
    EXPECT_THROW(TfrmZrStart(services, 1024, 768, 1, folder.path()), StartupError);
    // A folder of that name is no readable file either.
    fs::create_directory(folder.path() + "Vekorath.unt");
    EXPECT_THROW(TfrmZrStart(services, 1024, 768, 1, folder.path()), StartupError);
}

TEST(MissingFiles, FewCallsignWordsStillPlay) {
    PlayFolder folder(false, false);
    std::ofstream(folder.path() + "Vekorath.unt") << "Red\nFox\n";
    HeadlessServices services(folder.path());
    TfrmZrStart w(services, 1024, 768, 2, folder.path());
    w.FormCreate();
    w.onStartTimer();
    GameState& s = w.state();
    EXPECT_EQ(s.callsignWords[1], "Fox");
    EXPECT_EQ(s.callsignWords[2], "");
    // The information panel names the selected cruisers by their callsigns.
    for (int i = FirstCruiser; i <= s.highestObject; ++i)
        if (s.obj(i).alive && s.obj(i).owner == PlayerClan) s.obj(i).selected = 1;
    for (int k = 0; k < 20; ++k) {
        w.onMainTimer();
        ASSERT_EQ(checkInvariants(s), "");
    }
}

TEST(MissingFiles, NoSoundsMusicOrHelpLeavesASilentPagelessGame) {
    PlayFolder folder(false);
    HeadlessServices services(folder.path());
    TfrmZrStart w(services, 1024, 768, 3, folder.path());
    services.tickSource = [&w] { return w.mainTicks(); };
    w.FormCreate();
    w.onStartTimer();
    GameState& s = w.state();
    EXPECT_FALSE(services.musicOpenNow) << "no Vek1.mid: no music at start-up";
    for (int k = 0; k < 50; ++k) w.onMainTimer();
    // A battle in view wants the battle music, which is not there either.
    s.musicWanted = 2;
    for (int k = 0; k < 50; ++k) {
        w.onMainTimer();
        ASSERT_EQ(checkInvariants(s), "");
    }
    EXPECT_TRUE(services.music.empty());
    EXPECT_FALSE(services.musicIsPlaying);

    // The help button opens the help, which has no page to show.
    int hx = 0, hy = 0;
    for (const HudButton& b : s.hudButtons)
        if (b.command == cmd::Help) hx = b.x + 8, hy = b.y + 8;
    ASSERT_GT(hx, 0);
    w.mouseMove({}, hx, hy);
    w.onMainTimer();
    w.mouseDown(MouseButton::Left, {}, hx, hy);
    w.mouseUp(MouseButton::Left, {}, hx, hy);
    ASSERT_TRUE(s.helpVisible);
    const platform::Bitmap& frame = w.composeFrame();
    EXPECT_EQ(frame.width(), 1024);
    EXPECT_TRUE(w.helpBrowser().pageMissing());
    w.mouseWheel(-120);
    w.keyDown(vk::Next, {});
    // "Close" on the help's bar: the game runs on.
    w.mouseDown(MouseButton::Left, {}, 270, 768 - 15);
    w.mouseUp(MouseButton::Left, {}, 270, 768 - 15);
    EXPECT_FALSE(s.helpVisible);
    ASSERT_TRUE(s.tmrMainEnabled);
    for (int k = 0; k < 20; ++k) {
        w.onMainTimer();
        ASSERT_EQ(checkInvariants(s), "");
    }
}

TEST(MissingFiles, NoSoundfontGivesSilence) {
    FluidMusic music(44100, {"/nonexistent/none.sf2"});
    // The soundfont loads on a worker thread; give it its chance to fail.
    for (int k = 0; k < 100 && !music.ready(); ++k) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(music.ready());
    EXPECT_FALSE(music.open("/nonexistent/none.mid"));
    music.open(buildDir() + "Vek1.mid");
    music.play();
    music.seek(100);
    std::vector<float> out(2 * 512, 0.0f);
    music.render(out.data(), 512);
    for (float v : out) ASSERT_EQ(v, 0.0f);
    EXPECT_GE(music.position(), 0);
    EXPECT_GE(music.length(), 0);
    music.close();
}
