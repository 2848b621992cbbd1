// The headless driver's contract: its options, the events file, virtual
// time, --load/--save, the frame and the report.
#include <gtest/gtest.h>

#include <algorithm>

#include "persist/save_file.h"
#include "persist/save_record.h"
#include "state/helpers.h"
#include "tests/support/scenario.h"
#include "tests/support/test_game.h"

namespace {

// A small situation saved to a file: one cruiser of the player, one enemy,
// far apart, and an own planet.
std::string smallSituation(const std::string& name) {
    auto s = std::make_unique<GameState>();
    setScreenSize(*s, 1024, 768);
    // clearWorld keeps the calendar, so the date has to be set by hand.
    s->day = 1;
    s->month = 1;
    clearWorld(*s);
    placePlanet(*s, 1, 1, 20000, 20000);
    placeCruiser(*s, 81, 1, kind::Zerkovan, 20500, 20000);
    // Index 82 is the highest one used, so it is the highestObject a run that loads this file must
    // report before any tick.
    placeCruiser(*s, 82, 2, kind::Zerkovan, 50000, 50000);
    const std::string path = tempPath(name);
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and this function
    // returns a string.
    EXPECT_TRUE(saveTo(*s, path));
    return path;
}

}  // namespace

TEST(Headless, UnusableArgumentsAndEventsExitWithTwo) {
    const std::string events = tempPath("bad.events");
    // The comment, the blank line and the hexadecimal key are all accepted, yet they count as
    // lines: the bad button name "sideways" stands on the fifth, which is why the output must hold
    // ":5:".
    ASSERT_TRUE(writeText(events,
                          "# a comment\n"
                          "at 0 mouse-move 10 10\n"
                          "\n"
                          "at 2 key-down 0x27   # right arrow\n"
                          "at 3 mouse-down sideways 5 5\n"
                          "at 4 key-up 39\n"));
    const std::string report = tempPath("bad.json");
    HeadlessResult r = runHeadless({"--seed", "1", "--events", events, "--ticks", "5", "--report", report});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find(":5:"), std::string::npos) << r.output;
    // The report path is passed explicitly so that the test can look for it: the events are
    // checked before the game starts, and a refused file leaves no report behind.
    EXPECT_EQ(readText(report), "") << "nothing ran";

    // Each entry breaks one rule: a time that is no number or is negative, a missing or surplus
    // word, a key out of range, text without closed quotes, an unknown verb, a repeated modifier,
    // or "double" on a button release.
    const std::vector<std::string> badLines = {
        "at x key-down 39", "at 1 key-down", "at 1 key-down 300", "at 1 key-up 39 shift", "at -1 mouse-move 1 1",
        "at 1 mouse-move 1", "at 1 text hello", "at 1 text \"unterminated", "at 1 jump", "1 key-down 39",
        "at 1 mouse-up left 1 1 alt alt", "at 1 mouse-up left 1 1 double", "at 1 mouse-down left 1 1 double double"};
    for (const std::string& line : badLines) {
        // A valid first line puts the bad one second, so ":2:" shows that the reported number
        // follows the line and is not fixed.
        ASSERT_TRUE(writeText(events, "at 0 key-down 39\n" + line + "\n"));
        r = runHeadless({"--seed", "1", "--events", events});
        EXPECT_EQ(r.exitCode, 2) << line;
        EXPECT_NE(r.output.find(":2:"), std::string::npos) << line << ": " << r.output;
    }

    // Covers an option without its value, values of the wrong form or range, an unknown option, an
    // option given twice, and an events file that was never written.
    const std::vector<std::vector<std::string>> badArgs = {
        {"--ticks"}, {"--ticks", "-1"}, {"--ticks", "ten"}, {"--screen", "1024"}, {"--screen", "10x10"},
        {"--seed", "-3"}, {"--frobnicate", "1"}, {"--ticks", "1", "--ticks", "2"},
        {"--events", tempPath("missing.events")}};
    for (const auto& args : badArgs) {
        r = runHeadless(args);
        // The first entry has only one element, so args[1] is read only when it exists.
        EXPECT_EQ(r.exitCode, 2) << args[0] << " " << (args.size() > 1 ? args[1] : "");
    }
}

TEST(Headless, ReportHoldsEveryFieldAndTheLogs) {
    const HeadlessResult r = runHeadless({"--seed", "3", "--ticks", "12"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    for (const char* key :
         {"ticks", "gamesStarted", "tickCounter", "mainTimerEnabled", "startTimerEnabled", "cameraX", "cameraY",
          "cursor", "messageText", "messageTime", "statusText", "hoveredCommand", "selectedCount", "focusObject",
          "followedObject", "selectionMinSpeed", "musicWanted", "musicPlaying", "keyScroll", "dragging",
          "minimapDragging", "alertNoFuel", "alertPlanetAttacked", "alertLoss", "clanCruisers", "clanPlanets",
          "clanFuelReserve", "clanFuelBurn", "savePanelVisible", "helpVisible", "messages", "sounds", "music",
          "messageBoxes"})
        EXPECT_TRUE(r.report.has(key)) << key;
    // The two counters agree here because a single game runs without a pause. After a new game
    // "ticks" goes on counting over both games.
    EXPECT_EQ(r.num("ticks"), 12);
    EXPECT_EQ(r.num("tickCounter"), 12);
    EXPECT_EQ(r.num("gamesStarted"), 1);
    EXPECT_TRUE(r.report.flag("mainTimerEnabled"));
    EXPECT_FALSE(r.report.flag("startTimerEnabled"));
    EXPECT_FALSE(r.report.flag("savePanelVisible"));
    // The arrays start at clan 1, so entry 0 is the player and entry 7 is clan 8. The size is
    // checked for the loop below, which reads all eight.
    for (const char* key : {"clanCruisers", "clanPlanets", "clanFuelReserve", "clanFuelBurn"})
        EXPECT_EQ(r.arr(key).size(), 8u) << key;
    // Each clan's colonizer either still flies or has become its home planet.
    for (size_t c = 0; c < 8; ++c)
        EXPECT_EQ(r.arr("clanCruisers")[c].asNum() + r.arr("clanPlanets")[c].asNum(), 3) << c;
    // The calm music was opened by the constructor, before any tick.
    ASSERT_FALSE(r.arr("music").empty());
    // The log keeps order, so the first entry is the earliest opening, and its tick of 0 places it
    // before the first tick.
    EXPECT_EQ(r.arr("music")[0].str("file"), "Vek1.mid");
    EXPECT_EQ(r.arr("music")[0].num("tick"), 0);
    EXPECT_TRUE(r.arr("music")[0].has("position"));
    EXPECT_TRUE(r.arr("messageBoxes").empty());
}

// Two separate processes with the same seed must end in the same state, byte for byte in the save
// and also in values taken from the report.
TEST(Headless, SameSeedSameRun) {
    const std::string a = tempPath("a.gma"), b = tempPath("b.gma");
    const HeadlessResult ra = runHeadless({"--seed", "99", "--ticks", "30", "--save", a});
    const HeadlessResult rb = runHeadless({"--seed", "99", "--ticks", "30", "--save", b});
    ASSERT_EQ(ra.exitCode, 0) << ra.output;
    ASSERT_EQ(rb.exitCode, 0) << rb.output;
    const auto bytes = readBytes(a);
    // The size is checked as well because two empty results would also compare equal.
    EXPECT_EQ(bytes.size(), SavedGameSize);
    EXPECT_TRUE(bytes == readBytes(b));
    EXPECT_EQ(ra.num("cameraX"), rb.num("cameraX"));
    EXPECT_EQ(ra.arr("clanFuelBurn")[3].asNum(), rb.arr("clanFuelBurn")[3].asNum());
}

TEST(Headless, FrameIsA24BitBmpOfTheScreen) {
    const std::string frame = tempPath("frame.bmp");
    // At 800 pixels a row takes 2400 bytes, a multiple of four, so the BMP needs no row padding
    // and the size below is simply 54 + 2400 * 600 = 1440054.
    const HeadlessResult r = runHeadless({"--seed", "4", "--screen", "800x600", "--ticks", "3", "--frame", frame});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const auto b = readBytes(frame);
    // Fatal, since the header reads below index up to byte 33 without a check of their own.
    ASSERT_GE(b.size(), 54u);
    auto u32 = [&](size_t p) { return static_cast<uint32_t>(savefile::getI32(&b[p])); };
    auto u16 = [&](size_t p) { return static_cast<uint32_t>(b[p] | b[p + 1] << 8); };
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(u32(2), b.size());
    EXPECT_EQ(u32(10), 54u);
    EXPECT_EQ(u32(14), 40u);
    EXPECT_EQ(u32(18), 800u);
    // The height is positive, which in a BMP means that the rows are stored from the bottom up.
    EXPECT_EQ(u32(22), 600u);
    EXPECT_EQ(u16(26), 1u);
    EXPECT_EQ(u16(28), 24u);
    EXPECT_EQ(u32(30), 0u);
    EXPECT_EQ(b.size(), 54u + 800u * 3u * 600u);
    // The frame is no blank picture: the HUD's text is on it.
    size_t lit = 0;
    // Counts bright colour bytes, not pixels: one white pixel adds three.
    for (size_t k = 54; k < b.size(); ++k) lit += b[k] > 128 ? 1 : 0;
    EXPECT_GT(lit, 100u);
}

// --scale 2 of 1280x960 is the game of a 640x480 screen: the same run, with
// events given in screen pixels, and its frame enlarged twice; --speed
// changes nothing on virtual time.
TEST(Headless, ScaleDividesTheScreenAndTheEventsAndSpeedChangesNothing) {
    const std::string big = tempPath("big.events"), small = tempPath("small.events");
    // The click uses odd coordinates on purpose: 1201 and 901 halve to 600 and 450 rounded down,
    // the point the small run clicks. A driver that rounded up would click elsewhere.
    ASSERT_TRUE(writeText(big, "at 0 mouse-move 700 500\nat 5 mouse-down left 1201 901\nat 5 mouse-up left 1201 901\n"));
    ASSERT_TRUE(writeText(small, "at 0 mouse-move 350 250\nat 5 mouse-down left 600 450\nat 5 mouse-up left 600 450\n"));
    const std::string scaledSave = tempPath("scaled.gma"), plainSave = tempPath("plain.gma");
    const std::string scaledFrame = tempPath("scaled.bmp"), plainFrame = tempPath("plain.bmp");
    HeadlessResult r = runHeadless({"--seed", "4", "--screen", "1280x960", "--scale", "2", "--speed", "8", "--events",
                                    big, "--ticks", "30", "--save", scaledSave, "--frame", scaledFrame});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.num("ticks"), 30) << "virtual time: one tick a step at any speed";
    r = runHeadless({"--seed", "4", "--screen", "640x480", "--events", small, "--ticks", "30", "--save", plainSave,
                     "--frame", plainFrame});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // Equal saves show that scale, speed and the converted events left no trace in the game state.
    // The frames are compared separately because they differ in size.
    EXPECT_EQ(readBytes(scaledSave), readBytes(plainSave));
    const auto a = readBytes(scaledFrame), b = readBytes(plainFrame);
    // Both sizes are fatal checks because the loops below index up to the last byte of each frame.
    // Neither width needs row padding.
    ASSERT_EQ(a.size(), 54u + 1280u * 3u * 960u);
    ASSERT_EQ(b.size(), 54u + 640u * 3u * 480u);
    size_t differ = 0;
    // Each pixel of the small frame must fill a 2 by 2 block: large row 959, column 1279 is
    // compared with row 479, column 639. Rows stored from the bottom up do not disturb this, since
    // 960 is even.
    for (size_t y = 0; y < 960; ++y)
        for (size_t x = 0; x < 1280; ++x)
            for (size_t c = 0; c < 3; ++c)
                differ += a[54 + (y * 1280 + x) * 3 + c] != b[54 + ((y / 2) * 640 + x / 2) * 3 + c];
    EXPECT_EQ(differ, 0u);
    for (const char* bad : {"5", "0", "x"}) EXPECT_EQ(runHeadless({"--scale", bad}).exitCode, 2) << bad;
    // The run above was accepted with a speed of 8, so this shows that only certain speeds are
    // allowed.
    EXPECT_EQ(runHeadless({"--speed", "3"}).exitCode, 2);
    EXPECT_EQ(runHeadless({"--screen", "1024x768", "--scale", "4"}).exitCode, 2) << "256x192 is too small";
}

TEST(Headless, BadLoadShowsTheMessageBoxAndTheGameRunsOn) {
    const std::string bad = tempPath("bad.gma");
    auto bytes = readBytes(smallSituation("good.gma"));
    // Ten bytes fewer turn 2589366 into the 2589356 named in the expected detail. The contents are
    // otherwise a good save, so the length alone is what gets it refused.
    bytes.resize(bytes.size() - 10);
    // The string is built from a range, which keeps the zero bytes; built from a character pointer
    // it would end at the first one.
    ASSERT_TRUE(writeText(bad, std::string(bytes.begin(), bytes.end())));
    const std::vector<std::pair<std::string, std::string>> loads = {
        {bad, "It is 2589356 bytes long, not 2589366 as a saved game is: " + bad},
        {tempPath("missing.gma"), "There is no such file: " + tempPath("missing.gma")}};
    for (const auto& [path, detail] : loads) {
        const HeadlessResult r = runHeadless({"--seed", "8", "--load", path, "--ticks", "6"});
        // A failed load is no usage error: the driver still exits with 0, and the failure shows
        // only in the message box log.
        ASSERT_EQ(r.exitCode, 0) << r.output;
        ASSERT_EQ(r.arr("messageBoxes").size(), 1u);
        EXPECT_EQ(r.arr("messageBoxes")[0].str("text"), "I cannot :-<");
        EXPECT_EQ(r.arr("messageBoxes")[0].str("detail"), detail) << "the reason is given below the game's text";
        EXPECT_EQ(r.arr("messageBoxes")[0].num("tick"), 0);
        EXPECT_EQ(r.num("ticks"), 6);
        // The 80 planets and three cruisers for each of eight clans give 80 + 24 = 104. The saved
        // situation would have given 82, so this tells the two galaxies apart.
        EXPECT_EQ(r.num("highestObject"), 104) << "the new galaxy stays";
    }
}

// With no tick between load and save nothing may change, so any field lost or altered on the way
// in or out shows up as a differing byte.
TEST(Headless, LoadThenSaveWithNoTicksGivesTheSameBytes) {
    const std::string in = smallSituation("in.gma"), out = tempPath("out.gma");
    const HeadlessResult r = runHeadless({"--seed", "2", "--load", in, "--ticks", "0", "--save", out});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(readBytes(in) == readBytes(out));
    EXPECT_EQ(r.num("ticks"), 0);
    EXPECT_EQ(r.num("highestObject"), 82);
    EXPECT_TRUE(r.arr("messageBoxes").empty());

    // And a loaded situation plays on.
    const HeadlessResult played = runHeadless({"--seed", "2", "--load", in, "--ticks", "5"});
    ASSERT_EQ(played.exitCode, 0) << played.output;
    EXPECT_EQ(played.num("ticks"), 5);
    // clearWorld zeroed the counts before the file was saved, so these ones were counted afresh
    // from the objects after the load.
    EXPECT_EQ(played.arr("clanCruisers")[0].asNum(), 1);
    EXPECT_EQ(played.arr("clanPlanets")[0].asNum(), 1);
}

TEST(Headless, PauseStopsTheTicksAndNewStartsAGalaxyOneHundredMsLater) {
    const std::string events = tempPath("keys.events");
    // Pause after 3 steps, resume after 6: 3 + 4 ticks in 10 steps.
    ASSERT_TRUE(writeText(events, "at 3 key-down 0x13\nat 6 key-down 19\n"));
    // --ticks gives the number of 50 ms steps, not of game ticks, so a paused run reports fewer
    // ticks than were asked for.
    HeadlessResult r = runHeadless({"--seed", "6", "--events", events, "--ticks", "10"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.num("ticks"), 7);
    EXPECT_EQ(r.num("tickCounter"), 7);

    // F2 after 5 steps: the start timer fires 100 ms later, the first tick of
    // the new game 50 ms after that.
    ASSERT_TRUE(writeText(events, "at 5 key-down 0x71\n"));
    r = runHeadless({"--seed", "6", "--events", events, "--ticks", "10"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.num("gamesStarted"), 2);
    // Steps 6 and 7 use up the 100 ms without a tick, and the start timer fires in step 7. Steps
    // 8, 9 and 10 tick again, which makes 8 over both games.
    EXPECT_EQ(r.num("ticks"), 5 + 3);

    // Events at T = N come after the last step, before the report.
    ASSERT_TRUE(writeText(events, "at 4 key-down 0x71\n"));
    r = runHeadless({"--seed", "6", "--events", events, "--ticks", "4"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.num("ticks"), 4);
    // F2 has stopped the main timer and armed the start timer, but no step is left for it to fire
    // in, so the count of games stays at 1.
    EXPECT_FALSE(r.report.flag("mainTimerEnabled"));
    EXPECT_TRUE(r.report.flag("startTimerEnabled"));
    EXPECT_EQ(r.num("gamesStarted"), 1);
}

TEST(Headless, EventsReachTheGameAndTheLogsTellWhen) {
    // The saved situation comes with its selection: the player's cruiser.
    auto s = std::make_unique<GameState>();
    setScreenSize(*s, 1024, 768);
    clearWorld(*s);
    const int c = placeCruiser(*s, 81, 1, kind::Zerkovan, 20500, 20000);
    // The flag is set directly and travels in the file, so no event has to select the cruiser
    // before the orders are given.
    s->obj(c).selected = 1;
    const std::string situation = tempPath("selected.gma");
    ASSERT_TRUE(saveTo(*s, situation));
    // Right-clicks on the minimap's centre after 2 and 4 steps: move orders.
    const int mx = 1024 - 137 + 64, my = 768 - 177 + 64;
    const std::string events = tempPath("order.events");
    std::string text;
    for (int t : {2, 4})
        text += "at " + std::to_string(t) + " mouse-down right " + std::to_string(mx) + " " + std::to_string(my) +
                "\nat " + std::to_string(t) + " mouse-up right " + std::to_string(mx) + " " + std::to_string(my) + "\n";
    // The minimap's centre comes to (951, 655) on this screen. Each order is a press and a release
    // at the same step.
    ASSERT_TRUE(writeText(events, text));
    const HeadlessResult r = runHeadless({"--seed", "5", "--load", situation, "--events", events, "--ticks", "6"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::vector<int> orderTicks;
    for (const JsonValue& m : r.arr("messages"))
        if (m.str("text") == "How you wish!") orderTicks.push_back(static_cast<int>(m.num("tick")));
    // An event at step T is logged with the T ticks already run, so the orders appear at exactly 2
    // and 4.
    EXPECT_EQ(orderTicks, (std::vector<int>{2, 4}));
    std::vector<int> soundTicks;
    for (const JsonValue& snd : r.arr("sounds"))
        if (snd.str("file") == "Vek5.wav" || snd.str("file") == "Vek6.wav") soundTicks.push_back(int(snd.num("tick")));
    // Either sound may answer an order, but just one of them: if both played, a tick would appear
    // twice in the list.
    EXPECT_EQ(soundTicks, (std::vector<int>{2, 4}));
    // clearWorld leaves 10000 here, so the 8 is the speed placeCruiser gave the only selected
    // cruiser.
    EXPECT_EQ(r.num("selectionMinSpeed"), 8);
}

TEST(Headless, EveryPostingOfTheMessageLineIsLogged) {
    // Three selected cruisers ordered to an empty point: each one posts its
    // acknowledgement, so one handler sets the line three times.
    auto s = std::make_unique<GameState>();
    setScreenSize(*s, 1024, 768);
    clearWorld(*s);
    for (int k = 0; k < 3; ++k) s->obj(placeCruiser(*s, 81 + k, 1, kind::Zerkovan, 20000 + 100 * k, 20000)).selected = 1;
    const std::string situation = tempPath("three.gma");
    ASSERT_TRUE(saveTo(*s, situation));
    const std::string events = tempPath("three.events");
    // With the camera at (1000, 1000) the click lands on (1300, 1300) in the galaxy, far from the
    // cruisers near (20000, 20000).
    ASSERT_TRUE(writeText(events, "at 2 mouse-down right 300 300\nat 2 mouse-up right 300 300\n"));
    const HeadlessResult r = runHeadless({"--seed", "5", "--load", situation, "--events", events, "--ticks", "4"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    int acknowledged = 0;
    for (const JsonValue& m : r.arr("messages")) {
        const std::string text = m.str("text");
        // Any of the three texts counts, since the test fixes only how many acknowledgements come
        // and when, not their wording.
        if (text == "How you wish!" || text == "Go! go! go!" || text == "Hah!") {
            EXPECT_EQ(m.num("tick"), 2) << text;
            ++acknowledged;
        }
    }
    // The line itself holds one text at a time, so a log that sampled it once a step would find
    // one message instead of three.
    EXPECT_EQ(acknowledged, 3);
}

TEST(Headless, BoxMessagesAreLoggedWithTheirEffect) {
    // The player's cruiser and an enemy's each sit on a box: the first tick's
    // upkeep picks both up, the player's first.
    auto s = std::make_unique<GameState>();
    setScreenSize(*s, 1024, 768);
    // This state is built without the program's window, so its text tables must be filled here;
    // the effects are looked up in boxMessages at the end.
    fillTextTables(*s);
    clearWorld(*s);
    placeCruiser(*s, 81, 1, kind::Zerkovan, 20000, 20000);
    placeCruiser(*s, 82, 2, kind::Zerkovan, 40000, 40000);
    // Each box lies 10 units off its cruiser on both axes. The other 98 stay at (60999, 60999),
    // where clearWorld put them, so just two pickups are expected.
    s->boxes[0] = {20010, 20010};
    s->boxes[1] = {40010, 39990};
    const std::string situation = tempPath("boxes.gma");
    ASSERT_TRUE(saveTo(*s, situation));
    const HeadlessResult r = runHeadless({"--seed", "7", "--load", situation, "--ticks", "1"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::vector<std::string> logged;
    for (const JsonValue& m : r.arr("messages")) logged.push_back(m.str("text"));
    ASSERT_EQ(logged.size(), 2u);
    const std::string prefixes[] = {"Your cruiser found surprise box. ", "One of enemy cruisers found surprise box. "};
    for (size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(logged[k]);
        // Searching backwards from position 0 can match only at the start, so this is a test for
        // the prefix. It is fatal because the substr below throws when the text is shorter than
        // the prefix.
        ASSERT_EQ(logged[k].rfind(prefixes[k], 0), 0u);
        const std::string effect = logged[k].substr(prefixes[k].size());
        // The test does not fix which effect a box has, so any entry of the table is accepted.
        EXPECT_NE(std::find(s->boxMessages.begin(), s->boxMessages.end(), effect), s->boxMessages.end());
    }
    // The enemy's message was posted last and replaced the player's on the line, which is why
    // entry 1 is compared.
    EXPECT_EQ(logged[1], r.str("messageText")) << "the log holds what the message line holds";
}
