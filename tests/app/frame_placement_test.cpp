// Where the frame lies in the window, the mouse mapped back into frame
// pixels, and the one copy that puts an enlarged frame in the window.
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/frame_placement.h"

TEST(FramePlacement, FitsTheWindowAsTheRendererDid) {
    struct Case {
        int frameW, frameH, windowW, windowH, scale;
        FramePlacement want;
    };
    const Case cases[] = {
        {1920, 1080, 1920, 1080, 1, {0, 0, 1920, 1080, 1}},
        {960, 540, 1920, 1080, 2, {0, 0, 1920, 1080, 2}},
        // The window manager gave a larger window: whole factors stay whole, centred.
        {640, 480, 1400, 1000, 2, {60, 20, 1280, 960, 2}},
        // ... and a frame of scale 1 is stretched in proportion.
        {640, 480, 1280, 1000, 1, {0, 20, 1280, 960, 0}},
        // A smaller window: scale 1 shrinks, a whole factor never drops below 1.
        {1000, 500, 500, 500, 1, {0, 125, 500, 250, 0}},
        {640, 480, 600, 400, 2, {-20, -40, 640, 480, 1}},
    };
    for (const Case& c : cases) {
        const FramePlacement p = FramePlacement::fit(c.frameW, c.frameH, c.windowW, c.windowH, c.scale);
        SCOPED_TRACE(testing::Message() << c.frameW << "x" << c.frameH << " in " << c.windowW << "x" << c.windowH);
        EXPECT_EQ(p.x, c.want.x);
        EXPECT_EQ(p.y, c.want.y);
        EXPECT_EQ(p.w, c.want.w);
        EXPECT_EQ(p.h, c.want.h);
        EXPECT_EQ(p.scale, c.want.scale);
    }
}

// A window the player sizes: the largest whole factor, centred with bars;
// evenly smaller when 1x does not fit; the pointer back on the pixel it is over.
TEST(FramePlacement, AResizedWindowShowsTheLargestWholeScale) {
    struct Case {
        int windowW, windowH;
        FramePlacement want;
    };
    const Case cases[] = {
        {640, 480, {0, 0, 640, 480, 1}},
        {1919, 1440, {319, 240, 1280, 960, 2}},   // 2.99x wide: still 2
        {1920, 1440, {0, 0, 1920, 1440, 3}},
        {2000, 1000, {360, 20, 1280, 960, 2}},    // the height decides
        {320, 480, {0, 120, 320, 240, 0}},        // half: scaled down evenly
        {639, 479, {0, 0, 638, 479, 0}},
    };
    for (const Case& c : cases) {
        const FramePlacement p = FramePlacement::fitWhole(640, 480, c.windowW, c.windowH);
        SCOPED_TRACE(testing::Message() << c.windowW << "x" << c.windowH);
        EXPECT_EQ(p.x, c.want.x);
        EXPECT_EQ(p.y, c.want.y);
        EXPECT_EQ(p.w, c.want.w);
        EXPECT_EQ(p.h, c.want.h);
        EXPECT_EQ(p.scale, c.want.scale);
    }
    const FramePlacement p = FramePlacement::fitWhole(640, 480, 2000, 1000);
    for (int fx : {0, 1, 333, 639})
        for (int k : {0, 1}) {
            int x = p.x + fx * 2 + k, y = p.y + 7 * 2 + k;
            p.toFrame(640, 480, x, y);
            EXPECT_EQ(x, fx);
            EXPECT_EQ(y, 7);
        }
}

TEST(FramePlacement, MapsWindowPointsIntoTheFrameClamped) {
    const FramePlacement p = FramePlacement::fit(640, 480, 1400, 1000, 2);  // at (60, 20), 1280x960
    struct Case {
        int wx, wy, fx, fy;
    };
    const Case cases[] = {{60, 20, 0, 0}, {61, 21, 0, 0}, {62, 22, 1, 1}, {1339, 979, 639, 479},
                          {0, 0, 0, 0},   {1399, 999, 639, 479}, {700, 500, 320, 240}};
    for (const Case& c : cases) {
        int x = c.wx, y = c.wy;
        p.toFrame(640, 480, x, y);
        EXPECT_EQ(x, c.fx) << c.wx;
        EXPECT_EQ(y, c.fy) << c.wy;
    }
}

// A 3x2 frame enlarged 2 times into a 7x5 surface at (1, 1) with a pitch wider
// than its rows; what lies outside the frame's place is left as it was.
TEST(FramePlacement, CopyEnlargedFillsEachBlockAndLeavesTheRest) {
    const std::vector<uint32_t> frame = {1, 2, 3, 4, 5, 6};
    const int pitchPixels = 8;
    std::vector<uint32_t> surface(pitchPixels * 5, 9);
    copyEnlarged(frame.data(), 3, 2, 2, reinterpret_cast<uint8_t*>(surface.data()), pitchPixels * 4, 7, 5, 1, 1);
    const std::vector<uint32_t> want = {
        9, 9, 9, 9, 9, 9, 9, 9,  //
        9, 1, 1, 2, 2, 3, 3, 9,  //
        9, 1, 1, 2, 2, 3, 3, 9,  //
        9, 4, 4, 5, 5, 6, 6, 9,  //
        9, 4, 4, 5, 5, 6, 6, 9,  //
    };
    EXPECT_EQ(surface, want);

    // Placed partly outside (a window smaller than the frame): clipped, not written past.
    std::vector<uint32_t> small(4 * 3, 9);
    copyEnlarged(frame.data(), 3, 2, 2, reinterpret_cast<uint8_t*>(small.data()), 4 * 4, 4, 3, -1, -1);
    const std::vector<uint32_t> clipped = {
        1, 2, 2, 3,  //
        4, 5, 5, 6,  //
        4, 5, 5, 6,  //
    };
    EXPECT_EQ(small, clipped);

    std::vector<uint32_t> same(3 * 2, 0);
    copyEnlarged(frame.data(), 3, 2, 1, reinterpret_cast<uint8_t*>(same.data()), 3 * 4, 3, 2, 0, 0);
    EXPECT_EQ(same, frame);
}
