// The planet panel: placeholders on the player's planets only, the building
// under the mouse (first matching row wins) and the mine sparkle's draw.
#include "tests/render/hud_fixture.h"
#include "state/helpers.h"

using platform::rgb;

namespace {
// A tint is ANDed with the picture, so a white one comes out as the tint itself: 255 & 75 = 75,
// and red becomes 0.
constexpr platform::Colour Dim = rgb(0, 75, 75);
}

TEST_F(HudTest, OwnPlanetShowsDimPlaceholdersEnemyPlanetOnlyItsBuildings) {
    solidSprite(s().art->hudSprites[16], platform::White);  // labPicture
    solidSprite(s().art->hudSprites[15], platform::White);  // gunPicture
    // Left edge of the panel; building positions are offsets from it, so the laboratory's centre
    // is X + 35 and the gun's X + 90.
    const int X = W - 130;
    planet(PlayerClan);
    focus(5);
    runHud();
    EXPECT_EQ(px(X + 35, 98), Dim);  // lab not built: placeholder
    EXPECT_EQ(px(X + 90, 75), Dim);  // gun not built: placeholder

    GameObject& p = planet(3);
    p.hasGun = 1;
    focus(5);
    runHud();
    // Only the dim colour is ruled out here, whatever else the panel shows at this spot.
    EXPECT_NE(px(X + 35, 98), Dim);              // no placeholder for a stranger's lab
    EXPECT_EQ(px(X + 90, 75), platform::White);  // the built gun, drawn normally
    // The outline stands just outside the 120 columns X to X + 119 that hold the buildings.
    EXPECT_EQ(px(X - 1, 50), platform::White);   // the panel's outline
    EXPECT_EQ(px(X + 120, 50), platform::White);
}

// The same point gives command 120 on the player's own planet, so ownership alone makes the
// difference; -1 and an empty text mean nothing is hovered.
TEST_F(HudTest, EnemyPlanetHasNoBuildingHover) {
    planet(3);
    focus(5);
    const int X = W - 130;
    s().mouseX = X + 35;  // over the laboratory
    s().mouseY = 98;
    runHud();
    EXPECT_EQ(s().hoveredCommand, -1);
    EXPECT_EQ(s().statusText, "");
}

TEST_F(HudTest, BuildingUnderTheMouseFirstMatchingRowWins) {
    // dx counts from the panel's left edge while my is a screen y. A command of -1 means no row
    // matches.
    struct Case {
        const char* name;
        int dx, my;
        void (*setup)(GameObject&);
        int command;
    };
    // A finished building stops matching and lets the next row under the same point win: at (35,
    // 98) the laboratory gives 120, then factoryLevel 0 and 1 give 123 and 124, and level 3 gives
    // the Zerkovan plant's 121.
    const Case cases[] = {
        {"shield", 80, 30, [](GameObject&) {}, 113},
        {"super shields over the shield area", 80, 30, [](GameObject& p) { p.hasShield = 1; }, 128},
        {"super shields at y 20", 80, 20, [](GameObject& p) { p.hasShield = 1; }, 128},
        {"super shields at y 39", 80, 39, [](GameObject& p) { p.hasShield = 1; }, 128},
        {"shield area below super shields", 80, 45, [](GameObject& p) { p.hasShield = 1; }, -1},
        {"both shields built", 80, 30, [](GameObject& p) { p.hasShield = p.hasSuperShield = 1; }, -1},
        {"shield bound is strict", 73, 30, [](GameObject&) {}, -1},
        {"laboratory over the factory area", 35, 98, [](GameObject&) {}, 120},
        {"factory once the lab stands", 35, 98, [](GameObject& p) { p.hasLab = 1; }, 123},
        {"second factory", 35, 98, [](GameObject& p) { p.hasLab = 1; p.factoryLevel = 1; }, 124},
        {"Zerkovan plant after three factories", 35, 98,
         [](GameObject& p) { p.hasLab = 1; p.factoryLevel = 3; }, 121},
        {"Moltres plant", 25, 78, [](GameObject& p) { p.hasZerkovanPlant = 1; p.hasLab = 1; }, 126},
        {"Cloyster plant", 5, 91, [](GameObject& p) { p.hasZerkovanPlant = 1; }, 127},
        {"no Cloyster plant before the Zerkovan plant", 5, 91, [](GameObject&) {}, -1},
        {"Rhydon plant", 25, 35, [](GameObject& p) { p.hasZerkovanPlant = 1; }, 122},
        {"mine level 3", 97, 110, [](GameObject& p) { p.mineLevel = 2; }, 116},
        {"mine at its top level", 97, 110, [](GameObject& p) { p.mineLevel = 5; }, -1},
        {"gun", 90, 75, [](GameObject&) {}, 119},
        {"gun built", 90, 75, [](GameObject& p) { p.hasGun = 1; }, -1},
    };
    for (const Case& c : cases) {
        // Each case needs a planet with no buildings left from the case before: the Cloyster plant
        // must be refused right after a case that set hasZerkovanPlant.
        GameObject& p = planet(PlayerClan);
        c.setup(p);
        focus(5);
        s().mouseX = W - 130 + c.dx;
        s().mouseY = c.my;
        runHud();
        EXPECT_EQ(s().hoveredCommand, c.command) << c.name;
    }
}

TEST_F(HudTest, HoveredBuildingSetsItsTextAndIsTintedLime) {
    solidSprite(s().art->hudSprites[14], platform::White);  // shieldPicture
    const int X = W - 130;
    GameObject& p = planet(PlayerClan);
    p.hasShield = 1;
    focus(5);
    s().mouseX = X + 80;
    s().mouseY = 30;
    runHud();
    EXPECT_EQ(s().statusText, "Super Shields takes half of damage (5000 fuel)");
    // Both shields use picture 14, but the super shields are centred at X + 73, so this pixel
    // belongs to them alone. White ANDed with lime gives pure lime.
    EXPECT_EQ(px(X + 66, 27), rgb(0, 255, 0));  // left of the plain shield at X + 88
    const HeadlessServices::HudText* status = textAt(5, H - 27);
    // Stops the test here when no text was drawn at that place, since the next line dereferences
    // the pointer.
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->text, "Super Shields takes half of damage (5000 fuel)");

    // The hovered command builds the next level: mineLevel 1 offers level 2 as 115, just as
    // mineLevel 2 offers 116.
    planet(PlayerClan).mineLevel = 1;
    s().mouseX = X + 97;
    s().mouseY = 110;
    runHud();
    EXPECT_EQ(s().statusText, "Mine, level 2, Increases mining of fuel by 2 times (5000 fuel, 10+50 peoples)");
    EXPECT_EQ(s().hoveredCommand, 115);

    GameObject& q = planet(PlayerClan);
    q.hasLab = 1;
    q.factoryLevel = 2;
    s().mouseX = X + 50;
    s().mouseY = 60;
    runHud();
    EXPECT_EQ(s().statusText,
              "Third factory increases speed of execution by 5 times (7000 fuel, 20+50 peoples)");
    EXPECT_EQ(s().hoveredCommand, 125);
}

TEST_F(HudTest, MineSparkleDrawsOneRandomNumberOnlyForABuiltMine) {
    GameObject& p = planet(3);
    focus(5);
    // A copy of the generator stays where it was while the HUD runs. If the next numbers of both
    // agree, the HUD drew none.
    Rng before = s().rng;
    runHud();
    EXPECT_EQ(s().rng.next31(), before.next31()) << "no mine, no draw";

    p.mineLevel = 2;
    // The comparison above took a number from the live generator, so the copy is taken afresh.
    before = s().rng;
    runHud();
    Rng expected = before;
    expected.next31();
    EXPECT_EQ(s().rng.next31(), expected.next31()) << "one draw for a mine";
}

TEST_F(HudTest, NoPlanetPanelForACruiser) {
    GameObject& c = s().obj(90);
    c.alive = 1;
    c.kind = kind::Gengar;
    c.owner = PlayerClan;
    focus(90);
    Rng before = s().rng;
    runHud();
    // This is the outline's left column, white at the same height when a planet is in focus.
    EXPECT_EQ(px(W - 131, 50), platform::Black);
    EXPECT_EQ(s().rng.next31(), before.next31());
}
