// Keyboard and global commands: bookmarks, selection groups, scrolling, the
// shortcuts, pause, and the planet navigation with its wrap rules.
#include "tests/input/input_fixture.h"

#include "input/global_commands.h"
#include "state/codes.h"

#include <cstring>

namespace {

// Sends key codes to the form's key handlers, calls command functions directly, and checks what
// they leave in the GameState behind s(). The navigation tests place planets, focus one, run a
// command, then compare camera, selection and hovered button with the planet expected. Several
// tests put stale values into the state first, so a handler that changes nothing fails.
class Keyboard : public InputTest {};

constexpr ShiftState Shift{true, false};
constexpr ShiftState Ctrl{false, true};

TEST_F(Keyboard, BookmarksStoreWithShiftAndF4IsAlwaysHome) {
    s().cameraX = 12345;
    s().cameraY = 23456;
    key(vk::F5, Shift);
    EXPECT_EQ(s().cameraX, 12345) << "storing does not move the view";
    s().cameraX = 40000;
    s().cameraY = 30000;
    key(vk::F8, Shift);
    key(vk::F5);
    EXPECT_EQ(s().cameraX, 12345);
    EXPECT_EQ(s().cameraY, 23456);
    key(vk::F8);
    EXPECT_EQ(s().cameraX, 40000);
    EXPECT_EQ(s().cameraY, 30000);

    // Slot 1 is the one F4 reads. The camera stands at (40000, 30000) when Shift+F4 comes, so a
    // store would overwrite the slot; expected is a jump to (2000, 3000).
    s().bookmarkX[1] = 2000;
    s().bookmarkY[1] = 3000;
    key(vk::F4, Shift);
    EXPECT_EQ(s().bookmarkX[1], 2000) << "Shift+F4 never moves the home position";
    EXPECT_EQ(s().cameraX, 2000);
    EXPECT_EQ(s().cameraY, 3000);
}

TEST_F(Keyboard, GroupsStoreWithCtrlAndRecallCentresTheView) {
    const int p = placePlanet(s(), 4, 1, 5000, 5000);
    const int a = placeCruiser(s(), 81, 1, kind::Zerkovan, 5200, 5100);
    const int b = placeCruiser(s(), 82, 1, kind::Moltres, 5400, 5300);
    const int other = placeCruiser(s(), 83, 1, kind::Zerkovan, 9000, 9000);
    s().obj(a).maxSpeed = 12;
    s().obj(b).maxSpeed = 10;
    s().obj(p).maxSpeed = 3;  // a planet's maxSpeed belongs to the cruiser it builds
    for (int i : {p, a, b}) s().obj(i).selected = 1;
    key(vk::Key0 + 3, Ctrl);
    EXPECT_EQ(s().groupMembers[3][p], 1);
    EXPECT_EQ(s().groupMembers[3][b], 1);
    EXPECT_EQ(s().groupMembers[3][other], 0);

    // A non-member is selected and followed and the speed cap is stale, so the recall has to
    // replace all three.
    for (int i : {p, a, b}) s().obj(i).selected = 0;
    s().obj(other).selected = 1;
    s().followedObject = other;
    s().selectionMinSpeed = 99;
    key(vk::Key0 + 3);
    EXPECT_EQ(s().obj(p).selected, 1);
    EXPECT_EQ(s().obj(a).selected, 1);
    EXPECT_EQ(s().obj(b).selected, 1);
    EXPECT_EQ(s().obj(other).selected, 0);
    EXPECT_EQ(s().followedObject, 0);
    EXPECT_EQ(s().selectionMinSpeed, 10) << "the slowest recalled cruiser caps the next order";
    // The planet is left out of the speed cap but counts for the position: the members span 5000
    // to 5400 and 5000 to 5300, so the middle is (5200, 5150). The cruisers alone would give
    // (5300, 5200).
    EXPECT_EQ(s().cameraX, 5200 - W() / 2);
    EXPECT_EQ(s().cameraY, 5150 - H() / 2);
}

TEST_F(Keyboard, AWideGroupIsCentredOnItsHighestIndex) {
    placeCruiser(s(), 81, 1, kind::Zerkovan, 5000, 5000);
    placeCruiser(s(), 90, 1, kind::Zerkovan, 5000 + W(), 5000);  // exactly W apart: too wide
    placeCruiser(s(), 85, 1, kind::Zerkovan, 5100, 5000);
    // Index 85 is placed last but 90 is the highest, so the camera tells the two apart.
    s().groupMembers[7][81] = s().groupMembers[7][90] = s().groupMembers[7][85] = 1;
    key(vk::Key0 + 7);
    EXPECT_EQ(s().cameraX, 5000 + W() - W() / 2);
    EXPECT_EQ(s().cameraY, 5000 - H() / 2);
}

TEST_F(Keyboard, AnEmptyGroupDeselectsAndLeavesTheCamera) {
    placeCruiser(s(), 81, 1, kind::Zerkovan, 5000, 5000);
    key(vk::Key0 + 3, Ctrl);  // nothing selected: group 3 is now empty
    s().obj(81).selected = 1;
    s().cameraX = 7000;
    s().cameraY = 8000;
    key(vk::Key0 + 3);
    EXPECT_EQ(s().obj(81).selected, 0);
    EXPECT_EQ(s().cameraX, 7000);
    EXPECT_EQ(s().cameraY, 8000);
    EXPECT_EQ(s().selectionMinSpeed, 10000);
}

TEST_F(Keyboard, ArrowsScrollUntilAnyKeyIsReleased) {
    const int arrows[4] = {vk::Left, vk::Up, vk::Right, vk::Down};
    for (int k = 0; k < 4; ++k) {
        // No key is released in between, so each arrow replaces the direction before it: 1 left, 2
        // up, 3 right, 4 down.
        FormKeyDown(s(), arrows[k], {});
        EXPECT_EQ(s().keyScroll, k + 1);
    }
    // The released key is Shift, not an arrow, and still ends the scrolling.
    FormKeyUp(s(), vk::Shift, Shift);
    EXPECT_EQ(s().keyScroll, 0);
    EXPECT_FALSE(s().helpVisible);
}

TEST_F(Keyboard, ShortcutsForNewAndPause) {
    FormKeyDown(s(), vk::Pause, {});
    EXPECT_FALSE(s().tmrMainEnabled);
    EXPECT_EQ(s().hoveredCommand, 4);
    FormKeyDown(s(), vk::Pause, {});
    EXPECT_TRUE(s().tmrMainEnabled);

    FormKeyDown(s(), vk::F2, {});
    EXPECT_FALSE(s().tmrMainEnabled);
    EXPECT_TRUE(s().tmrStartEnabled);
    EXPECT_EQ(s().tmrStartInterval, 100);
    // Until the new galaxy is set up there is nothing to resume.
    FormKeyDown(s(), vk::Pause, {});
    EXPECT_FALSE(s().tmrMainEnabled);
    g.window->onStartTimer();
    EXPECT_TRUE(s().tmrMainEnabled);
    EXPECT_FALSE(s().tmrStartEnabled);
}

TEST_F(Keyboard, EnterAndEscapeOnlyActOnAVisiblePanel) {
    const auto before = s().objects[1];
    FormKeyDown(s(), vk::Return, {});
    FormKeyDown(s(), vk::Escape, {});
    EXPECT_FALSE(s().savePanel.visible);
    EXPECT_EQ(0, std::memcmp(&before, &s().objects[1], sizeof(GameObject)));
    EXPECT_TRUE(s().messageText.empty());
}

TEST_F(Keyboard, UnhandledKeysDoNothing) {
    placeCruiser(s(), 81, 1, kind::Zerkovan, 5000, 5000);
    s().obj(81).selected = 1;
    s().followedObject = 81;
    s().cameraX = 7000;
    // Keypad digits have codes other than vk::Key0 + n. If they recalled a group, the empty group
    // would deselect cruiser 81.
    const int keys[] = {0x70, 0x72, 0x78, 0x7B, 0x60, 0x69, 'A', vk::Space};  // F1, F3, F9, F12, keypad 0 and 9
    for (int k : keys) FormKeyDown(s(), k, {});
    EXPECT_EQ(s().obj(81).selected, 1);
    EXPECT_EQ(s().followedObject, 81);
    EXPECT_EQ(s().cameraX, 7000);
    EXPECT_TRUE(s().tmrMainEnabled);
    EXPECT_EQ(s().keyScroll, 0);
}

TEST_F(Keyboard, QuitAndHome) {
    s().bookmarkX[1] = 4444;
    s().bookmarkY[1] = 5555;
    Home(s());
    EXPECT_EQ(s().cameraX, 4444);
    EXPECT_EQ(s().cameraY, 5555);
    Quit(s());
    EXPECT_TRUE(s().terminate);
}

class PlanetNavigation : public InputTest {
protected:
    // Makes p the sole selected object and the focus from which the next command searches. Call it
    // after placing the objects, because the clearing loop ends at highestObject.
    void focus(int p) {
        for (int i = 1; i <= s().highestObject; ++i) s().obj(i).selected = 0;
        s().obj(p).selected = 1;
        s().focusObject = p;
    }
    // Gives each planet its own position, so the camera reveals which one is shown. Cruiser 81
    // follows right after the planets: a wrap that ran on to highestObject instead of stopping at
    // 80 would land on it.
    void placeAllPlanets(std::initializer_list<int> own) {
        for (int i = 1; i <= 80; ++i) placePlanet(s(), i, 9, 2000 + 100 * i, 3000 + 50 * i);
        for (int i : own) s().obj(i).owner = 1;
        placeCruiser(s(), 81, 1, kind::Zerkovan, 9000, 9000);
    }
    // The planet is centred across the window but stands a quarter of the way down, hence H() / 4.
    void expectShown(int t) {
        EXPECT_EQ(s().cameraX, s().obj(t).x - W() / 2) << t;
        EXPECT_EQ(s().cameraY, s().obj(t).y - H() / 4) << t;
        for (int i = 1; i <= s().highestObject; ++i) EXPECT_EQ(s().obj(i).selected, i == t ? 1 : 0) << i;
        EXPECT_EQ(s().hoveredCommand, -1);
    }
};

struct NavCase {
    const char* name;
    void (*command)(GameState&);
    int from;
    int to;
};

TEST_F(PlanetNavigation, OwnAndAllPlanetsWrapRound) {
    placeAllPlanets({10, 20, 30});
    // From a foreign planet the search takes the nearest own index in its direction: 25 leads to
    // 30, 31 finds nothing higher and wraps to 10, 5 finds nothing lower and wraps to 30.
    const NavCase cases[] = {
        {"next own", NextPlanet, 10, 20},       {"next own wraps", NextPlanet, 30, 10},
        {"next own from foreign", NextPlanet, 25, 30}, {"next own from foreign wraps", NextPlanet, 31, 10},
        {"previous own", PreviousPlanet, 30, 20}, {"previous own wraps", PreviousPlanet, 10, 30},
        {"previous own from foreign", PreviousPlanet, 5, 30},
        {"next any", NextPlanetAll, 79, 80},    {"next any wraps", NextPlanetAll, 80, 1},
        {"previous any", PrevPlanetAll, 2, 1},  {"previous any wraps", PrevPlanetAll, 1, 80},
    };
    for (const NavCase& c : cases) {
        SCOPED_TRACE(c.name);
        focus(c.from);
        s().hoveredCommand = 14;
        c.command(s());
        expectShown(c.to);
    }
}

TEST_F(PlanetNavigation, AnOnlyOrMissingOwnPlanetKeepsTheFocus) {
    placeAllPlanets({42});
    for (auto command : {NextPlanet, PreviousPlanet}) {
        focus(42);
        s().cameraX = 1000;
        command(s());
        expectShown(42);
    }
    // Now player 1 owns no planet; the search has to end and stay on 42.
    s().obj(42).owner = 3;
    for (auto command : {NextPlanet, PreviousPlanet}) {
        focus(42);
        command(s());
        expectShown(42);
    }
}

TEST_F(PlanetNavigation, ScreenButtonsRunTheCommands) {
    placeAllPlanets({10, 20});
    const int codes[4] = {12, 13, 14, 15};
    // From planet 20, code 12 steps back to 19, 13 goes to the previous own planet 10, 14 wraps
    // forward to 10, and 15 steps on to 21.
    const int targets[4] = {19, 10, 10, 21};
    for (int k = 0; k < 4; ++k) {
        focus(20);
        // hoveredCommand holds the button's index, 13 to 16 here, while the code to run, 12 to 15,
        // comes from that button's entry.
        s().hudButtons[13 + k].command = codes[k];
        s().hoveredCommand = 13 + k;
        DrawBoxMouseUp(s(), MouseButton::Left, {}, W() - 50, 130);
        expectShown(targets[k]);
    }
}

}  // namespace
