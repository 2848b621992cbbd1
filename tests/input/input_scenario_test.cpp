// The player's hands through the headless driver: events at real screen
// coordinates on a saved situation, with the tick's HUD finding the buttons.
#include "tests/input/input_fixture.h"

#include <algorithm>

namespace {

// Plays scripted mouse and key events through a headless run of the game and checks both its
// report and the game it saves. saveSituation writes a small world to a file, run adds the events
// and starts the driver on it, and the test then loads the result into the fixture's own game to
// look at single objects. Steps matter in the scripts: where a click relies on a button or
// selection that a tick has to find, the move or selection comes a step earlier.
class InputScenario : public InputTest {
protected:
    // A small world: an own planet with a Zerkovan plant, two own cruisers,
    // and a neutral planet far away so the game is not won at once.
    std::string saveSituation() {
        placePlanet(s(), 5, 1, 2000, 1500);
        s().obj(5).hasZerkovanPlant = 1;
        s().obj(5).people = 100;
        placePlanet(s(), 80, 9, 50000, 50000);
        placeCruiser(s(), 81, 1, kind::Zerkovan, 1500, 1300);
        placeCruiser(s(), 82, 1, kind::Zerkovan, 1600, 1300);
        const std::string path = tempPath("situation.gma");
        EXPECT_TRUE(saveTo(s(), path));
        return path;
    }
    HeadlessResult run(const std::string& situation, const std::string& events, int ticks,
                       const std::string& saveAs) {
        const std::string ev = tempPath("events.txt");
        // The pointer starts in the middle of the screen, away from the scrolling edges.
        EXPECT_TRUE(writeText(ev, "at 0 mouse-move 512 384\n" + events));
        // The seed is fixed so that repeated runs draw the same random numbers.
        return runHeadless({"--seed", "7", "--load", situation, "--events", ev, "--ticks", std::to_string(ticks),
                            "--save", saveAs});
    }
    // Picks one text field from each entry of a report log and keeps the order, so a test can
    // check which sound came first.
    static std::vector<std::string> files(const HeadlessResult& r, const char* log, const char* field) {
        std::vector<std::string> out;
        for (const JsonValue& e : r.arr(log)) out.push_back(e.str(field));
        return out;
    }
};

// The view's corner is at (1000, 1000), so the rectangle spans world x 1480 to 1620 and takes in
// both cruisers, at 1500 and 1600. Their centre is 1550; the order at screen x 700 is world 1700,
// and each cruiser keeps its distance from the centre, giving 1650 and 1750.
TEST_F(InputScenario, RectangleThenOrderMovesBothCruisersKeepingTheirOffsets) {
    const std::string situation = saveSituation();
    const std::string out = tempPath("after.gma");
    const HeadlessResult r = run(situation,
                                 "at 1 mouse-down left 480 280\n"
                                 "at 1 mouse-move 620 320\n"
                                 "at 1 mouse-up left 620 320\n"
                                 "at 2 mouse-down right 700 700\n"
                                 "at 2 mouse-up right 700 700\n",
                                 3, out);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.num("selectedCount"), 2);
    EXPECT_EQ(r.num("focusObject"), 81);
    const auto sounds = files(r, "sounds", "file");
    // Ends the test if there are fewer than three sounds, as the lines below index the first
    // three.
    ASSERT_GE(sounds.size(), 3u);
    EXPECT_TRUE(sounds[0] == "Vek3.wav" || sounds[0] == "Vek7.wav") << sounds[0];
    for (size_t k = 1; k < 3; ++k) EXPECT_TRUE(sounds[k] == "Vek5.wav" || sounds[k] == "Vek6.wav") << sounds[k];

    // Replaces the starting situation still held by the fixture's game, so a failed load has to
    // end the test before stale objects are read.
    ASSERT_TRUE(loadFrom(s(), out));
    EXPECT_EQ(s().obj(81).orderX, 1700 - 50);
    EXPECT_EQ(s().obj(82).orderX, 1700 + 50);
    EXPECT_EQ(s().obj(81).orderY, 1700);
}

TEST_F(InputScenario, BuildButtonWithCtrlThenPauseAndResumeByClicks) {
    const std::string situation = saveSituation();
    const std::string out = tempPath("after.gma");
    // The buttons are placed from the right and bottom edges. The size comes from the fixture's
    // game, so the clicks hit only if the headless run has the same screen size.
    const int buildX = W() - 98 + 8, buildY = H() - 24 + 8;  // context button 9: Zerkovan-51
    const int pauseX = W() - 78 + 8, pauseY = H() - 44 + 8;
    std::string ev;
    ev += "at 1 mouse-down left 1000 500\nat 1 mouse-up left 1000 500\n";  // the own planet
    // The pointer arrives one step before the press, so that a tick has found the button under it
    // by the time the release runs its command.
    ev += "at 2 mouse-move " + std::to_string(buildX) + " " + std::to_string(buildY) + "\n";
    ev += "at 3 mouse-down left " + std::to_string(buildX) + " " + std::to_string(buildY) + " ctrl\n";
    ev += "at 3 mouse-up left " + std::to_string(buildX) + " " + std::to_string(buildY) + " ctrl\n";
    ev += "at 4 mouse-move " + std::to_string(pauseX) + " " + std::to_string(pauseY) + "\n";
    ev += "at 5 mouse-down left " + std::to_string(pauseX) + " " + std::to_string(pauseY) + "\n";
    ev += "at 5 mouse-up left " + std::to_string(pauseX) + " " + std::to_string(pauseY) + "\n";
    ev += "at 7 mouse-down left 300 300\nat 7 mouse-up left 300 300\n";  // anywhere: resumes
    const HeadlessResult r = run(situation, ev, 8, out);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.num("ticks"), 6) << "steps 6 and 7 were paused";
    EXPECT_TRUE(r.report.flag("mainTimerEnabled"));
    const auto sounds = files(r, "sounds", "file");
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Vek10.wav"), 3) << "build, pause and resume clicks";
    EXPECT_EQ(r.num("focusObject"), 5);

    ASSERT_TRUE(loadFrom(s(), out));
    EXPECT_EQ(s().obj(5).buildKind, kind::Zerkovan);
    EXPECT_EQ(s().obj(5).repeatBuild, kind::Zerkovan);
    // One start takes 2 of the 100 people, so 98 shows that the repeat order has not begun a
    // second build.
    EXPECT_EQ(s().obj(5).people, 98);
}

// The view is stored under F6, left for home and then recalled, so the final camera position
// proves the bookmark and not just the minimap click.
TEST_F(InputScenario, MinimapCentreAndKeyboardGroups) {
    const std::string situation = saveSituation();
    const std::string out = tempPath("after.gma");
    std::string ev;
    // A point 64 pixels into the minimap is world 32768, or 512 units a pixel. The view is centred
    // there, which gives the corner 32768 - W() / 2 checked below.
    ev += "at 1 mouse-down left " + std::to_string(W() - 137 + 64) + " " + std::to_string(H() - 177 + 64) + "\n";
    ev += "at 1 mouse-up left " + std::to_string(W() - 137 + 64) + " " + std::to_string(H() - 177 + 64) + "\n";
    ev += "at 2 key-down 117 shift\nat 2 key-up 117\n";  // F6 stores the view
    ev += "at 2 mouse-down left 480 280\n";              // nothing there at the new view
    ev += "at 2 mouse-up left 480 280\n";
    // The order within step 3 matters: home comes first, so that screen (500, 300) is world (1500,
    // 1300), where cruiser 81 stands; then the click selects it, and only then does the group key
    // store it.
    ev += "at 3 key-down 115\nat 3 key-up 115\n";        // home
    ev += "at 3 mouse-down left 500 300\nat 3 mouse-up left 500 300\n";  // cruiser 81
    ev += "at 3 key-down 52 ctrl\nat 3 key-up 52\n";                      // Ctrl+4 stores it
    ev += "at 4 key-down 117\nat 4 key-up 117\n";        // back to the minimap's point
    const HeadlessResult r = run(situation, ev, 5, out);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.num("cameraX"), 32768 - W() / 2);
    EXPECT_EQ(r.num("cameraY"), 32768 - H() / 2);
    EXPECT_EQ(r.num("selectedCount"), 1);
    ASSERT_TRUE(loadFrom(s(), out));
    EXPECT_EQ(s().groupMembers[4][81], 1);
    EXPECT_EQ(s().groupMembers[4][82], 0);
    EXPECT_EQ(s().bookmarkX[3], 32768 - W() / 2);
}

}  // namespace
