// A framed window and the desktop's usable area: the sizes refused, naming
// the largest that fits, and the corner an accepted one is put at.
#include <gtest/gtest.h>

#include "platform/sdl/window_fit.h"

TEST(WindowFit, RefusesWhatDoesNotFitAndCentresTheRestOnTheUsableArea) {
    const DesktopArea desktop{0, 0, 1920, 1080}, panelled{0, 60, 1920, 1020}, second{1920, 0, 1280, 1024};
    struct Case {
        int w, h;
        DesktopArea area;
        bool fits;
        int x, y;
    } cases[] = {
        {1920, 1080, desktop, true, 0, 0},
        {1280, 720, desktop, true, 320, 180},
        {1900, 1000, panelled, true, 10, 70},
        {1920, 1080, panelled, false, 0, 0},
        {4000, 3000, desktop, false, 0, 0},
        {1921, 100, desktop, false, 0, 0},
        {640, 480, second, true, 2240, 272},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const std::string why = windowFitFault(c.w, c.h, c.area);
        EXPECT_EQ(why.empty(), c.fits) << why;
        if (!c.fits) {
            EXPECT_NE(why.find("the largest window that fits is " + std::to_string(c.area.w) + "x" +
                               std::to_string(c.area.h)),
                      std::string::npos)
                << why;
            continue;
        }
        int x = -1, y = -1;
        placeWindow(c.w, c.h, c.area, x, y);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
    // A replay's window larger than the area keeps its top-left on it.
    int x = -1, y = -1;
    placeWindow(4000, 3000, panelled, x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 60);
}
