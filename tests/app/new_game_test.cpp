// Start: the new galaxy's facts, for several seeds, and what a later new game
// keeps from the one before.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <tuple>

#include "app/new_game.h"
#include "app/title.h"
#include "state/helpers.h"
#include "tests/support/test_game.h"

namespace {

std::unique_ptr<GameState> newGalaxy(uint64_t seed, int w, int h) {
    auto s = std::make_unique<GameState>();
    s->rng.seed(seed);
    setScreenSize(*s, w, h);
    Start(*s);
    return s;
}

}  // namespace

class NewGalaxy : public ::testing::TestWithParam<uint64_t> {};

TEST_P(NewGalaxy, FactsRightAfterStart) {
    auto sp = newGalaxy(GetParam(), 1280, 1024);
    const GameState& s = *sp;
    EXPECT_EQ(s.highestObject, 104);
    for (int i = 1; i <= 104; ++i) ASSERT_EQ(s.obj(i).alive, 1) << i;
    for (int i = 105; i < MaxObjects; ++i) ASSERT_EQ(s.obj(i).alive, 0) << i;
    EXPECT_EQ(s.score, 0);

    for (int i = 1; i <= PlanetCount; ++i) {
        const GameObject& p = s.obj(i);
        EXPECT_EQ(p.kind, kind::Planet);
        EXPECT_EQ(p.owner, NeutralOwner);
        EXPECT_EQ(p.people, 0);
        EXPECT_EQ(p.forceField, 1500);
        EXPECT_EQ(p.maxForceField, 1500);
        EXPECT_EQ(std::tie(p.destX, p.destY, p.orderX, p.orderY), std::tie(p.x, p.y, p.x, p.y));
        EXPECT_TRUE(p.fuelRichness >= 0 && p.fuelRichness <= 100 && p.fertility >= 0 && p.fertility <= 100);
        if (i > 8) {
            EXPECT_TRUE(p.x >= 2000 && p.x < 62000 && p.y >= 2000 && p.y < 62000) << i;
        }
    }
    for (int c = 1; c <= 8; ++c) {
        const GameObject& col = s.obj(80 + c);
        const GameObject& b1 = s.obj(88 + c);
        const GameObject& b2 = s.obj(96 + c);
        const GameObject& home = s.obj(c);
        const int X = col.x, Y = col.y;
        EXPECT_TRUE(X >= 2000 && X < 62000 && Y >= 2000 && Y < 62000);
        EXPECT_EQ(col.kind, kind::Rhydon);
        EXPECT_EQ(col.target, c);
        EXPECT_LE(std::abs(home.x - X), 300);
        EXPECT_LE(std::abs(home.y - Y), 300);
        EXPECT_TRUE(home.fuelRichness >= 25 && home.fuelRichness <= 75);
        EXPECT_EQ(home.ironRichness, 0);
        EXPECT_TRUE(home.fertility >= 25 && home.fertility <= 50);

        EXPECT_EQ(b1.kind, kind::Zerkovan);
        EXPECT_EQ(std::tie(b1.x, b1.y), std::make_tuple(X + 100, Y - 100));
        EXPECT_EQ(std::tie(b1.destX, b1.destY, b1.orderX, b1.orderY), std::make_tuple(X + 200, Y, X + 200, Y));
        EXPECT_EQ(std::tie(b1.attack, b1.forceField, b1.maxForceField, b1.maxSpeed), std::make_tuple(4, 400, 400, 15));
        EXPECT_EQ(b2.kind, kind::Zerkovan);
        EXPECT_EQ(std::tie(b2.x, b2.y), std::make_tuple(X - 100, Y + 100));
        EXPECT_EQ(std::tie(b2.destX, b2.destY, b2.orderX, b2.orderY), std::make_tuple(X, Y + 200, X, Y + 200));
        EXPECT_EQ(std::tie(b2.attack, b2.forceField, b2.maxForceField, b2.maxSpeed), std::make_tuple(3, 300, 300, 14));
        for (const GameObject* o : {&col, &b1, &b2}) {
            EXPECT_EQ(o->owner, c);
            EXPECT_EQ(o->direction, 7);
            EXPECT_EQ(o->speed, 0);
        }
        EXPECT_EQ(s.clanFuel[c], 8000);
        EXPECT_EQ(s.clanIron[c], 0);
        EXPECT_EQ(s.clanFuelReserve[c], 400);
    }
    EXPECT_EQ(s.clanFuel[9], 8000);
    EXPECT_EQ(s.clanFuel[10], 8000);

    EXPECT_TRUE(s.minute >= 0 && s.minute <= 59);
    EXPECT_TRUE(s.hour >= 0 && s.hour <= 23);
    EXPECT_TRUE(s.day >= 1 && s.day <= 30);
    EXPECT_TRUE(s.month >= 1 && s.month <= 12);
    EXPECT_TRUE(s.year >= 3123 && s.year <= 3634);
    for (const auto& b : s.boxes) EXPECT_TRUE(b.x >= 1000 && b.x < 61000 && b.y >= 1000 && b.y < 61000);

    // The colonizer a quarter screen from the view's top-left corner.
    EXPECT_EQ(s.obj(81).x - s.cameraX, 1280 / 4);
    EXPECT_EQ(s.obj(81).y - s.cameraY, 1024 / 4);
    EXPECT_EQ(std::tie(s.bookmarkX[1], s.bookmarkY[1]), std::tie(s.cameraX, s.cameraY));

    for (const auto& col : s.fog)
        for (uint8_t f : col) ASSERT_EQ(f, 1);
    for (int i = 1; i < MaxObjects; ++i) {
        ASSERT_EQ(s.obj(i).selected, 0) << i;
        for (int g = 0; g < 10; ++g) ASSERT_EQ(s.groupMembers[g][i], 0) << g << " " << i;
    }
    EXPECT_TRUE(s.tmrMainEnabled);
    EXPECT_FALSE(s.tmrStartEnabled);
    EXPECT_EQ(s.tmrStartInterval, 100);
}

// Every value drawn, in the order of the draws: the date, the boxes (x then
// y), the fleets' points, the home planets, then the free planets with the
// iron draw made only after random(3) = 1.
TEST_P(NewGalaxy, DrawsInTheirOrder) {
    auto sp = newGalaxy(GetParam(), 1024, 768);
    const GameState& s = *sp;
    GameState replay;
    replay.rng.seed(GetParam());
    auto r = [&](int n) { return random(replay, n); };
    EXPECT_EQ(s.minute, r(60));
    EXPECT_EQ(s.hour, r(24));
    EXPECT_EQ(s.day, r(30) + 1);
    EXPECT_EQ(s.month, r(12) + 1);
    EXPECT_EQ(s.year, r(512) + 3123);
    for (int k = 0; k < 100; ++k) {
        const int x = r(60000) + 1000, y = r(60000) + 1000;
        ASSERT_EQ(std::tie(s.boxes[k].x, s.boxes[k].y), std::tie(x, y)) << "box " << k;
    }
    for (int c = 1; c <= 8; ++c) {
        const int x = r(60000) + 2000, y = r(60000) + 2000;
        ASSERT_EQ(std::tie(s.obj(80 + c).x, s.obj(80 + c).y), std::tie(x, y)) << "fleet " << c;
    }
    for (int c = 1; c <= 8; ++c) {
        const GameObject& p = s.obj(c);
        const int x = r(600) + s.obj(80 + c).x - 300, y = r(600) + s.obj(80 + c).y - 300;
        const int fuel = r(51) + 25, fertility = r(26) + 25;
        ASSERT_EQ(std::tie(p.x, p.y, p.fuelRichness, p.fertility), std::tie(x, y, fuel, fertility)) << "home " << c;
    }
    for (int i = 9; i <= PlanetCount; ++i) {
        const GameObject& p = s.obj(i);
        const int x = r(60000) + 2000, y = r(60000) + 2000, fuel = r(101);
        const int iron = r(3) == 1 ? r(101) : 0;
        const int fertility = r(101);
        ASSERT_EQ(std::tie(p.x, p.y, p.fuelRichness, p.ironRichness, p.fertility),
                  std::tie(x, y, fuel, iron, fertility))
            << "planet " << i;
    }
    EXPECT_EQ(s.rng.state(), replay.rng.state()) << "no other draw";
}

INSTANTIATE_TEST_SUITE_P(Seeds, NewGalaxy, ::testing::Values(1u, 2u, 77u, 123456789u));

TEST(NewGalaxyAgain, ResetsTheWorldAndKeepsWhatANewGameLeaves) {
    TestGame g(5);
    GameState& s = g.s();
    EXPECT_EQ(s.gamesStarted, 1);
    EXPECT_FALSE(s.idleHookInstalled);
    g.ticks(3);
    // A game in progress: a selection, groups, a stray cruiser, a message.
    s.obj(81).selected = 1;
    s.groupMembers[4][89] = 1;
    s.obj(500).alive = 1;
    s.obj(500).selected = 1;
    s.highestObject = 500;
    s.score = 9;
    s.bookmarkX[3] = 4444;
    s.clanFuelBurn[2] = 33;
    postMessage(s, "You are won!!!");
    const int32_t ticksBefore = s.tickCounter;
    s.tmrMainEnabled = false;
    s.tmrStartEnabled = true;
    g.window->onStartTimer();
    EXPECT_EQ(s.gamesStarted, 2);
    EXPECT_EQ(s.highestObject, 104);
    EXPECT_EQ(s.obj(500).alive, 0);
    EXPECT_EQ(s.obj(500).selected, 0);
    EXPECT_EQ(s.obj(81).selected, 0);
    EXPECT_EQ(s.groupMembers[4][89], 0);
    EXPECT_EQ(s.score, 0);
    EXPECT_EQ(s.bookmarkX[3], 4444);
    EXPECT_EQ(s.tickCounter, ticksBefore);
    EXPECT_EQ(s.clanFuelBurn[2], 33);
    EXPECT_EQ(s.messageText, "You are won!!!");
    EXPECT_TRUE(s.tmrMainEnabled);
    EXPECT_FALSE(s.tmrStartEnabled);

    // After the first tick every clan counts its three cruisers and no planet.
    g.ticks(1);
    for (int c = 1; c <= 8; ++c) {
        EXPECT_EQ(s.clanCruisers[c], 3) << c;
        EXPECT_EQ(s.clanPlanets[c], 0) << c;
    }
    EXPECT_EQ(s.selectedCount, 0);
}

// The title starfield: FormCreate's draws per star in order, and a star that
// leaves the screen is drawn at the centre and starts again from 0.
TEST(TitleStarfield, DrawsAndAStarLeavingTheScreen) {
    GameState s;
    setScreenSize(s, 320, 240);
    s.rng.seed(9);
    TitleStarfield t;
    t.fill(s);
    GameState replay;
    replay.rng.seed(9);
    for (int k = 0; k < 420; ++k) {
        const IntroStar& st = t.introStars[k];
        const int d = random(replay, 240), speed = random(replay, 4) + 2, size = random(replay, 4) + 1;
        ASSERT_EQ(std::tie(st.distance, st.speed, st.size), std::tie(d, speed, size)) << k;
    }
    EXPECT_FLOAT_EQ(t.introStars[105].sinA, 1.0f);  // a quarter turn: straight right
    EXPECT_NEAR(t.introStars[105].cosA, 0.0f, 1e-6);

    // Star 0 flies straight down (sin 0, cos 1); all others parked at 0 with speed 0.
    for (IntroStar& st : t.introStars) st.distance = st.speed = 0;
    t.introStars[0].speed = 3;
    t.introStars[0].size = 1;
    t.introStars[0].distance = 240 / 2 - 3 - 1;  // one more frame keeps it on screen (y = 239)
    t.frame(s);
    EXPECT_EQ(t.introStars[0].distance, 116 + 3);
    t.frame(s);  // y would be 120 + 122: off the screen
    EXPECT_EQ(t.introStars[0].distance, 0);
    t.frame(s);
    EXPECT_EQ(t.introStars[0].distance, 3);
}

// A star's place truncates the whole sum: star 300 at distance 100 lies at
// 160 - 97.49 = 62.51 and 120 - 22.25 = 97.75, so at (62, 97), not (63, 98).
TEST(TitleStarfield, AStarsPlaceTruncatesTheWholeSum) {
    GameState s;
    setScreenSize(s, 320, 240);
    TitleStarfield t;
    t.fill(s);
    for (IntroStar& st : t.introStars) st.distance = st.speed = 0, st.size = 1;
    IntroStar& star = t.introStars[300];
    star.distance = 100;
    star.size = 4;
    t.frame(s);
    platform::Bitmap want(320, 240);
    want.brushColour = platform::White;
    want.brushStyle = platform::BrushStyle::Solid;
    want.penColour = platform::Black;
    want.penStyle = platform::PenStyle::Solid;
    want.ellipse(160, 120, 161, 121);  // every other star, at the centre
    want.ellipse(62, 97, 66, 101);
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) ASSERT_EQ(t.introBitmap.pixel(x, y), want.pixel(x, y)) << x << ", " << y;
}

// Each frame is the whole picture cleared and its stars drawn, also when only
// the last frame's stars are wiped: the same pixels as a title whose picture
// is made afresh every frame, over frames where stars leave the screen.
TEST(TitleStarfield, WipingTheLastStarsGivesTheClearedPicture) {
    GameState s;
    setScreenSize(s, 320, 240);
    s.rng.seed(4);
    TitleStarfield t;
    t.fill(s);
    TitleStarfield afresh = t;
    for (int f = 0; f < 150; ++f) {
        t.frame(s);
        afresh.introBitmap.setSize(0, 0);  // a new picture: cleared whole
        afresh.frame(s);
        ASSERT_EQ(std::memcmp(t.introBitmap.pixels(), afresh.introBitmap.pixels(), 320 * 240 * 4), 0) << f;
    }
}

// The window from construction to the first game: calm music opened at once,
// the cursor and the idle hook, the start timer's 2500 ms, then 100 ms.
TEST(GameWindow, ConstructionTitleAndFirstGame) {
    TestGame g(4, 1024, 768, false);
    GameState& s = g.s();
    ASSERT_EQ(g.services->music.size(), 1u);
    EXPECT_EQ(g.services->music[0].file, "Vek1.mid");
    EXPECT_TRUE(g.services->musicIsPlaying);
    EXPECT_EQ(std::tie(s.musicPlaying, s.musicWanted), std::make_tuple(1, 1));
    EXPECT_EQ(s.cursorSlot, 6);
    EXPECT_TRUE(s.idleHookInstalled);
    EXPECT_TRUE(s.tmrStartEnabled);
    EXPECT_EQ(s.tmrStartInterval, 2500);
    EXPECT_FALSE(s.tmrMainEnabled);
    EXPECT_EQ(std::tie(s.screenCentreX, s.resourceLinesX), std::make_tuple(512, 437));
    g.window->WhenIdle();
    EXPECT_TRUE(g.window->frameDirty());
    EXPECT_EQ(g.window->composeFrame().width(), 1024);
    g.window->onStartTimer();
    EXPECT_FALSE(s.idleHookInstalled);
    EXPECT_EQ(s.tmrStartInterval, 100);
    EXPECT_TRUE(s.tmrMainEnabled);
    g.window->FormDestroy();
    EXPECT_EQ(s.cursorSlot, 0) << "the platform's default cursor";
}
