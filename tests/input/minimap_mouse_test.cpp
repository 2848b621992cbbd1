// Minimap mouse through the world view's handlers: dragging the view and the
// right-click order to the whole selection.
#include "tests/input/input_fixture.h"

namespace {

// Presses, moves and releases the mouse at points of the minimap and checks the camera and the
// orders that result. A left press starts a drag that keeps moving the camera until the release,
// and the next tick brings the camera back into its limits. A right or middle press gives the
// order at once to the selected objects, whose flags and count the tests set up beforehand.
class MinimapMouse : public InputTest {
protected:
    // Screen point of minimap point (mx, my).
    int mapX(int mx) { return W() - 137 + mx; }
    // The map's corner (0, 0) lies at (W() - 137, H() - 177) in the window. One map pixel covers
    // 512 world units, so map point 64 is world 32768.
    int mapY(int my) { return H() - 177 + my; }
};

TEST_F(MinimapMouse, LeftPressCentresTheViewAndDragsItUntilRelease) {
    DrawBoxMouseDown(s(), MouseButton::Left, {}, mapX(64), mapY(64));
    EXPECT_EQ(s().minimapDragging, 1);
    EXPECT_EQ(s().cameraX, 32768 - W() / 2);
    EXPECT_EQ(s().cameraY, 32768 - H() / 2);

    // Out over the world the view keeps following; the mouse is parked off the edges.
    DrawBoxMouseMove(s(), {}, 200, 0);
    // The move itself does not limit the camera: for W() = 1024 the map x is -687, which puts
    // cameraX at -352256 until the tick corrects it.
    EXPECT_EQ(s().cameraX, 512 * (200 - W() + 137) - W() / 2);
    EXPECT_EQ(s().cameraY, 512 * (0 - H() + 177) - H() / 2);
    EXPECT_EQ(s().mouseX, 4);
    EXPECT_EQ(s().mouseY, 4);
    EXPECT_EQ(s().dragging, 0);
    g.ticks(1);
    EXPECT_EQ(s().cameraX, 1000) << "the tick keeps the camera in its limits";

    // The release anywhere ends the drag, even over a button.
    s().hoveredCommand = 5;
    DrawBoxMouseUp(s(), MouseButton::Left, {}, W() - 50, H() - 40);
    EXPECT_EQ(s().minimapDragging, 0);
    EXPECT_TRUE(sounds().empty()) << "no command ran";
    // If the drag were still on, this move would set cameraX to 5120 - W() / 2.
    DrawBoxMouseMove(s(), {}, mapX(10), mapY(10));
    EXPECT_EQ(s().cameraX, 1000);
}

TEST_F(MinimapMouse, RightClickSendsEverySelectedCruiserToTheSamePoint) {
    const int ids[3] = {81, 150, 9000};  // the highest index in use obeys too
    for (int k = 0; k < 3; ++k) {
        placeCruiser(s(), ids[k], 1, kind::Zerkovan, 1500 + 300 * k, 1300);
        GameObject& o = s().obj(ids[k]);
        o.selected = 1;
        // An old attack and escort are left in place to show that the new order clears them.
        o.target = o.orderTarget = 5;
        o.guarding = 1;
    }
    countSelection();
    s().selectionMinSpeed = 9;
    DrawBoxMouseDown(s(), MouseButton::Right, {}, mapX(100), mapY(20));
    DrawBoxMouseUp(s(), MouseButton::Right, {}, mapX(100), mapY(20));
    for (int id : ids) {
        const GameObject& o = s().obj(id);
        // 100 * 512 = 51200 and 20 * 512 = 10240. The cruisers' spacing is not kept, unlike with a
        // right click in the world view.
        EXPECT_EQ(o.destX, 51200) << id;
        EXPECT_EQ(o.destY, 10240);
        EXPECT_EQ(o.orderX, 51200);
        EXPECT_EQ(o.orderY, 10240);
        EXPECT_EQ(o.target, 0);
        EXPECT_EQ(o.orderTarget, 0);
        EXPECT_EQ(o.guarding, 0);
        EXPECT_EQ(o.orderTimer, 50);
        EXPECT_EQ(o.speedLimit, 9);
        EXPECT_EQ(o.thrusting, 0) << "the minimap order leaves the thrust flag";
    }
    EXPECT_EQ(s().messageText, "How you wish!");
    ASSERT_EQ(sounds().size(), 3u);
    for (const auto& f : sounds()) EXPECT_TRUE(f == "Vek5.wav" || f == "Vek6.wav") << f;
    EXPECT_EQ(s().minimapDragging, 0);
}

TEST_F(MinimapMouse, RightClickMovesAPlanetsRallyPointWithoutRounding) {
    const int p = placePlanet(s(), 5, 1, 3000, 3000);
    s().obj(p).selected = 1;
    s().obj(p).target = 95;
    countSelection();
    const uint32_t posts = s().messagePosts;
    // The middle button gives the same order as the right one. Map point (6, 5) is world (3072,
    // 2560).
    DrawBoxMouseDown(s(), MouseButton::Middle, {}, mapX(6), mapY(5));
    EXPECT_EQ(s().obj(p).destX, 3072) << "close to the planet it does not snap back";
    EXPECT_EQ(s().obj(p).destY, 2560);
    EXPECT_EQ(s().obj(p).target, 95);
    EXPECT_EQ(s().messageText, "Cruisers destination point determined");
    EXPECT_EQ(s().messagePosts, posts + 1) << "posted, so the message log sees it";
    EXPECT_TRUE(sounds().empty());

    // With more than one selected the old text only regains its brightness.
    s().messageText = "old";
    s().messageTime = 100;
    // The count is set by hand; only one planet is really selected, and it still takes the new
    // rally point.
    s().selectedCount = 2;
    DrawBoxMouseDown(s(), MouseButton::Right, {}, mapX(7), mapY(5));
    EXPECT_EQ(s().obj(p).destX, 3584);
    EXPECT_EQ(s().messageText, "old");
    EXPECT_EQ(s().messageTime, 600);
    EXPECT_EQ(s().messagePosts, posts + 1);
}

TEST_F(MinimapMouse, DragMovesFromFarOffTheWindowStayDefined) {
    DrawBoxMouseDown(s(), MouseButton::Left, {}, mapX(64), mapY(64));
    // 512 times either value is far outside a 32-bit int, where signed overflow is undefined
    // behaviour.
    for (int v : {INT32_MIN, INT32_MAX}) {
        DrawBoxMouseMove(s(), {}, v, v);
        EXPECT_EQ(s().minimapDragging, 1);
    }
    DrawBoxMouseUp(s(), MouseButton::Left, {}, INT32_MIN, INT32_MIN);
    EXPECT_EQ(s().minimapDragging, 0);
    g.ticks(1);
    EXPECT_GE(s().cameraX, 1000) << "the tick brings the view back into its limits";
}

TEST_F(MinimapMouse, ThePressBelongsToTheMinimapOnlyInsideItsSquare) {
    // Map coordinates 0 to 128 belong to the square, both ends included: -1 and 129 miss it, while
    // 128 hits and centres the view on 128 * 512 = 65536.
    DrawBoxMouseDown(s(), MouseButton::Left, {}, mapX(-1), mapY(0));
    EXPECT_EQ(s().minimapDragging, 0);
    DrawBoxMouseDown(s(), MouseButton::Left, {}, mapX(128), mapY(129));
    EXPECT_EQ(s().minimapDragging, 0);
    DrawBoxMouseDown(s(), MouseButton::Left, {}, mapX(128), mapY(128));
    EXPECT_EQ(s().minimapDragging, 1);
    EXPECT_EQ(s().cameraX, 65536 - W() / 2);
}

}  // namespace
