// Cruisers on screen, read back from the frame: the sprite layers by row and
// direction, bobbing, selection marks and their colours, force-field bars,
// explosions, the laser, the shot request, minimap dots, the fog and the
// selection aggregates. The pictures are replaced by small known squares so
// that every rule can be seen apart from the art.
#include <limits>

#include "render/cruisers.h"
#include "render/fog.h"
#include "tests/sim/cruisers_fixture.h"

namespace {

using platform::Colour;
using platform::rgb;

constexpr Colour Lime = rgb(0, 255, 0);
constexpr Colour Red = rgb(255, 0, 0);
constexpr Colour Yellow = rgb(255, 255, 0);
constexpr Colour FogGrey = rgb(25, 25, 25);

Colour hullColour(int row, int d) { return rgb(201, 10 + 10 * d, 30 + 40 * row); }
Colour thrustColour(int row) { return rgb(11, 201, 30 + 40 * row); }
Colour fireColour(int row) { return rgb(12, 30 + 40 * row, 201); }
Colour hitColour(int row) { return rgb(202, 202, 30 + 40 * row); }
constexpr Colour ColonizerColour = rgb(150, 151, 152);
Colour explosionColour(int n) { return rgb(100 + n, 7, 100); }

// A game whose sprites are 15 x 15 pictures holding one 3 x 3 square each:
// the hull at the centre, the flame 4 left, the fire 4 right, the hit 4 up.
struct DrawingArena : Arena {
    platform::Bitmap art{30 * 90, 15};
    int slots = 0;
    std::shared_ptr<Art> tables = ownArt(s);

    DrawingArena() {
        for (int r = 0; r < 4; ++r) {
            for (int d = 1; d <= 16; ++d) tables->cruiserSprites[r][d] = square(hullColour(r, d), 0, 0);
            const Sprite thrust = square(thrustColour(r), -4, 0);
            const Sprite fire = square(fireColour(r), 4, 0);
            const Sprite hit = square(hitColour(r), 0, -4);
            for (int d = 1; d <= 16; ++d) {
                tables->cruiserSprites[r][17 + d] = thrust;
                tables->cruiserSprites[r][51 + d] = fire;
                tables->cruiserSprites[r][34 + d] = hit;
            }
        }
        tables->colonizerSprite = square(ColonizerColour, 0, 0);
        for (int n = 1; n <= 3; ++n) tables->hudSprites[20 + n] = square(explosionColour(n), 0, 0);
        tables->planetSprite = Sprite{};  // planets drawn as nothing
        // The mouse away from the objects of a test unless it moves it.
        s.mouseX = 900;
        s.mouseY = 100;
    }

    Sprite square(Colour c, int dx, int dy) {
        const int ix = 30 * slots++, mx = ix + 15;
        art.brushColour = platform::White;
        art.fillRect(mx, 0, mx + 15, 15);
        art.brushColour = platform::Black;
        art.fillRect(mx + 6 + dx, 6 + dy, mx + 9 + dx, 9 + dy);
        art.brushColour = c;
        art.fillRect(ix + 6 + dx, 6 + dy, ix + 9 + dx, 9 + dy);
        return makeSprite(&art, ix, 0, mx, 0, 15, 15);
    }

    Colour px(int x, int y) const { return s.backBuffer.pixel(x, y); }
    // Screen point of a world point, with the camera of the last tick.
    int sx(int i) { return o(i).x - s.cameraX; }
    int sy(int i) { return o(i).y - s.cameraY; }
    // Any pixel of colour c in the column x between rows y1 and y2.
    bool columnHas(int x, int y1, int y2, Colour c) const {
        for (int y = y1; y <= y2; ++y)
            if (px(x, y) == c) return true;
        return false;
    }
};

TEST(CruisersDrawing, SpriteLayersByRowAndDirection) {
    DrawingArena a;
    placePlanet(a.s, 2, PlayerClan, 30000, 30000);
    struct { int kindCode, row; bool fireShown, hitShown; } cases[] = {
        {kind::Zerkovan, 0, true, true},
        {kind::Cloyster, 1, false, true},  // no firing picture
        {kind::Moltres, 2, true, false},   // no hit picture
        {kind::Gengar, 3, true, false},
    };
    int x = 1200;
    for (const auto& c : cases) {
        // A cruiser flying right (direction 5) with its engine on...
        const int i = a.mine(c.kindCode, x, 1200);
        a.o(i).orderX = 9000;
        a.o(i).speed = a.o(i).maxSpeed = a.o(i).speedLimit = 1;
        // ...and one firing at rest and hit, facing down (direction 9).
        const int j = a.mine(c.kindCode, x, 1500);
        a.o(j).firing = 0;
        const int e = a.dummy(2, kind::Zerkovan, x + 10, 1560);
        a.order(j, e);
        a.o(j).maxSpeed = a.o(j).speedLimit = 0;
        a.o(j).damageTaken = 5;  // hit during this tick's passes
        a.o(e).firing = 0;
        x += 150;
        a.tick();
        SCOPED_TRACE(c.kindCode);
        const int sxi = a.sx(i), syi = a.sy(i);
        EXPECT_EQ(a.px(sxi, syi), hullColour(c.row, 5));
        EXPECT_EQ(a.px(sxi - 4, syi), thrustColour(c.row));
        ASSERT_EQ(a.o(j).direction, 9);
        const int sxj = a.sx(j), syj = a.sy(j);
        // At rest it bobs: find its hull in the column.
        int dy = -3;
        for (int d = -2; d <= 2; ++d)
            if (a.px(sxj, syj + d) == hullColour(c.row, a.o(j).direction)) dy = d;
        ASSERT_NE(dy, -3);
        EXPECT_EQ(a.px(sxj + 4, syj + dy) == fireColour(c.row), c.fireShown);
        EXPECT_EQ(a.px(sxj, syj + dy - 4) == hitColour(c.row), c.hitShown && a.o(j).damageTaken > 0);
        // A Cloyster-13 never fires: it flies on toward its target.
        EXPECT_EQ(a.px(sxj - 4, syj + dy) == thrustColour(c.row), c.kindCode == kind::Cloyster);
        a.reset();
        placePlanet(a.s, 2, PlayerClan, 30000, 30000);
    }
}

TEST(CruisersDrawing, CruiserAtRestBobsButItsMarkDoesNot) {
    DrawingArena a;
    const int i = a.mine(kind::Zerkovan, 1500, 1300, 85);
    a.o(i).selected = 1;
    for (int t = 0; t < 20; ++t) {
        a.tick();
        const int k = (a.s.tickCounter / 2 + i) % 10;
        const int d = k < 5 ? k - 2 : 7 - k;
        SCOPED_TRACE(a.s.tickCounter);
        EXPECT_EQ(a.px(a.sx(i), a.sy(i) + d), hullColour(0, 9));
        EXPECT_NE(a.px(a.sx(i), a.sy(i) + d + 2), hullColour(0, 9));
        // The focus mark stays put: its leftmost column at sx - 20.
        EXPECT_TRUE(a.columnHas(a.sx(i) - 20, a.sy(i) - 3, a.sy(i) + 3, platform::White));
    }
}

TEST(CruisersDrawing, SelectionMarkColours) {
    DrawingArena a;
    const int focus = a.mine(kind::Zerkovan, 1200, 1200);
    const int other = a.mine(kind::Gengar, 1400, 1200);
    const int enemy = a.dummy(3, kind::Moltres, 1600, 1200);
    const int colonizer = a.mine(kind::Rhydon, 1800, 1200);
    const int neutral = placePlanet(a.s, 5, NeutralOwner, 1400, 1500);
    const int ownPlanet = placePlanet(a.s, 6, PlayerClan, 1800, 1500);
    for (int i : {focus, other, enemy, colonizer, neutral, ownPlanet}) a.o(i).selected = 1;
    a.tick();
    ASSERT_EQ(a.s.focusObject, neutral);  // the lowest selected index
    EXPECT_TRUE(a.columnHas(a.sx(focus) - 20, a.sy(focus) - 3, a.sy(focus) + 3, Lime));
    EXPECT_TRUE(a.columnHas(a.sx(other) - 20, a.sy(other) - 3, a.sy(other) + 3, Lime));
    EXPECT_TRUE(a.columnHas(a.sx(enemy) - 20, a.sy(enemy) - 3, a.sy(enemy) + 3, Red));
    // Brackets: 18-pixel arms at the corners, 33 out for a colonizer, 91 for a planet.
    EXPECT_EQ(a.px(a.sx(colonizer) - 25, a.sy(colonizer) - 33), Lime);
    EXPECT_EQ(a.px(a.sx(colonizer) + 33, a.sy(colonizer) + 20), Lime);
    EXPECT_NE(a.px(a.sx(colonizer) - 10, a.sy(colonizer) - 33), Lime);
    EXPECT_EQ(a.px(a.sx(neutral) - 60, a.sy(neutral) - 91), Yellow);
    EXPECT_EQ(a.px(a.sx(neutral) + 91, a.sy(neutral) + 50), Yellow);
    EXPECT_NE(a.px(a.sx(neutral), a.sy(neutral) - 91), Yellow);
    EXPECT_EQ(a.px(a.sx(ownPlanet) - 60, a.sy(ownPlanet) + 91), Lime);
    // With the neutral planet unselected the own cruiser is the focus: white.
    a.o(neutral).selected = 0;
    a.o(ownPlanet).selected = 0;
    a.tick();
    ASSERT_EQ(a.s.focusObject, focus);
    EXPECT_TRUE(a.columnHas(a.sx(focus) - 20, a.sy(focus) - 3, a.sy(focus) + 3, platform::White));
    EXPECT_FALSE(a.columnHas(a.sx(focus) - 20, a.sy(focus) - 3, a.sy(focus) + 3, Lime));
}

TEST(CruisersDrawing, ForceFieldBarsNearTheMouse) {
    DrawingArena a;
    const int c = a.dummy(2, kind::Zerkovan, 1500, 1300);
    a.o(c).forceField = 250;
    a.o(c).maxForceField = 500;
    const int p = placePlanet(a.s, 4, 3, 1700, 1400);
    a.o(p).forceField = 750;
    const int far = a.dummy(2, kind::Zerkovan, 1200, 1600);
    // The mouse 100 units from both on one axis: both bars show.
    a.s.mouseX = 1600 - a.s.cameraX;
    a.s.mouseY = 1350 - a.s.cameraY;
    a.tick();
    const Colour yellow = a.s.clanColours[2], red = a.s.clanColours[3];
    const int x = a.sx(c), y = a.sy(c);
    EXPECT_EQ(a.px(x - 19, y + 20), yellow);
    EXPECT_EQ(a.px(x, y + 21), yellow);        // 250 * 40 / 500 = 20 pixels
    EXPECT_EQ(a.px(x + 1, y + 20), platform::Black);
    EXPECT_EQ(a.px(x - 20, y + 19), Lime);     // the frame
    EXPECT_EQ(a.px(x + 20, y + 22), Lime);
    EXPECT_EQ(a.px(x + 21, y + 22), platform::Black);
    const int px = a.sx(p), py = a.sy(p);
    EXPECT_EQ(a.px(px - 89, py + 101), red);
    EXPECT_EQ(a.px(px, py + 102), red);        // 750 * 180 / 1500 = 90 pixels
    EXPECT_EQ(a.px(px + 1, py + 101), platform::Black);
    EXPECT_EQ(a.px(px + 90, py + 103), Lime);
    // Farther than 100 from the mouse: no bar.
    EXPECT_EQ(a.px(a.sx(far) - 20, a.sy(far) + 19), platform::Black);
}

TEST(CruisersDrawing, BarOfHugeForceFieldsWrapsAsThe32BitProduct) {
    DrawingArena a;
    const int c = a.dummy(2, kind::Zerkovan, 1500, 1300);
    a.o(c).forceField = a.o(c).maxForceField = std::numeric_limits<int32_t>::max() - 1;
    const int z = a.dummy(2, kind::Zerkovan, 1560, 1300);
    a.o(z).maxForceField = 0;  // no maximum: frame only
    a.s.mouseX = 1500 - a.s.cameraX;
    a.s.mouseY = 1300 - a.s.cameraY;
    a.tick();
    // (2^31 - 2) * 40 wraps to -80: no filling, the frame stays.
    EXPECT_EQ(a.px(a.sx(c) - 19, a.sy(c) + 20), platform::Black);
    EXPECT_EQ(a.px(a.sx(c) - 20, a.sy(c) + 19), Lime);
    EXPECT_EQ(a.px(a.sx(z) - 19, a.sy(z) + 20), platform::Black);
    EXPECT_EQ(a.px(a.sx(z) - 20, a.sy(z) + 19), Lime);
}

TEST(CruisersDrawing, ValuesAtTheEdgesOfTheIntegerRange) {
    DrawingArena a;
    // A force field far above its maximum (a loaded file): the bar reaches past
    // the screen's right edge and is clipped there.
    const int c = a.dummy(2, kind::Zerkovan, 1500, 1300);
    a.o(c).maxForceField = 1;
    a.o(c).forceField = 53687091;  // * 40 = 2147483640, just inside the range
    a.s.mouseX = 1500 - a.s.cameraX;
    a.s.mouseY = 1300 - a.s.cameraY;
    a.tick();
    EXPECT_EQ(a.px(a.sx(c) - 19, a.sy(c) + 20), a.s.clanColours[2]);
    EXPECT_EQ(a.px(a.s.screenWidth - 1, a.sy(c) + 21), a.s.clanColours[2]);
    // A laser whose ends lie at the limits of the range: the shifted lines wrap.
    const int m = a.mine(kind::Moltres, 1500, 1500);
    a.o(m).x = std::numeric_limits<int32_t>::max();
    a.o(m).destX = std::numeric_limits<int32_t>::min();
    a.o(m).y = a.o(m).destY = 1500;
    a.s.cameraX = 0;
    drawLaser(a.s, m);
    // A point just left of x 0 lies in fog column 0 (the division truncates):
    // explored there, it gets its minimap dot.
    a.s.minimapBitmap.brushColour = platform::Black;
    a.s.minimapBitmap.fillRect(0, 0, 128, 128);
    a.s.fog[0][2000 / 64] = 0;
    a.o(c).x = -10;
    a.o(c).y = 2000;
    drawObject(a.s, c);
    EXPECT_EQ(a.s.minimapBitmap.pixel(0, 2000 / 512), a.s.clanColours[2]);
    EXPECT_EQ(a.s.minimapBitmap.pixel(1, 2000 / 512 + 1), a.s.clanColours[2]);
}

TEST(CruisersDrawing, ExplosionFramesSmallMediumLargeThenFree) {
    DrawingArena a;
    placePlanet(a.s, 2, PlayerClan, 30000, 30000);
    const int w = a.mine(kind::Zerkovan, 1500, 1300);
    a.o(w).kind = kind::Wreck;
    a.o(w).forceField = 3;
    for (int n : {3, 2, 1}) {
        a.tick();
        EXPECT_EQ(a.px(a.sx(w), a.sy(w)), explosionColour(n)) << n;
    }
    EXPECT_EQ(a.o(w).alive, 0);
    a.tick();
    EXPECT_EQ(a.px(a.sx(w), a.sy(w)), platform::Black);
}

TEST(CruisersDrawing, LaserReachesOffScreenAndRequestsTheShotSound) {
    DrawingArena a;
    const int W = a.s.screenWidth;
    const int m = a.mine(kind::Moltres, 1000 + W - 60, 1300);
    const int e = a.dummy(2, kind::Zerkovan, 1000 + W + 80, 1300);
    a.order(m, e);
    a.o(m).maxSpeed = a.o(m).speedLimit = 0;
    a.tick();
    ASSERT_EQ(a.o(m).firing, 1);
    EXPECT_TRUE(a.s.shotRequest);
    EXPECT_EQ(a.px(W - 1, 300), Yellow);
    EXPECT_EQ(a.px(W - 1, 299), Red);
    EXPECT_EQ(a.px(W - 1, 301), Red);
    EXPECT_EQ(a.px(W - 30, 300), Yellow);
    // Under the cruiser: the hull is drawn over the beam.
    EXPECT_EQ(a.px(a.sx(m), a.sy(m) + 0) == Yellow, false);
    a.tick();  // toggled off: no beam, no shot
    EXPECT_EQ(a.o(m).firing, 0);
    EXPECT_NE(a.px(W - 1, 300), Yellow);
    EXPECT_FALSE(a.s.shotRequest);
}

TEST(CruisersDrawing, FiringOutsideTheDrawnAreaMakesNoShotSound) {
    DrawingArena a;
    const int W = a.s.screenWidth;
    const int f = a.mine(kind::Zerkovan, 1000 + W + 150, 1300);
    const int e = a.dummy(2, kind::Zerkovan, 1000 + W + 200, 1300);
    a.order(f, e);
    a.o(f).maxSpeed = a.o(f).speedLimit = 0;
    a.tick();
    ASSERT_EQ(a.o(f).firing, 1);
    EXPECT_FALSE(a.s.shotRequest);
    // 99 units beyond the right edge is still the drawn area.
    a.o(f).x = 1000 + W + 99;
    a.o(f).firing = 0;
    a.tick();
    ASSERT_EQ(a.o(f).firing, 1);
    EXPECT_TRUE(a.s.shotRequest);
}

TEST(CruisersDrawing, FogHidesAnEnemyAndItsMinimapDot) {
    DrawingArena a;
    a.dummy(2, kind::Zerkovan, 1300, 2000);  // an explored enemy
    const int hidden = a.dummy(3, kind::Gengar, 1700, 1300);
    a.o(hidden).selected = 1;
    a.s.fog[1700 / 64][1300 / 64] = 1;
    a.s.mouseX = 1700 - a.s.cameraX;  // its bar would show
    a.s.mouseY = 1300 - a.s.cameraY;
    a.tick();
    // The explored enemy: four minimap pixels in its clan's colour.
    const Colour yellow = a.s.clanColours[2];
    for (int dx = 0; dx < 2; ++dx)
        for (int dy = 0; dy < 2; ++dy) EXPECT_EQ(a.s.minimapBitmap.pixel(1300 / 512 + dx, 2000 / 512 + dy), yellow);
    // The hidden one: no dot, and its cell is a grey square over sprite, mark and bar.
    EXPECT_EQ(a.s.minimapBitmap.pixel(1700 / 512, 1300 / 512), platform::Black);
    const int cellX = 1700 / 64 * 64 - a.s.cameraX, cellY = 1300 / 64 * 64 - a.s.cameraY;
    for (int y = cellY; y < cellY + 64; ++y)
        for (int x = cellX; x < cellX + 64; ++x) ASSERT_EQ(a.px(x, y), FogGrey) << x << "," << y;
    EXPECT_NE(a.px(cellX - 1, cellY + 10), FogGrey);
}

TEST(CruisersDrawing, FogAtTheEdgesOfTheTable) {
    DrawingArena a;
    // A camera that reaches past the last fog column: the cells beyond count
    // as unexplored, and nothing is read outside the table.
    a.s.cameraX = 65536 - 300;
    a.s.cameraY = 999;
    a.s.viewRight = a.s.cameraX + a.s.screenWidth + 100;
    a.s.viewBottom = a.s.cameraY + a.s.screenHeight + 100;
    a.s.backBuffer.brushColour = platform::Black;
    a.s.backBuffer.fillRect(0, 0, a.s.screenWidth, a.s.screenHeight);
    drawFog(a.s);
    EXPECT_EQ(a.px(10, 10), platform::Black);   // explored, inside the table
    EXPECT_EQ(a.px(400, 10), FogGrey);          // x 65636: off the table
    a.s.cameraX = -500;                          // and off the other side
    drawFog(a.s);
    EXPECT_EQ(a.px(60, 10), FogGrey);
}

// With all unexplored, the fog leaves no pixel of the view uncovered,
// whatever the screen's size and wherever the view lies in its cells.
TEST(CruisersDrawing, FogCoversTheWholeView) {
    auto s = std::make_unique<GameState>();
    for (auto& column : s->fog) column.fill(1);
    const std::pair<int, int> screens[] = {{1024, 768}, {1366, 768}, {1920, 1080}, {1280, 1024}, {800, 600}};
    const std::pair<int, int> cameras[] = {{2048, 2048}, {2049, 2049}, {2048 + 46, 2048 + 9}, {2048 + 63, 2048 + 63},
                                           {-10, -70}};
    for (const auto& [w, h] : screens) {
        setScreenSize(*s, w, h);
        s->backBuffer.setSize(w, h);
        for (const auto& [cx, cy] : cameras) {
            SCOPED_TRACE(testing::Message() << w << "x" << h << ", camera " << cx << ", " << cy);
            s->cameraX = cx;
            s->cameraY = cy;
            s->backBuffer.brushColour = platform::White;
            s->backBuffer.fillRect(0, 0, w, h);
            drawFog(*s);
            int uncovered = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) uncovered += s->backBuffer.pixel(x, y) != FogGrey ? 1 : 0;
            EXPECT_EQ(uncovered, 0);
        }
    }
}

// The game at 1366 x 768 with the view 46 units into a fog cell: an enemy
// cruiser in the last 20 columns of the screen is hidden like any other.
TEST(CruisersDrawing, FogHidesWhatLiesAtTheScreensRightEdge) {
    auto s = std::make_unique<GameState>();
    setScreenSize(*s, 1366, 768);
    clearWorld(*s);
    for (auto& column : s->fog) column.fill(1);
    placePlanet(*s, 1, PlayerClan, 50000, 50000);  // far away, so the game goes on
    s->cameraX = 64 * 30 + 46;
    s->cameraY = 64 * 30;
    s->mouseX = s->mouseY = 300;
    placeCruiser(*s, 82, 2, kind::Zerkovan, s->cameraX + 1356, s->cameraY + 300);
    const std::string game = tempPath("edge.gma"), frame = tempPath("edge.bmp");
    ASSERT_TRUE(saveTo(*s, game));
    const HeadlessResult r =
        runHeadless({"--seed", "3", "--screen", "1366x768", "--load", game, "--ticks", "1", "--frame", frame});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::vector<uint8_t> bmp = readBytes(frame);
    const size_t rowBytes = (1366 * 3 + 3) / 4 * 4;  // rows padded to four bytes
    ASSERT_EQ(bmp.size(), 54u + rowBytes * 768u);
    int uncovered = 0;
    for (int y = 250; y < 350; ++y)
        for (int x = 1346; x < 1366; ++x) {
            const size_t at = 54 + static_cast<size_t>(767 - y) * rowBytes + static_cast<size_t>(x) * 3;
            uncovered += bmp[at] == 25 && bmp[at + 1] == 25 && bmp[at + 2] == 25 ? 0 : 1;
        }
    EXPECT_EQ(uncovered, 0);
}

TEST(CruisersDrawing, SelectionAggregatesAndFocus) {
    DrawingArena a;
    const int p = placePlanet(a.s, 7, 4, 2000, 3000);
    const int c = a.mine(kind::Zerkovan, 5000, 1200);
    const int w = a.mine(kind::Gengar, 9000, 9000);
    a.mine(kind::Zerkovan, 100, 100);  // not selected
    a.o(p).selected = a.o(c).selected = 1;
    a.o(w).selected = 1;
    a.o(w).kind = kind::Wreck;
    a.o(w).forceField = 3;
    a.tick();
    EXPECT_EQ(a.s.selectedCount, 2);
    EXPECT_EQ(a.s.focusObject, p);
    EXPECT_EQ(a.s.selMinX, 2000);
    EXPECT_EQ(a.s.selMaxX, 5000);
    EXPECT_EQ(a.s.selMinY, a.o(c).y);
    EXPECT_EQ(a.s.selMaxY, 3000);
    EXPECT_EQ(a.s.selCentreX, 3500);
    EXPECT_EQ(a.s.selCentreY, (a.o(c).y + 3000) / 2);
    a.o(p).selected = a.o(c).selected = 0;
    a.tick();
    EXPECT_EQ(a.s.selectedCount, 0);
    EXPECT_EQ(a.s.focusObject, 0);
    EXPECT_EQ(a.s.selCentreX, 32767);
    EXPECT_EQ(a.s.selCentreY, 32767);
}

TEST(CruisersDrawing, KindsUnderTheMouse) {
    DrawingArena a;
    struct { int kindCode; uint8_t GameState::*flag; } cases[] = {
        {kind::Zerkovan, &GameState::seenZerkovan}, {kind::Rhydon, &GameState::seenRhydon},
        {kind::Cloyster, &GameState::seenCloyster}, {kind::Moltres, &GameState::seenMoltres},
        {kind::Gengar, &GameState::seenGengar},
    };
    for (const auto& c : cases) {
        a.reset();
        placePlanet(a.s, 2, 3, 30000, 30000);
        a.mine(c.kindCode, 1529, 1329);
        a.mine(kind::Zerkovan + (c.kindCode == kind::Zerkovan ? 5 : 0), 1530, 1270);  // 30 away: not under it
        a.s.mouseX = 500;
        a.s.mouseY = 300;
        a.tick();
        EXPECT_EQ(a.s.*c.flag, 1) << c.kindCode;
        const int others = a.s.seenZerkovan + a.s.seenRhydon + a.s.seenCloyster + a.s.seenMoltres + a.s.seenGengar;
        EXPECT_EQ(others, 1) << c.kindCode;
    }
}

}  // namespace
