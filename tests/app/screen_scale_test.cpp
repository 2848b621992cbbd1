// The game's screen inside the window: the area divided by the scale, auto
// taking the largest scale that leaves at least 1024x768.
#include <gtest/gtest.h>

#include "app/screen_scale.h"

// Calls fitGameScreen for a table of window sizes and checks the scale and size it fills in. Scale
// 0 asks for auto: 4095x3072 takes 3, since at 4 the width would be 1023, and 7680x4320 stops at 4
// although 5 would still leave 1536x864. Divisions round down, as 1366 / 3 gives 455.
TEST(ScreenScale, TheGameSeesTheAreaDividedByTheScale) {
    const struct {
        int w, h, scale;
        int wantScale, wantW, wantH;
    } cases[] = {
        {1920, 1080, 1, 1, 1920, 1080}, {1920, 1080, 2, 2, 960, 540},  {1366, 768, 3, 3, 455, 256},
        {3840, 2160, 0, 2, 1920, 1080}, {4096, 3072, 0, 4, 1024, 768}, {4095, 3072, 0, 3, 1365, 1024},
        {1920, 1080, 0, 1, 1920, 1080}, {800, 600, 0, 1, 800, 600},    {7680, 4320, 0, 4, 1920, 1080},
    };
    for (const auto& c : cases) {
        GameScreen g;
        EXPECT_EQ(fitGameScreen(c.w, c.h, c.scale, g), "") << c.w << "x" << c.h << " at " << c.scale;
        EXPECT_EQ(g.scale, c.wantScale) << c.w << "x" << c.h << " at " << c.scale;
        EXPECT_EQ(g.width, c.wantW);
        EXPECT_EQ(g.height, c.wantH);
    }
}

TEST(ScreenScale, AScreenTooSmallForTheGameIsRefused) {
    GameScreen g;
    // 1024x768 at 4 is 256x192, and the refusal text must name that size.
    const std::string why = fitGameScreen(1024, 768, 4, g);
    EXPECT_NE(why.find("256x192"), std::string::npos) << why;
    EXPECT_EQ(fitGameScreen(640, 480, 2, g), "") << "320x240 is enough";
}
