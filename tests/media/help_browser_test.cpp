// The help browser: opening from the HUD, links, history, the bar, missing
// pages, links that lead outside the help folder, scrolling and the frame.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "media/help.h"
#include "media/help_browser.h"
#include "tests/support/test_game.h"

namespace fs = std::filesystem;

namespace {

constexpr int W = 1024, H = 768;
constexpr int BarY = H - HelpBrowser::BarHeight + 8 + 5;  // a point inside the bar's labels

void writeFile(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << text;
}

// A program folder with a small manual of its own, removed afterwards.
class HelpFolder : public ::testing::Test {
protected:
    void SetUp() override {
        static int serial = 0;
        root = fs::temp_directory_path() / ("vek_help_" + std::to_string(getpid()) + "_" + std::to_string(serial++));
        std::string tall;
        for (int k = 0; k < 120; ++k) tall += "<p>Line " + std::to_string(k) + " of a long page.</p>\n";
        writeFile(root / "Help/Help.htm",
                  "<html><head><title>Start</title></head><body><h1>Start</h1>"
                  "<p><a href=\"a.htm\">Page A</a></p>"
                  "<p><a href=\"sub/c.htm#deep\">Page C</a></p>"
                  "<p><a href=\"http://example.com/\">Web</a> <a href=\"mailto:x@example.com\">Mail</a> "
                  "<a href=\"../outside.htm\">Outside</a> <a href=\"missing.htm\">Missing</a></p>"
                  "<p><a href=\"#far\">Far</a></p>" +
                      tall + "<h2 id=\"far\">Far away</h2>" + tall + "</body></html>");
        writeFile(root / "Help/a.htm",
                  "<html><head><title>Page A</title></head><body><p><a href=\"Help.htm\">Home</a></p></body></html>");
        writeFile(root / "Help/sub/c.htm", "<html><head><title>Page C</title></head><body>" + tall +
                                               "<p id=\"deep\">Deep</p>" + tall +
                                               "<p><a href=\"../a.htm\">Up to A</a></p></body></html>");
        writeFile(root / "outside.htm", "<html><body>Not part of the manual</body></html>");
        folder = root.string() + "/";
    }
    void TearDown() override { fs::remove_all(root); }

    std::string help(const std::string& name) const { return (root / "Help" / name).lexically_normal().string(); }

    // A press and release at the middle of the link with this href.
    static bool clickLink(HelpBrowser& b, GameState& s, const std::string& href) {
        int x = 0, y = 0;
        if (!b.linkPoint(href, x, y)) return false;
        b.mouseDown(true, x, y);
        b.mouseUp(s, true, x, y);
        return true;
    }
    static void clickBar(HelpBrowser& b, GameState& s, int x) {
        b.mouseDown(true, x, BarY);
        b.mouseUp(s, true, x, BarY);
    }

    fs::path root;
    std::string folder;
    GameState s;
};

TEST_F(HelpFolder, LinksAndTheBarWalkTheHistory) {
    HelpBrowser b(folder, W, H);
    s.helpOpenRequested = true;
    b.answerRequest(s);
    EXPECT_FALSE(s.helpOpenRequested);
    EXPECT_EQ(b.currentPage(), help("Help.htm"));
    EXPECT_EQ(b.title(), "Start");

    ASSERT_TRUE(clickLink(b, s, "a.htm"));
    EXPECT_EQ(b.currentPage(), help("a.htm"));
    EXPECT_EQ(b.title(), "Page A");

    clickBar(b, s, 80 + 10);  // "Index"
    EXPECT_EQ(b.currentPage(), help("Help.htm"));
    clickBar(b, s, 8 + 10);  // "Back": the page shown before "Index"
    EXPECT_EQ(b.currentPage(), help("a.htm"));
    clickBar(b, s, 8 + 10);
    EXPECT_EQ(b.currentPage(), help("Help.htm"));
    clickBar(b, s, 8 + 10);  // nothing further back
    EXPECT_EQ(b.currentPage(), help("Help.htm"));
    EXPECT_EQ(b.historyCursor(), 0);
    clickBar(b, s, 160 + 10);  // "Forward"
    EXPECT_EQ(b.currentPage(), help("a.htm"));
    clickBar(b, s, 160 + 10);
    EXPECT_EQ(b.currentPage(), help("Help.htm"));
    clickBar(b, s, 160 + 10);  // nothing further forward
    EXPECT_EQ(b.currentPage(), help("Help.htm"));
    EXPECT_EQ(b.historySize(), 3);

    // A new link from the middle of the history drops the pages ahead.
    b.Back();
    b.Back();
    ASSERT_TRUE(clickLink(b, s, "sub/c.htm#deep"));
    EXPECT_EQ(b.currentPage(), help("sub/c.htm"));
    EXPECT_EQ(b.historySize(), 2);
    // Relative links resolve against the page's own folder.
    b.keyDown(s, 0x23, false);  // End
    ASSERT_TRUE(clickLink(b, s, "../a.htm"));
    EXPECT_EQ(b.currentPage(), help("a.htm"));
}

TEST_F(HelpFolder, ABarLabelActsOnlyWhenPressedAndReleasedOnIt) {
    HelpBrowser b(folder, W, H);
    b.followLink("a.htm");
    b.FirstPage();
    b.mouseDown(true, 8 + 10, BarY);   // press on "Back"
    b.mouseUp(s, true, 300, 300);      // release over the page
    EXPECT_EQ(b.currentPage(), help("Help.htm"));
    b.mouseDown(true, 60, BarY);       // between "Back" and "Index"
    b.mouseUp(s, true, 60, BarY);
    EXPECT_EQ(b.currentPage(), help("Help.htm"));
}

TEST_F(HelpFolder, LinksLeadingOutOfTheManualDoNothing) {
    HelpBrowser b(folder, W, H);
    b.FirstPage();
    for (const char* href : {"http://example.com/", "mailto:x@example.com", "../outside.htm"}) {
        SCOPED_TRACE(href);
        ASSERT_TRUE(clickLink(b, s, href));
        EXPECT_EQ(b.currentPage(), help("Help.htm"));
        EXPECT_EQ(b.historySize(), 1);
        EXPECT_FALSE(b.pageMissing());
    }
    for (const char* address : {"https://example.com/x.htm", "file:///etc/passwd", "/etc/passwd", "../../x.htm"}) {
        SCOPED_TRACE(address);
        b.followLink(address);
        EXPECT_EQ(b.currentPage(), help("Help.htm"));
    }
}

TEST_F(HelpFolder, AMissingPageSaysSoAndLeadsBackToTheIndex) {
    HelpBrowser b(folder, W, H);
    b.FirstPage();
    ASSERT_TRUE(clickLink(b, s, "missing.htm"));
    EXPECT_TRUE(b.pageMissing());
    EXPECT_EQ(b.currentPage(), help("missing.htm"));
    EXPECT_EQ(b.title(), "Page not found");
    ASSERT_TRUE(clickLink(b, s, help("Help.htm")));
    EXPECT_FALSE(b.pageMissing());
    EXPECT_EQ(b.currentPage(), help("Help.htm"));
    b.Back();
    EXPECT_TRUE(b.pageMissing());
}

TEST_F(HelpFolder, WithoutTheHelpFolderTheStartPageIsMissing) {
    fs::remove_all(root / "Help");
    HelpBrowser b(folder, W, H);
    b.FirstPage();
    EXPECT_TRUE(b.pageMissing());
    platform::Bitmap frame(W, H);
    b.draw(frame);  // draws the plain page without trouble
}

TEST_F(HelpFolder, FragmentsScrollToTheirElement) {
    HelpBrowser b(folder, W, H);
    b.FirstPage();
    const int far = b.elementTop("far");
    ASSERT_GT(far, H);
    ASSERT_TRUE(clickLink(b, s, "#far"));
    EXPECT_EQ(b.currentPage(), help("Help.htm"));
    EXPECT_EQ(b.currentFragment(), "far");
    EXPECT_EQ(b.scrollY(), far);
    b.Back();  // the same page, at the place it was left
    EXPECT_EQ(b.scrollY(), 0);
    b.Forward();
    EXPECT_EQ(b.scrollY(), far);

    b.followLink("sub/c.htm#deep");
    EXPECT_EQ(b.scrollY(), std::min(b.elementTop("deep"), b.maxScroll()));
    EXPECT_GT(b.scrollY(), 0);
    b.followLink("#no-such-element");
    EXPECT_EQ(b.scrollY(), 0);
}

TEST_F(HelpFolder, WheelAndKeysScrollWithinThePage) {
    HelpBrowser b(folder, W, H);
    b.FirstPage();
    ASSERT_GT(b.maxScroll(), 0);
    b.keyDown(s, 0x28, false);  // Down
    EXPECT_EQ(b.scrollY(), 40);
    b.keyDown(s, 0x22, false);  // PageDown
    EXPECT_EQ(b.scrollY(), 40 + (H - HelpBrowser::BarHeight - 40));
    b.keyDown(s, 0x21, false);  // PageUp
    b.keyDown(s, 0x26, false);  // Up
    EXPECT_EQ(b.scrollY(), 0);
    b.keyDown(s, 0x26, false);  // not above the top
    EXPECT_EQ(b.scrollY(), 0);
    b.mouseWheel(-1);  // towards the user: down the page
    EXPECT_EQ(b.scrollY(), 120);
    b.keyDown(s, 0x23, false);  // End
    EXPECT_EQ(b.scrollY(), b.maxScroll());
    b.mouseWheel(-5);
    EXPECT_EQ(b.scrollY(), b.maxScroll());
    b.keyDown(s, 0x24, false);  // Home
    EXPECT_EQ(b.scrollY(), 0);
    // A press on the scroll bar's lane below the thumb pages down.
    b.mouseDown(true, W - 5, H - 100);
    b.mouseUp(s, true, W - 5, H - 100);
    EXPECT_GT(b.scrollY(), 0);
}

TEST_F(HelpFolder, ANewSizeLaysThePageOutAgain) {
    HelpBrowser b(folder, W, H);
    b.FirstPage();
    const int tall = b.maxScroll();
    platform::Bitmap narrow(400, 600);
    b.draw(narrow);
    EXPECT_GT(b.maxScroll(), tall);
}

// ---- through the game window ---------------------------------------------

int helpButtonX() { return W - 38 + 8; }
int helpButtonY() { return H - 44 + 8; }

TEST(HelpInGame, TheHelpButtonStopsTheGameAndOpensTheStartPage) {
    TestGame g;
    g.window->mouseMove({}, helpButtonX(), helpButtonY());
    g.ticks(1);  // the HUD finds the button under the pointer
    ASSERT_TRUE(g.s().tmrMainEnabled);
    g.window->mouseDown(MouseButton::Left, {}, helpButtonX(), helpButtonY());
    g.window->mouseUp(MouseButton::Left, {}, helpButtonX(), helpButtonY());
    EXPECT_FALSE(g.s().tmrMainEnabled);
    EXPECT_TRUE(g.s().helpVisible);
    EXPECT_FALSE(g.s().helpOpenRequested);
    HelpBrowser& b = g.window->helpBrowser();
    EXPECT_EQ(b.currentPage(), fs::path(buildDir() + "Help/Help.htm").lexically_normal().string());
    EXPECT_FALSE(b.pageMissing()) << "the manual should lie in " << buildDir() << "Help";

    // The game's own handlers see nothing while the help is shown.
    const int32_t cameraX = g.s().cameraX;
    g.window->keyDown(0x25, {});  // Left would scroll the view
    g.window->keyDown(0x71, {});  // F2 would start a new game
    EXPECT_EQ(g.s().keyScroll, 0);
    EXPECT_FALSE(g.s().tmrStartEnabled);
    g.window->mouseDown(MouseButton::Left, {}, 300, 300);
    g.window->mouseMove({}, 400, 400);
    EXPECT_EQ(g.s().dragging, 0);
    g.window->mouseUp(MouseButton::Left, {}, 400, 400);
    EXPECT_EQ(g.s().cameraX, cameraX);

    // "Close" hides the area and runs the game again.
    g.window->mouseDown(MouseButton::Left, {}, 256 + 10, BarY);
    g.window->mouseUp(MouseButton::Left, {}, 256 + 10, BarY);
    EXPECT_FALSE(g.s().helpVisible);
    EXPECT_TRUE(g.s().tmrMainEnabled);
}

TEST(HelpInGame, ClosingTheHelpResumesAPausedGame) {
    TestGame g;
    g.window->keyDown(0x13, {});  // Pause
    ASSERT_FALSE(g.s().tmrMainEnabled);
    Help(g.s());
    EXPECT_TRUE(g.s().helpOpenRequested);
    g.window->composeFrame();  // the window answers the request
    EXPECT_FALSE(g.s().helpOpenRequested);
    EXPECT_FALSE(g.window->helpBrowser().currentPage().empty());
    g.window->mouseDown(MouseButton::Left, {}, 256 + 10, BarY);
    g.window->mouseUp(MouseButton::Left, {}, 256 + 10, BarY);
    EXPECT_FALSE(g.s().helpVisible);
    EXPECT_TRUE(g.s().tmrMainEnabled);
    const int ticks = g.window->mainTicks();
    g.ticks(3);
    EXPECT_EQ(g.window->mainTicks(), ticks + 3);
}

TEST(HelpInGame, KeysCloseTheHelpAndWalkItsHistory) {
    TestGame g;
    TfrmZrStart& w = *g.window;
    HelpBrowser& b = w.helpBrowser();
    w.keyDown(0x79, {});  // F10: the load panel
    Help(g.s());
    w.composeFrame();
    const std::string start = b.currentPage();
    int x = 0, y = 0;
    ASSERT_TRUE(b.linkPoint("goal.htm", x, y));
    w.mouseDown(MouseButton::Left, {}, x, y);
    w.mouseUp(MouseButton::Left, {}, x, y);
    const std::string goal = b.currentPage();
    ASSERT_NE(goal, start);

    // Alt comes as a key of its own: held, it turns Left and Right into the
    // history's keys; let go, they are plain keys again.
    const int Alt = 0x12, Left = 0x25, Right = 0x27;
    struct Step {
        bool altDown;
        int key;
        const std::string& page;
    };
    const Step steps[] = {
        {false, 0x08, start},  // Backspace
        {false, Right, start},
        {true, Right, goal},
        {true, Left, start},
        {false, Left, start},
        {true, Right, goal},
        {false, 0x08, start},
    };
    for (const Step& st : steps) {
        if (st.altDown) w.keyDown(Alt, {});
        w.keyDown(st.key, {});
        w.keyUp(st.key, {});
        if (st.altDown) w.keyUp(Alt, {});
        EXPECT_EQ(b.currentPage(), st.page) << "key " << st.key << (st.altDown ? " with Alt" : "");
        EXPECT_TRUE(g.s().helpVisible);
    }

    // Esc closes the help and the game runs again; the key reaches nothing
    // else (the load panel under the help stays open).
    w.keyDown(0x1B, {});
    EXPECT_FALSE(g.s().helpVisible);
    EXPECT_TRUE(g.s().tmrMainEnabled);
    EXPECT_TRUE(g.s().savePanel.visible);
}

TEST(HelpInGame, ClosingBetweenTwoGamesLeavesTheStartToTheStartTimer) {
    TestGame g;
    g.window->keyDown(0x71, {});  // F2: the next galaxy comes 100 ms later
    ASSERT_TRUE(g.s().tmrStartEnabled);
    Help(g.s());
    g.window->composeFrame();
    g.window->mouseDown(MouseButton::Left, {}, 256 + 10, BarY);
    g.window->mouseUp(MouseButton::Left, {}, 256 + 10, BarY);
    EXPECT_FALSE(g.s().helpVisible);
    EXPECT_FALSE(g.s().tmrMainEnabled) << "the finished world must not tick";
    EXPECT_TRUE(g.s().tmrStartEnabled);
}

TEST(HelpInGame, TheHelpAreaCoversTheFrameWithTheBarAtTheBottom) {
    TestGame g;
    g.ticks(2);
    Help(g.s());
    const platform::Bitmap& frame = g.window->composeFrame();
    ASSERT_EQ(frame.width(), W);
    ASSERT_EQ(frame.height(), H);
    // The bar is black but for the white labels, which start at x = 8, 80, 160 and 256.
    int white = 0, other = 0;
    for (int y = H - HelpBrowser::BarHeight; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const platform::Colour c = frame.pixel(x, y);
            if (c == platform::White) ++white;
            else if (c != platform::Black && platform::red(c) != platform::green(c)) ++other;
        }
    EXPECT_GT(white, 40);
    EXPECT_EQ(other, 0);
    for (int x0 : {8, 80, 160, 256}) {
        bool ink = false;
        for (int y = H - 21; y < H - 5 && !ink; ++y)
            for (int x = x0; x < x0 + 8 && !ink; ++x) ink = frame.pixel(x, y) != platform::Black;
        EXPECT_TRUE(ink) << "label at " << x0;
    }
    // Nothing of the game's HUD shows through: the exit button's place is page.
    EXPECT_EQ(frame.pixel(W - 20, H - 200), frame.pixel(W - 200, H - 200));
}

}  // namespace
