// One art for the whole process: every window and every copied state shares
// it, so a copy still draws after the state it was copied from is gone.
#include <gtest/gtest.h>

#include <memory>

#include "tests/support/test_game.h"

TEST(GameArt, CopiedStatesShareTheOneArtAndOutliveTheirOriginal) {
    auto game = std::make_unique<TestGame>(5, 640, 480, false);
    auto copy = std::make_unique<GameState>(game->s());
    auto assigned = std::make_unique<GameState>();
    *assigned = game->s();
    EXPECT_EQ(gameArt(), gameArt());
    EXPECT_EQ(game->s().art, gameArt());
    EXPECT_EQ(copy->art, gameArt());
    EXPECT_EQ(assigned->art, gameArt());
    EXPECT_EQ(TestGame(6, 320, 240, false).s().art, gameArt());

    game.reset();
    // Drawn from the shared pictures, not from the dead state's.
    copy->backBuffer.brushColour = platform::Black;
    copy->backBuffer.fillRect(0, 0, 640, 480);
    const Sprite& planet = copy->art->planetSprite;
    draw(planet, copy->backBuffer, 320, 240);
    int lit = 0;
    for (int y = 240 - planet.height / 2; y < 240 + planet.height / 2; ++y)
        for (int x = 320 - planet.width / 2; x < 320 + planet.width / 2; ++x)
            lit += copy->backBuffer.pixel(x, y) != platform::Black;
    EXPECT_GT(lit, planet.width * planet.height / 2);
}
