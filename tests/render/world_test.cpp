// The world view's bottom layers: the two star planes, the boxes and the
// planets with their culling, the mouse test and the gun beam.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>

#include "render/game_art.h"
#include "render/world.h"
#include "state/helpers.h"

namespace {

using platform::Black;
using platform::rgb;
using platform::White;

constexpr platform::Colour SpriteColour = rgb(10, 200, 30), FlashColour = rgb(0, 0, 77);

// A game state with a cleared frame and wide plain sprites, so that what is
// drawn (or not) shows on screen even from beyond the culling margins.
class WorldView : public ::testing::Test {
protected:
    void SetUp() override {
        s = std::make_unique<GameState>();
        s->art = art;
        s->screenWidth = 1024;
        s->screenHeight = 768;
        s->backBuffer.setSize(1024, 768);
        s->cameraX = 1000;
        s->cameraY = 1000;
        s->viewRight = s->cameraX + 1024 + 100;
        s->viewBottom = s->cameraY + 768 + 100;
        s->rng.seed(5);
        // Image at (0, 0), its all-black mask at (0, 400).
        src.setSize(400, 420);
        src.brushColour = SpriteColour;
        src.fillRect(0, 0, 400, 200);
        src.brushColour = FlashColour;
        src.fillRect(0, 390, 2, 392);
        art->boxSprite = makeSprite(&src, 0, 0, 0, 400, 400, 10);
        art->planetSprite = makeSprite(&src, 0, 0, 0, 400, 400, 10);
        art->hudSprites[28] = makeSprite(&src, 0, 390, 0, 400, 2, 2);
    }
    int countColour(platform::Colour c) const {
        int n = 0;
        for (int y = 0; y < 768; ++y)
            for (int x = 0; x < 1024; ++x) n += s->backBuffer.pixel(x, y) == c;
        return n;
    }
    GameObject& planet(int i, int x, int y, int owner, int target) {
        GameObject& p = s->obj(i);
        p.alive = 1;
        p.kind = 1;
        p.x = x;
        p.y = y;
        p.owner = owner;
        p.target = target;
        return p;
    }
    std::unique_ptr<GameState> s;
    std::shared_ptr<Art> art = std::make_shared<Art>();
    platform::Bitmap src;
};

TEST_F(WorldView, StarsAtTwoCameraPositions) {
    drawStarfield(*s);
    // Near offset (0, 0), far offset (100, 100).
    EXPECT_EQ(s->backBuffer.pixel(38, 76), White);
    EXPECT_EQ(s->backBuffer.pixel(238, 276), White);
    EXPECT_EQ(s->backBuffer.pixel(31, 107), White);  // far (131, 7); its copy at (31, -93) is off the bitmap
    EXPECT_EQ(s->backBuffer.pixel(31, 7), Black);
    // Eight stars per 200 x 200 tile (the 1024 x 768 screen holds 6 x 4 tiles,
    // partly cut at the right and bottom edges).
    const int stars = countColour(White);
    EXPECT_GT(stars, 8 * 5 * 3);
    EXPECT_LT(stars, 8 * 6 * 4 + 1);

    s->backBuffer.brushColour = Black;
    s->backBuffer.fillRect(0, 0, 1024, 768);
    s->cameraX = 1020;
    drawStarfield(*s);
    EXPECT_EQ(s->backBuffer.pixel(18, 76), White);    // near star moved 20 left
    EXPECT_EQ(s->backBuffer.pixel(38, 76), Black);
    EXPECT_EQ(s->backBuffer.pixel(21, 107), White);   // far star moved 10 left
    EXPECT_EQ(s->backBuffer.pixel(31, 107), Black);
}

TEST_F(WorldView, BoxesAreCulledWithAMarginOf50) {
    struct Case {
        int dx, dy;  // box centre relative to the camera
        bool drawn;
    };
    const Case cases[] = {
        {-10, 300, true},   {-60, 300, false},          // left edge
        {300, 768 + 10, true}, {300, 768 + 60, false},  // bottom edge
        {1024 + 49, 300, true}, {1024 + 50, 300, false}, // right edge, strict
        {300, -49, true},   {300, -50, false},          // top edge, strict
    };
    for (const Case& c : cases) {
        s->backBuffer.brushColour = Black;
        s->backBuffer.fillRect(0, 0, 1024, 768);
        s->boxes[3] = {s->cameraX + c.dx, s->cameraY + c.dy};
        // A tall box sprite so that a drawn box always reaches the screen.
        art->boxSprite = makeSprite(&src, 0, 0, 0, 400, 400, 200);
        drawBox(*s, 3);
        EXPECT_EQ(countColour(SpriteColour) > 0, c.drawn) << c.dx << "," << c.dy;
    }
}

TEST_F(WorldView, PlanetsAreCulledOnTheDrawnArea) {
    struct Case {
        int dx, dy;
        bool drawn;
    };
    const Case cases[] = {{-99, 300, true}, {-100, 300, false}, {1024 + 99, 300, true}, {1024 + 100, 300, false},
                          {300, -99, true}, {300, -100, false}, {300, 768 + 99, true}, {300, 768 + 100, false}};
    for (const Case& c : cases) {
        s->backBuffer.brushColour = Black;
        s->backBuffer.fillRect(0, 0, 1024, 768);
        art->planetSprite = makeSprite(&src, 0, 0, 0, 400, 400, 200);
        planet(1, s->cameraX + c.dx, s->cameraY + c.dy, 9, 0);
        s->mouseWorldX = s->obj(1).x;
        s->mouseWorldY = s->obj(1).y;
        s->seenPlanet = 0;
        drawPlanet(*s, 1);
        EXPECT_EQ(countColour(SpriteColour) > 0, c.drawn) << c.dx << "," << c.dy;
        // An invisible planet sets no flag, even with the mouse on it.
        EXPECT_EQ(s->seenPlanet, c.drawn ? 1 : 0) << c.dx << "," << c.dy;
    }
}

TEST_F(WorldView, MouseWithin99UnitsSeesThePlanet) {
    planet(1, 1500, 1400, 9, 0);
    for (const auto& [dx, dy, seen] : {std::tuple{99, 99, 1}, {-99, -99, 1}, {100, 0, 0}, {0, -100, 0}}) {
        s->seenPlanet = 0;
        s->mouseWorldX = 1500 + dx;
        s->mouseWorldY = 1400 + dy;
        drawPlanet(*s, 1);
        EXPECT_EQ(s->seenPlanet, seen) << dx << "," << dy;
    }
}

TEST_F(WorldView, BeamFromAPlanetOutsideTheView) {
    // The planet 300 units left of the screen fires at a cruiser on screen.
    GameObject& target = s->obj(100);
    target.alive = 1;
    target.kind = 2;
    target.x = s->cameraX + 400;
    target.y = s->cameraY + 300;
    planet(1, s->cameraX - 300, s->cameraY + 300, 4, 100);

    const uint64_t before = s->rng.state();
    const int r = random(*s, 128) + 128;
    const int g = random(*s, r);
    const uint64_t after = s->rng.state();
    s->rng.setState(before);

    drawPlanet(*s, 1);
    EXPECT_EQ(s->rng.state(), after);  // exactly the two draws of the beam colour
    const platform::Colour beam = rgb(r, g, 0);
    // Three pixels wide, reaching from the left edge to the target.
    for (int x : {0, 200, 398}) {
        EXPECT_EQ(s->backBuffer.pixel(x, 299), beam) << x;
        EXPECT_EQ(s->backBuffer.pixel(x, 300), beam) << x;
        EXPECT_EQ(s->backBuffer.pixel(x, 301), beam) << x;
        EXPECT_EQ(s->backBuffer.pixel(x, 302), Black) << x;
    }
    EXPECT_EQ(s->backBuffer.pixel(402, 300), Black);
}

TEST_F(WorldView, GunFlashSitsOnThePlanetOverTheBeam) {
    GameObject& target = s->obj(100);
    target.alive = 1;
    target.x = s->cameraX + 600;
    target.y = s->cameraY + 300;
    planet(1, s->cameraX + 300, s->cameraY + 300, 1, 100);
    art->planetSprite = makeSprite(&src, 0, 390, 0, 400, 2, 2);  // keep the planet out of the way
    drawPlanet(*s, 1);
    EXPECT_EQ(s->backBuffer.pixel(299, 299), FlashColour);
    EXPECT_EQ(s->backBuffer.pixel(300, 300), FlashColour);
    EXPECT_EQ(platform::blue(s->backBuffer.pixel(310, 300)), 0);
    EXPECT_GE(platform::red(s->backBuffer.pixel(310, 300)), 128);
}

TEST_F(WorldView, NeutralPlanetNeverFires) {
    GameObject& target = s->obj(100);
    target.alive = 1;
    target.x = s->cameraX + 600;
    target.y = s->cameraY + 300;
    planet(1, s->cameraX + 300, s->cameraY + 300, 9, 100);
    art->planetSprite = makeSprite(&src, 0, 390, 0, 400, 2, 2);
    const uint64_t before = s->rng.state();
    drawPlanet(*s, 1);
    EXPECT_EQ(s->rng.state(), before);
    EXPECT_EQ(s->backBuffer.pixel(450, 300), Black);
}

TEST_F(WorldView, PlanetFarOffTheFieldFiringIntoTheView) {
    // A dead planet record of a saved game has no position check; revived, it
    // lies anywhere. Its gun beam still reaches the target on screen.
    GameObject& target = s->obj(100);
    target.alive = 1;
    target.x = s->cameraX + 400;
    target.y = s->cameraY + 300;
    s->mouseWorldX = s->cameraX + 300;
    s->mouseWorldY = s->cameraY + 300;
    for (const auto& [x, y] : {std::pair{INT32_MIN + 5, INT32_MAX - 3}, {INT32_MAX, s->cameraY + 300}}) {
        s->backBuffer.brushColour = Black;
        s->backBuffer.fillRect(0, 0, 1024, 768);
        s->seenPlanet = 0;
        planet(1, x, y, 4, 100);
        drawPlanet(*s, 1);
        EXPECT_EQ(s->seenPlanet, 0) << x;
        int beamPixels = 0;
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) beamPixels += platform::red(s->backBuffer.pixel(400 + dx, 300 + dy)) >= 128;
        EXPECT_GT(beamPixels, 0) << x;
    }
}

TEST_F(WorldView, PlanetOffScreenWithNoTargetDrawsNothing) {
    // Target 0 is object 0 at (0, 0), which never lies in the drawn area.
    planet(1, 100, 100, 2, 0);
    drawPlanet(*s, 1);
    EXPECT_EQ(countColour(Black), 1024 * 768);
}

}  // namespace
