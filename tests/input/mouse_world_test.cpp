// Mouse on the world view: clicks and rectangles with their three passes, the
// right-click order with its acknowledgements, and releases over the HUD.
#include "tests/input/input_fixture.h"

#include <cstring>
#include <set>

#include "state/helpers.h"

namespace {

// Clicks and drags in the world view and checks selection, orders, messages and sounds. A left
// release closes a rectangle, which is tried on own cruisers first, then on an own planet, then on
// an object of another clan. A right click orders what is selected at that moment, so the tests
// set the selected flags and call countSelection() before it. A release over a HUD button runs the
// command of the button in hoveredCommand, unless a rectangle is being dragged.
class WorldMouse : public InputTest {};

constexpr ShiftState Shift{true, false};
constexpr ShiftState Ctrl{false, true};

TEST_F(WorldMouse, ClickSelectsOneCruiserShiftTogglesCtrlFollows) {
    const int a = placeCruiser(s(), 81, 1, kind::Zerkovan, 1500, 1300);
    const int b = placeCruiser(s(), 82, 1, kind::Zerkovan, 1700, 1300);
    s().obj(a).maxSpeed = 12;
    s().obj(b).maxSpeed = 10;
    // Cruiser b starts out selected, so the plain click on a must also clear the old selection.
    s().obj(b).selected = 1;

    // The click lands 10 units off the cruiser on both axes, inside the 20-unit margin that a
    // click's rectangle has.
    leftClick(sx(1500) + 10, sy(1300) - 10);
    EXPECT_EQ(s().obj(a).selected, 1);
    EXPECT_EQ(s().obj(b).selected, 0);
    EXPECT_EQ(s().selectionMinSpeed, 12);
    EXPECT_EQ(s().followedObject, 0);
    EXPECT_EQ(s().dragging, 0);
    ASSERT_EQ(sounds().size(), 1u);
    EXPECT_TRUE(lastSound() == "Vek3.wav" || lastSound() == "Vek7.wav");

    leftClick(sx(1700), sy(1300), Shift);  // adds b
    EXPECT_EQ(s().obj(a).selected, 1);
    EXPECT_EQ(s().obj(b).selected, 1);
    // The cap is worked out from the whole selection, min(12, 10) = 10, not from the cruiser just
    // added.
    EXPECT_EQ(s().selectionMinSpeed, 10);

    // Emptied so that the check below sees only this click: toggling a cruiser off plays nothing,
    // although b is still selected.
    g.services->sounds.clear();
    leftClick(sx(1500), sy(1300), Shift);  // toggles a off, keeps b
    EXPECT_EQ(s().obj(a).selected, 0);
    EXPECT_EQ(s().obj(b).selected, 1);
    EXPECT_TRUE(sounds().empty());

    leftClick(sx(1700), sy(1300), Ctrl);
    EXPECT_EQ(s().obj(b).selected, 1);
    EXPECT_EQ(s().followedObject, b);
    leftClick(sx(1500), sy(1300));
    EXPECT_EQ(s().followedObject, 0) << "every finished rectangle stops following";
}

TEST_F(WorldMouse, RectangleSkipsCruisersInFogAndWrecks) {
    const int fogged = placeCruiser(s(), 81, 1, kind::Zerkovan, 1500, 1300);
    const int wreck = placeCruiser(s(), 82, 1, kind::Wreck, 1600, 1300);
    const int plain = placeCruiser(s(), 83, 1, kind::Moltres, 1700, 1300);
    const int enemy = placeCruiser(s(), 84, 3, kind::Zerkovan, 1650, 1350);
    // A fog cell is 64 units wide, so this marks cell (23, 20), in which the first cruiser stands.
    s().fog[1500 / 64][1300 / 64] = 1;

    // Dragged from bottom-right to top-left: the corners are put in order.
    drag(sx(1800), sy(1400), sx(1400), sy(1200));
    EXPECT_EQ(s().obj(fogged).selected, 0);
    EXPECT_EQ(s().obj(wreck).selected, 0);
    EXPECT_EQ(s().obj(plain).selected, 1);
    EXPECT_EQ(s().obj(enemy).selected, 0);
    // The corners are stored in world units and in order: the drag began at x 1800, yet dragX1 is
    // the smaller 1400, and dragY2 is the larger y.
    EXPECT_EQ(s().dragX1, 1400);
    EXPECT_EQ(s().dragY2, 1400);

    // With only the fogged cruiser and the wreck boxed nothing is selected and nothing plays.
    g.services->sounds.clear();
    // The box ends at x 1620, 30 units short of the enemy at 1650, so the third pass has nothing
    // to inspect either.
    drag(sx(1450), sy(1250), sx(1620), sy(1350));
    for (int i = 81; i <= 84; ++i) EXPECT_EQ(s().obj(i).selected, 0) << i;
    EXPECT_TRUE(sounds().empty());
}

TEST_F(WorldMouse, RectangleMarginIsTwentyUnits) {
    const int c = placeCruiser(s(), 81, 1, kind::Zerkovan, 1500, 1300);
    leftClick(sx(1519), sy(1300));
    EXPECT_EQ(s().obj(c).selected, 1);
    // The margin is exclusive: 19 units away still hits and 20 misses. The miss also shows that a
    // plain click on empty space clears the selection.
    leftClick(sx(1520), sy(1300));
    EXPECT_EQ(s().obj(c).selected, 0);
}

TEST_F(WorldMouse, PassTwoSelectsAnOwnPlanetWhenNoCruiserIsBoxed) {
    const int p = placePlanet(s(), 5, 1, 1500, 1300);
    const int q = placePlanet(s(), 6, 1, 1520, 1300);
    // The reach is measured on each axis by itself: 80 and 80 are both below 90, though the
    // straight distance is about 113. Planet q is nearer, at 60 and 80, but p has the lower index
    // and is taken.
    leftClick(sx(1500) + 80, sy(1300) - 80);
    EXPECT_EQ(s().obj(p).selected, 1) << "the first own planet within 90 units";
    EXPECT_EQ(s().obj(q).selected, 0);
    EXPECT_TRUE(sounds().empty());

    // An own cruiser in reach takes precedence over the planet.
    const int c = placeCruiser(s(), 81, 1, kind::Zerkovan, 1560, 1300);
    // The click is 60 units from p, well within a planet's reach, so p would be selected if the
    // cruiser pass did not come first.
    leftClick(sx(1560), sy(1300));
    EXPECT_EQ(s().obj(c).selected, 1);
    EXPECT_EQ(s().obj(p).selected, 0);

    // A planet in unexplored fog is not selected.
    s().obj(c).alive = 0;
    s().fog[1500 / 64][1300 / 64] = 1;
    s().fog[1520 / 64][1300 / 64] = 1;
    leftClick(sx(1500), sy(1300));
    EXPECT_EQ(s().obj(p).selected, 0);
    EXPECT_EQ(s().obj(q).selected, 0);
}

TEST_F(WorldMouse, PassThreeInspectsAnotherClansObjectAlone) {
    const int neutral = placePlanet(s(), 7, 9, 1500, 1300);
    const int enemy = placeCruiser(s(), 90, 4, kind::Gengar, 1800, 1300);
    const int own = placeCruiser(s(), 81, 1, kind::Zerkovan, 2500, 1300);
    s().obj(own).selected = 1;

    leftClick(sx(1800), sy(1300), Ctrl);
    EXPECT_EQ(s().obj(enemy).selected, 1);
    EXPECT_EQ(s().obj(own).selected, 0);
    EXPECT_EQ(s().followedObject, enemy);
    EXPECT_TRUE(sounds().empty());

    // 70 units off would miss a cruiser but is within a planet's 90.
    leftClick(sx(1500) + 70, sy(1300), Ctrl);
    EXPECT_EQ(s().obj(neutral).selected, 1);
    EXPECT_EQ(s().obj(enemy).selected, 0);
    EXPECT_EQ(s().followedObject, 0) << "a planet is never followed";

    // A right click then orders nothing: the inspected object is not ours.
    countSelection();
    const GameObject before = s().obj(neutral);
    rightClick(sx(2000), sy(1400));
    EXPECT_EQ(s().obj(neutral).destX, before.destX);
    EXPECT_EQ(s().obj(neutral).target, before.target);
    EXPECT_TRUE(sounds().empty());
}

TEST_F(WorldMouse, RightClickWithNothingOfOursSelectedDoesNothing) {
    placeCruiser(s(), 81, 1, kind::Zerkovan, 1500, 1300);
    placeCruiser(s(), 82, 2, kind::Zerkovan, 1600, 1300);
    // The selection holds only another clan's cruiser, as it would after inspecting one.
    s().obj(82).selected = 1;
    countSelection();
    const auto before = s().objects;
    const auto rngBefore = s().rng.state();
    rightClick(sx(1550), sy(1300));
    // The first 100 entries include both cruisers, so a change to any field of either shows up.
    EXPECT_EQ(0, std::memcmp(before.data(), s().objects.data(), sizeof(GameObject) * 100));
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(s().messageTime, 0);
    EXPECT_EQ(s().rng.state(), rngBefore) << "no draw without an ordered cruiser";
}

struct ShapeCase {
    int spread;        // x distance between the two cruisers
    bool keepsShape;
};

// Joins the world mouse fixture with a test parameter, so one test body runs once for each spread.
class KeepShape : public WorldMouse, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(KeepShape, OffsetsAreKeptOnlyBelowThreeQuartersOfTheScreen) {
    const ShapeCase c = GetParam();
    const int a = placeCruiser(s(), 81, 1, kind::Zerkovan, 1500, 1300);
    const int b = placeCruiser(s(), 82, 1, kind::Zerkovan, 1500 + c.spread, 1300);
    s().obj(a).selected = s().obj(b).selected = 1;
    s().obj(a).guarding = 1;
    countSelection();
    s().selectionMinSpeed = 7;
    // The camera is moved so that window point (500, 400) is world (3000, 3000). The cruisers are
    // then off the screen: what decides about the shape is their spread, not whether they are in
    // view.
    s().cameraX = 2500;
    s().cameraY = 2600;
    rightClick(500, 400);  // world (3000, 3000), empty space
    const int half = c.spread / 2;
    if (c.keepsShape) {
        // The middle of the group goes to the click and each cruiser keeps its offset from it.
        // With a spread of 300 the middle is 1650, so the two go to 2850 and 3150.
        EXPECT_EQ(s().obj(a).destX, 3000 - half);
        EXPECT_EQ(s().obj(b).destX, 3000 - half + c.spread);
    } else {
        // From a spread of exactly 768 on, the offsets are dropped and both cruisers get the
        // clicked point itself.
        EXPECT_EQ(s().obj(a).destX, 3000);
        EXPECT_EQ(s().obj(b).destX, 3000);
    }
    for (int i : {a, b}) {
        const GameObject& o = s().obj(i);
        EXPECT_EQ(o.destY, 3000);
        EXPECT_EQ(o.orderX, o.destX);
        EXPECT_EQ(o.orderY, o.destY);
        EXPECT_EQ(o.orderTimer, 50);
        EXPECT_EQ(o.speedLimit, 7);
        EXPECT_EQ(o.thrusting, 1);
        EXPECT_EQ(o.guarding, 0);
        EXPECT_EQ(o.target, 0);
        EXPECT_EQ(o.orderTarget, 0);
    }
    EXPECT_EQ(sounds().size(), 2u) << "each ordered cruiser starts its sound";
}

// 3/4 of 1024 is 768.
INSTANTIATE_TEST_SUITE_P(Spreads, KeepShape,
                         ::testing::Values(ShapeCase{300, true}, ShapeCase{766, true}, ShapeCase{768, false},
                                           ShapeCase{1024, false}));

TEST_F(WorldMouse, EscortOfAnOwnPlanetAndAttackOfAnEnemy) {
    const int home = placePlanet(s(), 5, 1, 3000, 3000);
    const int foe = placeCruiser(s(), 95, 6, kind::Zerkovan, 4000, 3000);
    const int c = placeCruiser(s(), 81, 1, kind::Zerkovan, 3500, 3300);
    s().obj(c).selected = 1;
    countSelection();
    s().cameraX = 2600;
    s().cameraY = 2600;

    rightClick(sx(3000) + 85, sy(3000) - 85);  // within a planet's 90 units
    // A reference, so the checks after the second click read the cruiser's new state through the
    // same name.
    const GameObject& o = s().obj(c);
    EXPECT_EQ(o.guarding, 1);
    EXPECT_EQ(o.guardPlanet, home);
    EXPECT_EQ(o.target, home);
    EXPECT_EQ(o.orderTarget, home);
    // Which answer comes is drawn at random, but text and sound belong together, so the pairs are
    // checked and not the parts alone.
    EXPECT_TRUE((s().messageText == "My lord!" && lastSound() == "Vek4.wav") ||
                (s().messageText == "Of course" && lastSound() == "Vek1.wav"))
        << s().messageText << " " << lastSound();

    // 19 units is just inside a cruiser's reach. The attack has to end the escort given before.
    rightClick(sx(4000) + 19, sy(3000));
    EXPECT_EQ(o.guarding, 0);
    EXPECT_EQ(o.target, foe);
    EXPECT_EQ(o.orderTarget, foe);
    EXPECT_TRUE((s().messageText == "DIE!!!" && lastSound() == "Vek4.wav") ||
                (s().messageText == "I'll kill him!!!!" && lastSound() == "Vek1.wav"))
        << s().messageText << " " << lastSound();
}

TEST_F(WorldMouse, TheHighestNearIndexIsTheClickedObject) {
    placePlanet(s(), 5, 1, 3000, 3000);
    const int foe = placeCruiser(s(), 95, 6, kind::Zerkovan, 3010, 3000);
    const int c = placeCruiser(s(), 81, 1, kind::Zerkovan, 3500, 3300);
    s().obj(c).selected = 1;
    countSelection();
    s().cameraX = 2600;
    s().cameraY = 2600;
    // The click is 5 units from both the planet and the enemy. Index 95 beats index 5, so the
    // order becomes an attack and not an escort.
    rightClick(sx(3005), sy(3000));
    EXPECT_EQ(s().obj(c).target, foe);
    EXPECT_EQ(s().obj(c).guarding, 0);
}

// The acknowledgement's draws, in order, for many seeds: r := random(10),
// s := random(5) when r > 3, then one more random(10) for the answer or the sound.
TEST_F(WorldMouse, AcknowledgementDrawsFollowTheirOrder) {
    const int friendPlanet = placePlanet(s(), 5, 1, 3000, 3000);
    const int foe = placeCruiser(s(), 95, 6, kind::Zerkovan, 4000, 3000);
    const int c = placeCruiser(s(), 81, 1, kind::Zerkovan, 3500, 3300);
    s().obj(c).selected = 1;
    countSelection();
    s().cameraX = 2600;
    s().cameraY = 2600;
    const int targets[3] = {0, friendPlanet, foe};
    // The first point, (3300, 3000), is empty space, far enough from the planet, the enemy and the
    // cruiser itself.
    const int clickX[3] = {3300, 3000, 4000};
    std::set<std::string> seen;
    for (int seed = 1; seed <= 40; ++seed) {
        for (int t = 0; t < 3; ++t) {
            // Seeding again for each target gives all three the same numbers, so only the kind of
            // target changes the answer.
            s().rng.seed(static_cast<uint64_t>(seed));
            // A copy of the generator, advanced in step with the draws expected of the handler.
            // Comparing the two states after the click shows a draw too many or too few, even
            // where the texts agree.
            Rng r = s().rng;
            // The second draw is made only when the first gives 4 or more. A first value of 3
            // therefore means two draws in all, a value of 4 means three.
            std::string message = r.next31() % 10 <= 3 ? "How you wish!" : (r.next31() % 5 < 3 ? "Go! go! go!" : "Hah!");
            const uint32_t last = r.next31() % 10;
            std::string sound;
            if (targets[t] == 0) {
                sound = last >= 5 ? "Vek6.wav" : "Vek5.wav";
            } else {
                const bool ours = targets[t] == friendPlanet;
                // With a target the message chosen above is replaced, but its draws still count:
                // leaving them out would shift the last one.
                message = last >= 5 ? (ours ? "My lord!" : "DIE!!!") : (ours ? "Of course" : "I'll kill him!!!!");
                sound = last >= 5 ? "Vek4.wav" : "Vek1.wav";
            }
            rightClick(sx(clickX[t]), sy(3000));
            EXPECT_EQ(s().messageText, message) << "seed " << seed << " target " << targets[t];
            EXPECT_EQ(lastSound(), sound);
            EXPECT_EQ(s().rng.state(), r.state()) << "no other draw";
            seen.insert(message);
            seen.insert(sound);
        }
    }
    // Shows that the 40 seeds reached each text and each sound; otherwise a branch that was not
    // reached would go unnoticed.
    for (const char* m : {"How you wish!", "Go! go! go!", "Hah!", "My lord!", "Of course", "DIE!!!",
                          "I'll kill him!!!!", "Vek1.wav", "Vek4.wav", "Vek5.wav", "Vek6.wav"})
        EXPECT_TRUE(seen.count(m)) << m;
}

TEST_F(WorldMouse, PlanetRallyPointIsEvenAndSnapsBackNearThePlanet) {
    const int p = placePlanet(s(), 5, 1, 3000, 3000);
    const int foe = placeCruiser(s(), 95, 6, kind::Zerkovan, 3300, 3201);
    s().obj(p).selected = 1;
    countSelection();
    s().cameraX = 2600;
    s().cameraY = 2600;

    const uint32_t posts = s().messagePosts;
    // Both coordinates are rounded down to even numbers, 3301 to 3300 and 3203 to 3202. The click
    // is 1 and 2 units from the enemy, which therefore becomes the target.
    rightClick(sx(3301), sy(3203));
    EXPECT_EQ(s().messagePosts, posts + 1) << "the message is posted, so the message log sees it";
    EXPECT_EQ(s().obj(p).destX, 3300);
    EXPECT_EQ(s().obj(p).destY, 3202);
    EXPECT_EQ(s().obj(p).target, foe) << "the clicked object is the planet's gun target";
    EXPECT_EQ(s().messageText, "Cruisers destination point determined");
    EXPECT_EQ(s().messageTime, 600);
    EXPECT_TRUE(sounds().empty());

    rightClick(sx(3099), sy(2901));  // 98 and 100 away after rounding: x within, y not
    EXPECT_EQ(s().obj(p).destX, 3098);
    EXPECT_EQ(s().obj(p).destY, 2900);
    // Rounded to (3098, 2902) the point is 98 away on both axes, below 100, so the rally point
    // returns to the planet. The click itself is 99 units off in x, beyond the planet's reach of
    // 90, so no object is hit and the target becomes 0.
    rightClick(sx(3099), sy(2903));
    EXPECT_EQ(s().obj(p).destX, 3000);
    EXPECT_EQ(s().obj(p).destY, 3000);
    EXPECT_EQ(s().obj(p).target, 0);

    // With more than one object selected the text stays, only its brightness returns.
    s().messageText = "old";
    s().messageTime = 100;
    // Set by hand: the handler goes by this count when it chooses between posting the text and
    // only renewing its time.
    s().selectedCount = 2;
    const uint32_t postsBefore = s().messagePosts;
    rightClick(sx(3400), sy(3300));
    EXPECT_EQ(s().messageText, "old");
    EXPECT_EQ(s().messageTime, 600);
    EXPECT_EQ(s().messagePosts, postsBefore);
}

TEST_F(WorldMouse, ReleaseOverAButtonRunsItsCommandUnlessDragging) {
    s().bookmarkX[1] = 5000;
    s().bookmarkY[1] = 6000;
    s().cameraX = 2000;
    // A press over a button does nothing by itself.
    s().hoveredCommand = 5;  // the home button
    DrawBoxMouseDown(s(), MouseButton::Left, {}, W() - 50, H() - 40);
    EXPECT_EQ(s().dragging, 0);
    EXPECT_EQ(s().cameraX, 2000);
    DrawBoxMouseUp(s(), MouseButton::Left, {}, W() - 50, H() - 40);
    EXPECT_EQ(s().cameraX, 5000);
    EXPECT_EQ(s().cameraY, 6000);
    EXPECT_EQ(s().mouseX, W() - 50);
    EXPECT_EQ(sounds(), std::vector<std::string>{"Vek10.wav"});

    // A rectangle that ends over the button finishes the selection instead.
    s().cameraX = 2000;
    // No button is hovered at the press, so it starts a rectangle. Button 5 is hovered only
    // afterwards, and the release has to go by the drag.
    s().hoveredCommand = -1;
    DrawBoxMouseDown(s(), MouseButton::Left, {}, 100, 100);
    s().hoveredCommand = 5;
    DrawBoxMouseMove(s(), {}, W() - 50, H() - 40);
    EXPECT_EQ(s().dragX2, 2000 + W() - 50) << "a drag goes on into the HUD corner";
    DrawBoxMouseUp(s(), MouseButton::Left, {}, W() - 50, H() - 40);
    EXPECT_EQ(s().dragging, 0);
    // The home command would have moved the camera to 5000.
    EXPECT_EQ(s().cameraX, 2000);
}

TEST_F(WorldMouse, PressesInTheHudCornerOutsideTheMinimapAreIgnored) {
    placeCruiser(s(), 81, 1, kind::Zerkovan, 1500, 1300);
    s().obj(81).selected = 1;
    countSelection();
    // This is map point (132, 172), past the last map pixel 128 on both axes.
    DrawBoxMouseDown(s(), MouseButton::Left, {}, W() - 5, H() - 5);
    EXPECT_EQ(s().dragging, 0);
    EXPECT_EQ(s().minimapDragging, 0);
    // Map point (-3, -3), just outside the other corner. An order would have set orderTimer to 50.
    DrawBoxMouseDown(s(), MouseButton::Right, {}, W() - 140, H() - 180);
    EXPECT_EQ(s().obj(81).orderTimer, 0);
    // Moving there without a drag only records the pointer.
    DrawBoxMouseMove(s(), {}, W() - 5, H() - 5);
    EXPECT_EQ(s().mouseX, W() - 5);
    EXPECT_EQ(s().mouseY, H() - 5);
}

TEST_F(WorldMouse, PauseByButtonAndAnyNextClickResumes) {
    ASSERT_TRUE(s().tmrMainEnabled);
    s().hoveredCommand = 4;
    DrawBoxMouseUp(s(), MouseButton::Left, {}, W() - 75, H() - 40);
    EXPECT_FALSE(s().tmrMainEnabled);
    EXPECT_EQ(s().hoveredCommand, 4);
    g.ticks(3);  // a paused game runs no tick
    EXPECT_EQ(s().hoveredCommand, 4);
    // hoveredCommand is still 4 when this click begins. The press resumes the game, and its
    // release must not run the pause command again, or the timer would be off at the check.
    leftClick(300, 300);
    EXPECT_TRUE(s().tmrMainEnabled);
    EXPECT_EQ(s().dragging, 0) << "the press was not a world press";
}

}  // namespace
