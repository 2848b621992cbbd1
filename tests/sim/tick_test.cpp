// The tick driver's own phases: calendar, tick counter, camera (follow,
// scrolling, cursor, limits) and the sectors marked around surprise boxes.
#include <gtest/gtest.h>

#include <tuple>

#include "sim/tick.h"
#include "state/helpers.h"
#include "tests/support/scenario.h"
#include "tests/support/test_game.h"

TEST(Calendar, OneMinuteAndItsRollovers) {
    struct Case {
        int minute, hour, day, month, year;
        std::tuple<int, int, int, int, int> after;
    };
    const Case cases[] = {
        {0, 0, 1, 1, 3123, {1, 0, 1, 1, 3123}},
        {59, 0, 1, 1, 3123, {0, 1, 1, 1, 3123}},
        {59, 23, 1, 1, 3123, {0, 0, 2, 1, 3123}},
        {59, 23, 30, 1, 3123, {0, 0, 1, 2, 3123}},
        {59, 23, 29, 12, 3123, {0, 0, 30, 12, 3123}},
        {59, 23, 30, 12, 3634, {0, 0, 1, 1, 3635}},
    };
    auto s = std::make_unique<GameState>();
    for (const Case& c : cases) {
        std::tie(s->minute, s->hour, s->day, s->month, s->year) = std::tie(c.minute, c.hour, c.day, c.month, c.year);
        advanceCalendar(*s);
        EXPECT_EQ(std::tie(s->minute, s->hour, s->day, s->month, s->year), c.after)
            << c.minute << " " << c.hour << " " << c.day << " " << c.month;
    }
}

TEST(Camera, ScrollingAndTheCursor) {
    struct Case {
        const char* what;
        int mouseX, mouseY, keyScroll;
        bool dragging;
        int dx, dy, cursor;
    };
    const int W = 1024, H = 768;
    const Case cases[] = {
        {"mouse in the middle", 500, 400, 0, false, 0, 0, 6},
        {"dragging", 500, 400, 0, true, 0, 0, 5},
        {"top-left corner", 0, 0, 0, false, -20, -20, 2},
        {"bottom-right corner", W - 1, H - 1, 0, false, 20, 20, 4},
        {"right edge", W - 1, 400, 0, false, 20, 0, 3},
        {"right key, mouse on the left edge", 0, 400, 3, false, 0, 0, 3},
        {"left key", 500, 400, 1, false, -20, 0, 1},
        {"up key while dragging", 500, 400, 2, true, 0, -20, 2},
        {"down key, mouse on the top edge", 500, 0, 4, false, 0, 0, 4},
    };
    auto s = std::make_unique<GameState>();
    setScreenSize(*s, W, H);
    for (const Case& c : cases) {
        s->cameraX = 30000;
        s->cameraY = 20000;
        s->mouseX = c.mouseX;
        s->mouseY = c.mouseY;
        s->keyScroll = c.keyScroll;
        s->dragging = c.dragging;
        s->cursorSlot = 0;
        moveCamera(*s);
        EXPECT_EQ(s->cameraX, 30000 + c.dx) << c.what;
        EXPECT_EQ(s->cameraY, 20000 + c.dy) << c.what;
        EXPECT_EQ(s->cursorSlot, c.cursor) << c.what;
    }
}

TEST(Camera, FollowAndLimits) {
    auto s = std::make_unique<GameState>();
    setScreenSize(*s, 1024, 768);
    s->mouseX = 500;
    s->mouseY = 400;
    struct Case {
        int x, y;
        int cameraX, cameraY;
    };
    // Followed object's position -> camera: centred, then kept in 1000..64530 - W/H.
    const Case cases[] = {
        {30000, 20000, 30000 - 512, 20000 - 384},
        {1200, 1300, 1000, 1000},
        {65000, 65000, 64530 - 1024, 64530 - 768},
        {64530 - 1024 + 512, 64530 - 768 + 384, 64530 - 1024, 64530 - 768},
        {64530 - 1024 + 513, 1384, 64530 - 1024, 1000},
    };
    s->obj(90).alive = 1;
    s->obj(90).kind = kind::Zerkovan;
    s->followedObject = 90;
    for (const Case& c : cases) {
        s->obj(90).x = c.x;
        s->obj(90).y = c.y;
        moveCamera(*s);
        EXPECT_EQ(s->cameraX, c.cameraX) << c.x;
        EXPECT_EQ(s->cameraY, c.cameraY) << c.y;
    }
    // While following, an edge scroll shifts one frame only.
    s->obj(90).x = 30000;
    s->obj(90).y = 20000;
    s->mouseX = 0;
    moveCamera(*s);
    moveCamera(*s);
    EXPECT_EQ(s->cameraX, 30000 - 512 - 20);
    EXPECT_EQ(s->cursorSlot, 1);
}

TEST(Tick, CounterWrapsAndCameraAndFollowRulesHoldInOrder) {
    TestGame g(21);
    GameState& s = g.s();
    clearWorld(s);
    const int w = placeCruiser(s, 81, 1, kind::Zerkovan, 40000, 30000);
    placeCruiser(s, 82, 2, kind::Zerkovan, 20000, 20000);

    s.tickCounter = 2399;
    g.ticks(1);
    EXPECT_EQ(s.tickCounter, 2400);
    g.ticks(1);
    EXPECT_EQ(s.tickCounter, 1);

    // The minimap or a bookmark may leave the camera anywhere: the tick uses
    // it for the mouse first, then keeps it in the galaxy.
    s.cameraX = -5000;
    s.cameraY = 70000;
    g.ticks(1);
    EXPECT_EQ(s.mouseWorldX, -5000 + s.mouseX);
    EXPECT_EQ(s.mouseWorldY, 70000 + s.mouseY);
    EXPECT_EQ(s.cameraX, 1000);
    EXPECT_EQ(s.cameraY, 64530 - 768);
    // A minimap drag far off the window can leave it at the ends of the
    // integers, with the mouse at an edge: nothing overflows, the limits hold.
    s.cameraX = INT32_MAX;
    s.cameraY = INT32_MIN;
    s.mouseX = s.screenWidth - 1;
    s.mouseY = 0;
    g.ticks(1);
    EXPECT_EQ(s.cameraX, 1000);  // wrapped past the top by the scroll
    EXPECT_EQ(s.cameraY, 64530 - 768);
    s.mouseX = 500;
    s.mouseY = 400;

    // Followed: centred on the cruiser.
    s.followedObject = w;
    g.ticks(1);
    EXPECT_EQ(s.followedObject, w);
    EXPECT_EQ(s.cameraX, s.obj(w).x - 512);
    EXPECT_EQ(s.cameraY, s.obj(w).y - 384);

    // A wreck or a freed object stops being followed before the camera moves.
    for (int how = 0; how < 2; ++how) {
        const int target = placeCruiser(s, 90 + how, 2, kind::Zerkovan, 10000, 10000);
        g.ticks(1);
        s.followedObject = target;
        s.cameraX = s.cameraY = 25000;
        if (how == 0) {
            s.obj(target).kind = kind::Wreck;
            s.obj(target).forceField = 3;
        } else {
            s.obj(target).alive = 0;
        }
        g.ticks(1);
        EXPECT_EQ(s.followedObject, 0) << how;
        EXPECT_EQ(s.cameraX, 25000) << how;
        EXPECT_EQ(s.cameraY, 25000) << how;
    }
}

TEST(Tick, BoxMarksTheSectorsAcrossABorder) {
    TestGame g(22);
    GameState& s = g.s();
    clearWorld(s);
    s.boxes[0] = BoxPoint{2048 - 150, 10 * 1024 + 500};   // 150 left of the border of sectors 1 and 2
    s.boxes[1] = BoxPoint{30 * 1024 + 500, 20 * 1024 + 100};  // 100 below the top of sector 20
    g.ticks(1);
    EXPECT_EQ(s.boxSectors[1][10], 1);
    EXPECT_EQ(s.boxSectors[2][10], 1);
    EXPECT_EQ(s.boxSectors[0][10], 0);
    EXPECT_EQ(s.boxSectors[3][10], 0);
    EXPECT_EQ(s.boxSectors[1][9], 0);
    EXPECT_EQ(s.boxSectors[1][11], 0);
    EXPECT_EQ(s.boxSectors[30][19], 1);
    EXPECT_EQ(s.boxSectors[30][20], 1);
    EXPECT_EQ(s.boxSectors[29][20], 0);
    EXPECT_EQ(s.boxSectors[31][19], 0);
    EXPECT_EQ(s.boxSectors[59][59], 1);  // the boxes parked far away
    int marked = 0;
    for (const auto& col : s.boxSectors)
        for (uint8_t b : col) marked += b;
    EXPECT_EQ(marked, 2 + 2 + 1);
}
