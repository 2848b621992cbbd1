// The HUD's lines and small pieces: alerts, status line, resources, date and
// sector, message line, build gauge, selection rectangle and minimap.
#include <algorithm>

#include "tests/render/hud_fixture.h"
#include "platform/font.h"
#include "render/hud_texts.h"
#include "state/helpers.h"
#include "tests/support/scenario.h"

using platform::rgb;

TEST_F(HudTest, NoFuelIconBlinksOnEvenTicks) {
    solidSprite(s().art->alertSprites[0], platform::White);
    s().clanFuel[PlayerClan] = 0;
    // Ticks 10 and 12 must show the icon and 11 must not. runHud clears alertNoFuel before each
    // run, so a 1 was set by that very run.
    for (int tick : {10, 11, 12}) {
        s().tickCounter = tick;
        runHud();
        const bool on = tick % 2 == 0;
        EXPECT_EQ(s().alertNoFuel, on ? 1 : 0) << tick;
        EXPECT_EQ(px(W / 2 - 29, H - 40), on ? platform::White : platform::Black) << tick;
    }
    // Tick 12 is one on which the icon was just seen, so the single unit of fuel is the only
    // reason it is now off.
    s().clanFuel[PlayerClan] = 1;
    s().tickCounter = 12;
    runHud();
    EXPECT_EQ(s().alertNoFuel, 0);
}

TEST_F(HudTest, StatusLineListsWhatIsUnderTheMouse) {
    s().seenBox = 1;
    s().seenGengar = 1;
    runHud();
    EXPECT_EQ(s().statusText, "Detected next objects:  Box; Gengar-01 Cruiser;");
    EXPECT_EQ(textAtOr(5, H - 27), "Detected next objects:  Box; Gengar-01 Cruiser;");
    EXPECT_EQ(textAt(5, H - 27)->font.face, platform::FontFace::MsSansSerif);

    // runHud does not reset the seen flags, so they stay set from run to run and have to be
    // cleared by hand.
    s().seenBox = s().seenGengar = 0;
    s().seenZerkovan = s().seenCloyster = s().seenRhydon = s().seenMoltres = s().seenPlanet = 1;
    runHud();
    EXPECT_EQ(s().statusText,
              "Detected next objects:  ZErkovan-51 Cruiser; Cloyster-13 Cruiser; Rhydon-48 Cruiser; "
              "Moltres-72 Cruiser; Planet;");

    // With no flag set the heading disappears too, not only the names.
    s().seenZerkovan = s().seenCloyster = s().seenRhydon = s().seenMoltres = s().seenPlanet = 0;
    runHud();
    EXPECT_EQ(s().statusText, "");

    // A hovered button's hint replaces the list.
    s().seenBox = 1;
    // seenBox is still set, so without the hover the line would list the box.
    s().mouseX = s().hudButtons[6].x + 2;
    s().mouseY = s().hudButtons[6].y + 2;
    runHud();
    EXPECT_EQ(s().statusText, "Help (F1)");
}

TEST_F(HudTest, ManualListsTheBottomLeftLinesTopToBottom) {
    s().applicationHint = "Load game";
    postMessage(s(), "Hah!");
    runHud();
    // The two lines are found by their text and left edge alone, so their heights come from what
    // was drawn and are not assumed.
    int statusY = -1, messageY = -1;
    for (const auto& t : texts) {
        if (t.x == 5 && t.text == "Load game") statusY = t.y;
        if (t.x == 5 && t.text == "Hah!") messageY = t.y;
    }
    // A line that was not drawn would leave -1 and make the comparison of heights meaningless, so
    // the test stops here.
    ASSERT_GE(statusY, 0);
    ASSERT_GE(messageY, 0);
    const std::string page = readText(buildDir() + "Help/controls.htm");
    const size_t row = page.find("<td>bottom left</td>");
    ASSERT_NE(row, std::string::npos);
    // The search is limited to this table row, up to its closing tag, so the same words elsewhere
    // in the manual do not count.
    const std::string cell = page.substr(row, page.find("</tr>", row) - row);
    const size_t status = cell.find("status line"), messages = cell.find("messages");
    ASSERT_NE(status, std::string::npos);
    ASSERT_NE(messages, std::string::npos);
    // The order is compared, not fixed: swapping the lines on the screen passes as long as the
    // manual is changed with them.
    EXPECT_EQ(status < messages, statusY < messageY) << cell;
}

// Over a bright planet the texts on the world keep a one-pixel dark shadow,
// and the rest of their box stays the world's. Without the shadow no pixel of
// the box is dark: the letters' colours blended over the bright ground keep a
// bright channel.
TEST_F(HudTest, TextsOnTheWorldHaveADarkShadow) {
    constexpr platform::Colour Bright = rgb(230, 230, 230);
    // The hint and the message make sure that the status and message lines have something to draw.
    s().applicationHint = "Load game";
    postMessage(s(), "Hah!");
    runHud(Bright);
    // In order: the first and last resource lines, the date, the sector letter, the sector name,
    // the status line and the message.
    const std::pair<int, int> onWorld[] = {{s().resourceLinesX, 5}, {s().resourceLinesX, 65}, {5, 5}, {5, 17},
                                           {14, 17},                {5, H - 27},              {5, H - 15}};
    for (const auto& [x, y] : onWorld) {
        const HeadlessServices::HudText* t = textAt(x, y);
        ASSERT_NE(t, nullptr) << x << ", " << y;
        SCOPED_TRACE(t->text);
        const int w = platform::measureTextWidth(t->font, t->text), h = platform::measureTextHeight(t->font);
        int dark = 0, ground = 0;
        // The bounds are inclusive, so the box is one pixel larger than the measured text each way
        // and takes in the shadow's offset.
        for (int py = y; py <= y + h; ++py)
            for (int px = x; px <= x + w; ++px) {
                // The loop variable px hides the fixture's method of that name, hence this->.
                const platform::Colour c = this->px(px, py);
                // The brightest channel decides: yellow letters have red and green at 255, so they
                // do not count as dark.
                dark += std::max({platform::red(c), platform::green(c), platform::blue(c)}) < 150 ? 1 : 0;
                ground += c == Bright ? 1 : 0;
            }
        EXPECT_GT(dark, 0);
        // A filled text background would cover nearly the whole box; at least a third must still
        // have the exact world colour.
        EXPECT_GT(ground, (w + 1) * (h + 1) / 3) << "the background stays transparent";
    }
}

TEST_F(HudTest, ApplicationHintIsKeptOnTheStatusLine) {
    s().applicationHint = "Load game";
    // A set hint wins over the list of detected objects, which this flag would otherwise produce.
    s().seenBox = 1;
    runHud();
    EXPECT_EQ(s().statusText, "Load game");
}

TEST_F(HudTest, ResourceLinesDateAndSector) {
    s().clanFuel[PlayerClan] = 8000;
    s().clanIron[PlayerClan] = -3;
    s().clanCruisers[PlayerClan] = 12;
    s().clanPlanets[PlayerClan] = 4;
    s().score = 0;
    s().minute = 5;
    s().hour = 14;
    s().day = 7;
    s().month = 3;
    s().year = 3125;
    // The point 100 left of and above the centre: x = 8292 - 100 + 512 = 8704 -> 'c',
    // y = 16800 - 100 + 384 = 17084 -> row 4, "Virgo".
    s().cameraX = 8292;
    s().cameraY = 16800;
    runHud();
    const int x = W / 2 - 75;
    EXPECT_EQ(textAtOr(x, 5), "FUEL: 8000;");
    EXPECT_EQ(textAtOr(x, 20), "IRON: -3;");
    EXPECT_EQ(textAtOr(x, 35), "CRUISERS: 12/800;");
    EXPECT_EQ(textAtOr(x, 50), "PLANETS: 4/80;");
    EXPECT_EQ(textAtOr(x, 65), "SCORE: 0");
    EXPECT_EQ(textAt(x, 5)->font.face, platform::FontFace::CourierNew);
    EXPECT_EQ(textAt(x, 5)->font.height, 13);
    // The line reads month, day, year and time, and the minute 5 is written without a leading
    // zero.
    EXPECT_EQ(textAtOr(5, 5), "Marth, 7, 3125. 14:5");
    EXPECT_EQ(textAt(5, 5)->font.face, platform::FontFace::MsSansSerif);
    // A sector is 4096 units across: 8704 / 4096 = 2 gives the third letter, and 17084 / 4096 = 4
    // gives row 4 of the names.
    EXPECT_EQ(textAtOr(5, 17), "c");
    EXPECT_EQ(textAt(5, 17)->font.face, platform::FontFace::Symbol);
    EXPECT_EQ(textAtOr(14, 17), "Virgo");
}

TEST_F(HudTest, MessageLineFadesByTenATick) {
    postMessage(s(), "Hah!");
    runHud();
    ASSERT_NE(textAt(5, H - 15), nullptr);
    EXPECT_EQ(textAt(5, H - 15)->text, "Hah!");
    EXPECT_EQ(textAt(5, H - 15)->font.colour, rgb(255, 255, 255));
    EXPECT_EQ(s().messageTime, 590);
    s().messageTime = 300;
    runHud();
    // The grey is messageTime * 255 / 600, cut to a whole number: 300 gives 127. It is taken
    // before the ten is subtracted, since 290 would give 123.
    EXPECT_EQ(textAt(5, H - 15)->font.colour, rgb(127, 127, 127));
    EXPECT_EQ(s().messageTime, 290);
    s().messageTime = 0;
    runHud();
    EXPECT_EQ(textAt(5, H - 15), nullptr);
    // An expired message stays at 0 and does not count on to -10.
    EXPECT_EQ(s().messageTime, 0);
    // The panel font keeps its yellow after a grey message.
    s().messageTime = 100;
    runHud();
    EXPECT_EQ(textAt(5, 5)->font.colour, rgb(255, 255, 0));
}

TEST_F(HudTest, BuildGaugeFillsUpwardWithProgress) {
    paintAtlas(121, 158, 131, 194, rgb(90, 90, 90));   // gauge frame
    paintAtlas(135, 158, 139, 194, rgb(200, 0, 200));  // gauge filling column
    // The filling starts at row H - 41 + (30 - progress * 30 / total), the bracket held between 0
    // and 30. 50 of 100 gives 15, so -26; 1 of 3 gives 20, so -21; 250 of 100 gives -45, held at
    // 0, so -41. A top of 0 marks a case with no filling.
    struct Case { int32_t progress, total; int top; };  // top: first filled row above H
    // The last: progress from a foreign file, so far below zero that 30 minus
    // progress * 30 / total leaves the 32-bit range.
    const Case cases[] = {{50, 100, -26}, {100, 100, -41}, {0, 100, 0}, {250, 100, -41}, {1, 3, -21},
                          {-71582788, 1, 0}};
    for (const Case& c : cases) {
        GameObject& p = planet(PlayerClan);
        p.buildKind = kind::Zerkovan;
        p.buildProgress = c.progress;
        p.buildTotal = c.total;
        focus(5);
        runHud();
        EXPECT_EQ(px(W - 18, H - 44), rgb(90, 90, 90)) << c.progress;
        if (c.top < 0) {
            EXPECT_EQ(px(W - 14, H + c.top), rgb(200, 0, 200)) << c.progress;
            EXPECT_EQ(px(W - 14, H - 13), rgb(200, 0, 200)) << c.progress;
        }
        // The row just above the filling must show the frame. Without a filling this looks at H -
        // 13, the row that any filling reaches.
        EXPECT_EQ(px(W - 14, H + (c.top < 0 ? c.top : -12) - 1), rgb(90, 90, 90)) << c.progress;
    }
    // This is still the focused planet 5, and it has a kind and a total, so only its owner can
    // suppress the gauge.
    GameObject& p = planet(NeutralOwner);
    p.buildKind = kind::Zerkovan;
    p.buildTotal = 100;
    runHud();
    EXPECT_NE(px(W - 18, H - 44), rgb(90, 90, 90)) << "no gauge for a neutral planet";
}

TEST_F(HudTest, SelectionRectangleWhileDragging) {
    s().cameraX = 5000;
    s().cameraY = 6000;
    s().dragging = 1;
    s().dragX1 = 5100;
    s().dragY1 = 6100;
    s().dragX2 = 5200;
    s().dragY2 = 6150;
    runHud();
    EXPECT_EQ(px(100, 100), platform::White);
    // The drag points are world coordinates, so the camera is subtracted: 5200 - 5000 = 200 and
    // 6150 - 6000 = 150. The far edges are exclusive, which makes (199, 149) the last corner
    // pixel.
    EXPECT_EQ(px(199, 149), platform::White);
    // Only the outline is drawn; the middle still shows the world.
    EXPECT_EQ(px(150, 125), platform::Black);
    s().dragging = 0;
    runHud();
    EXPECT_EQ(px(100, 100), platform::Black);
}

TEST_F(HudTest, MinimapMarkerStrokesAndCopy) {
    s().cameraX = 10000;  // c = 9900 / 512 = 19
    s().cameraY = 20000;  // r = 19900 / 512 = 38
    runHud();
    const platform::Bitmap& m = s().minimapBitmap;
    const int c = 19, r = 38;
    // Each stroke runs three pixels diagonally inward. On the left it covers c - 3 to c - 1, on
    // the right c + 5 down to c + 3, which leaves c to c + 2 free.
    for (int d = 0; d < 3; ++d) {
        EXPECT_EQ(m.pixel(c - 3 + d, r - 3 + d), platform::White) << d;
        EXPECT_EQ(m.pixel(c + 5 - d, r - 3 + d), platform::White) << d;
        EXPECT_EQ(m.pixel(c - 3 + d, r + 5 - d), platform::White) << d;
        EXPECT_EQ(m.pixel(c + 5 - d, r + 5 - d), platform::White) << d;
    }
    // End points excluded: the little square itself stays dark.
    EXPECT_EQ(m.pixel(c, r), platform::Black);
    EXPECT_EQ(m.pixel(c + 2, r + 2), platform::Black);
    EXPECT_EQ(m.pixel(c + 1, r + 1), platform::Black);
    // The minimap is copied to the screen with its corner at (W - 137, H - 177), so the same
    // stroke pixel must turn up there.
    EXPECT_EQ(px(W - 137 + c - 3, H - 177 + r - 3), platform::White);
}

TEST(HudTexts, DateLineHasNoLeadingZeros) {
    TestGame game(3, 1024, 768, false);
    GameState& s = game.s();
    s.minute = 0;
    s.hour = 0;
    s.day = 1;
    // Months count from 1, so 12 is the last name in the table.
    s.month = 12;
    s.year = 3001;
    std::string t;
    appendDateLine(s, t);
    EXPECT_EQ(t, "December, 1, 3001. 0:0");
}
