// Context buttons, navigation buttons, the repeated-build mark and the hover
// highlight of the button row.
#include "tests/render/hud_fixture.h"

using platform::rgb;

// Both paints cover atlas row 879 between x 464 and 496, so the backing has to be painted second
// to keep its own colour there. With nothing focused, the frame and the exit backing are still
// drawn, while the panel area stays the black of the world view.
TEST_F(HudTest, NothingSelectedShowsNoButtonsAndOnlyTheExitBacking) {
    paintAtlas(350, 879, 496, 1065, rgb(10, 20, 30));  // corner frame and panel background
    paintAtlas(464, 855, 496, 880, rgb(40, 50, 60));   // exit button backing
    runHud();
    // runHud zeroes slots 7 to 12 itself but leaves 13 to 16 alone, so a navigation command
    // already there would show up here.
    for (int k = 7; k <= 16; ++k) {
        EXPECT_EQ(s().hudButtons[k].command, 0) << k;
    }
    for (int k = 13; k <= 16; ++k) EXPECT_EQ(s().hudButtons[k].hint, "") << k;
    EXPECT_EQ(s().hoveredCommand, -1);
    EXPECT_EQ(px(W - 30, H - 208), rgb(40, 50, 60));   // exit backing
    EXPECT_EQ(px(W - 140, H - 320), platform::Black);  // no panel
    EXPECT_EQ(px(W - 140, H - 100), rgb(10, 20, 30));  // the corner frame is always there
    EXPECT_EQ(textAt(W - 120, H - 315), nullptr);
    EXPECT_EQ(px(W - 131, 50), platform::Black);       // no planet panel outline
}

// This goes through whole ticks instead of runHud, so the resets are the tick's own and not the
// fixture's imitation of them.
TEST_F(HudTest, TicksWithNothingSelectedLeaveNoContextButtons) {
    for (auto& o : s().objects) o.selected = 0;
    game.ticks(2);
    for (int k = 7; k <= 16; ++k) EXPECT_EQ(s().hudButtons[k].command, 0) << k;
    EXPECT_EQ(s().hoveredCommand, -1);
}

TEST_F(HudTest, PlanetBuildingAMoltresOffersOnlyItsCancel) {
    GameObject& p = planet(PlayerClan);
    p.hasZerkovanPlant = p.hasMoltresPlant = 1;
    p.buildKind = kind::Moltres;
    p.buildTotal = 100;
    p.repeatBuild = kind::Moltres;  // the repeat cancel is not offered while building
    focus(5);
    runHud();
    // contextCommands lists slots 7 to 12 in order, so the 11 sits in slot 12. Both plants exist,
    // yet their build buttons give way while something is under construction.
    EXPECT_EQ(contextCommands(), (std::vector<int>{0, 0, 0, 0, 0, 11}));
    EXPECT_EQ(s().hudButtons[12].hint, "Cancel building Moltres-72");
}

TEST_F(HudTest, CancelButtonFollowsTheKindUnderConstruction) {
    struct Case { int buildKind, command; const char* hint; };
    const Case cases[] = {
        {kind::Rhydon, 10, "Cancel building Rhydon-48"},   {kind::Cloyster, 9, "Cancel building Cloyster-13"},
        {kind::Gengar, 25, "Cancel building Gengar-01"},   {kind::Zerkovan, 8, "Cancel building Zerkovan-51"},
        {kind::Moltres, 11, "Cancel building Moltres-72"},
    };
    for (const Case& c : cases) {
        // planet() hands back the same planet 5 with its build fields and plants cleared, so no
        // case inherits anything from the one before.
        GameObject& p = planet(PlayerClan);
        p.buildKind = static_cast<uint8_t>(c.buildKind);
        p.buildTotal = 10;
        focus(5);
        runHud();
        // The cancel keeps to slot 12 whatever is being built; the command and the hint change
        // with the kind.
        EXPECT_EQ(contextCommands(), (std::vector<int>{0, 0, 0, 0, 0, c.command})) << c.buildKind;
        EXPECT_EQ(s().hudButtons[12].hint, c.hint);
    }
}

TEST_F(HudTest, AllPlantsAndAGengarRepeatOrderShowSixButtonsWithTheMarkOnGengar) {
    // Button icons are 16 pixels wide and lie at x = 16 * command: command 25 gives 400 to 416,
    // command 11 gives 176 to 192. White has all its bits set, so ANDing the mark over it leaves
    // exactly the mark's colour.
    paintAtlas(16 * 25, 862, 16 * 25 + 16, 878, platform::White);  // Gengar-01 icon
    paintAtlas(16 * 11, 862, 16 * 11 + 16, 878, platform::White);  // Moltres-72 icon
    paintAtlas(0, 274, 16, 290, rgb(0, 255, 0));                   // repeated-build mark
    GameObject& p = planet(PlayerClan);
    p.hasZerkovanPlant = p.hasRhydonPlant = p.hasMoltresPlant = p.hasCloysterPlant = 1;
    p.repeatBuild = kind::Gengar;
    focus(5);
    runHud();
    // buildKind is 0 here, so the repeat order's cancel, 24, may take slot 12. It is held back
    // while a construction is running.
    EXPECT_EQ(contextCommands(), (std::vector<int>{10, 9, 8, 11, 25, 24}));
    EXPECT_EQ(s().hudButtons[7].hint,
              "Rhydon-48 colanizer cruiser (1500 fuel, 200 peoples taked, 400 peoples needed)");
    EXPECT_EQ(s().hudButtons[8].hint, "Cloyster-13 Kamikaze cruiser (1000 fuel)");
    EXPECT_EQ(s().hudButtons[9].hint, "Zerkovan-51 Battle cruiser (200 fuel, 2 peoples taked, 3 peoples needed)");
    EXPECT_EQ(s().hudButtons[10].hint,
              "Moltres-72 Battle cruiser (400 fuel, 500 iron, 4 peoples taked, 6 peoples needed)");
    EXPECT_EQ(s().hudButtons[11].hint,
              "Gengar-01 Battle cruiser (1000 fuel, 100 iron, 2 peoples taked, 3 peoples needed)");
    EXPECT_EQ(s().hudButtons[12].hint, "Cancel SuperMission!!!");
    const HudButton& gengar = s().hudButtons[11];
    const HudButton& moltres = s().hudButtons[10];
    EXPECT_EQ(px(gengar.x + 5, gengar.y + 5), rgb(0, 255, 0));  // white icon AND the mark
    // Moltres has a plant but no repeat order, so its icon must stay plain white; a mark drawn on
    // every button would turn it green.
    EXPECT_EQ(px(moltres.x + 5, moltres.y + 5), platform::White);
}

TEST_F(HudTest, PlantsAloneOfferTheirOwnBuildButtons) {
    GameObject& p = planet(PlayerClan);
    p.hasZerkovanPlant = 1;
    p.hasCloysterPlant = 1;
    focus(5);
    runHud();
    // Buttons keep their fixed slots and do not close up: without a Rhydon plant slot 7 stays 0,
    // and Cloyster and Zerkovan remain in 8 and 9. These two plants are not enough to offer Gengar
    // in slot 11.
    EXPECT_EQ(contextCommands(), (std::vector<int>{0, 9, 8, 0, 0, 0}));
}

TEST_F(HudTest, OwnCruiserGetsTheFormationButtons) {
    GameObject& c = s().obj(90);
    c.alive = 1;
    c.kind = kind::Zerkovan;
    c.owner = PlayerClan;
    focus(90);
    runHud();
    EXPECT_EQ(contextCommands(), (std::vector<int>{16, 17, 18, 19, 0, 0}));
    EXPECT_EQ(s().hudButtons[7].hint, "Horizontal line formation");
    EXPECT_EQ(s().hudButtons[8].hint, "Vertical line formation");
    EXPECT_EQ(s().hudButtons[9].hint, "Round formation");
    EXPECT_EQ(s().hudButtons[10].hint, "Square formation");
    // Slots 13 to 16 hold the planet navigation, which a focused cruiser does not get.
    for (int k = 13; k <= 16; ++k) EXPECT_EQ(s().hudButtons[k].command, 0);
}

TEST_F(HudTest, EnemyObjectsGetNoContextButtonsButPlanetsGetNavigation) {
    // The plant and the repeat order would give the player's own planet a build button and a
    // cancel, so the owner is what empties the context slots here.
    GameObject& p = planet(3);
    p.hasZerkovanPlant = 1;
    p.repeatBuild = kind::Zerkovan;
    focus(5);
    runHud();
    EXPECT_EQ(contextCommands(), (std::vector<int>{0, 0, 0, 0, 0, 0}));
    // Each pair is a slot and its command. The two differ in the last pairs: slot 15 carries
    // command 12 and slot 16 carries 15.
    const int nav[4][2] = {{13, 13}, {14, 14}, {15, 12}, {16, 15}};
    const char* hints[4] = {"Previous our planet", "Next our planet", "Previous planet", "Next planet"};
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(s().hudButtons[nav[n][0]].command, nav[n][1]);
        EXPECT_EQ(s().hudButtons[nav[n][0]].hint, hints[n]);
    }
}

TEST_F(HudTest, HoverHighlightSetsStatusAndHoveredIndexWithInclusiveEdges) {
    paintAtlas(16 * 2, 862, 16 * 2 + 16, 878, platform::White);  // Load icon
    // The highlight is the atlas cell at x = 0, ANDed over the icon: white with red gives pure
    // red, so one pixel tells whether the button is lit.
    paintAtlas(0, 862, 16, 878, rgb(255, 0, 0));                 // hover highlight mask
    const HudButton& load = s().hudButtons[2];
    struct Case { int dx, dy; bool hovered; };
    // The icon covers offsets 0 to 15, but the hit area includes 16 as well. Offsets -1 and 17 are
    // the first ones outside it.
    const Case cases[] = {{0, 0, true}, {16, 16, true}, {8, 8, true}, {-1, 8, false}, {8, 17, false}};
    for (const Case& c : cases) {
        s().mouseX = load.x + c.dx;
        s().mouseY = load.y + c.dy;
        runHud();
        if (c.hovered) {
            EXPECT_EQ(s().hoveredCommand, 2) << c.dx << "," << c.dy;
            EXPECT_EQ(s().statusText, "Load game (F10)");
            EXPECT_EQ(px(load.x + 5, load.y + 5), rgb(255, 0, 0));
        } else {
            EXPECT_NE(s().hoveredCommand, 2) << c.dx << "," << c.dy;
            EXPECT_EQ(px(load.x + 5, load.y + 5), platform::White);
        }
    }
}

TEST_F(HudTest, LaterButtonWinsWhereTwoTouch) {
    // Buttons 1 and 2 are 20 apart; x = 16 past button 1 is inside only it, so
    // place the mouse on the shared edge of two adjacent entries instead.
    s().hudButtons[2].x = s().hudButtons[1].x + 16;
    s().mouseX = s().hudButtons[2].x;
    // This x is the last column of button 1's hit area and the first of button 2's. A search that
    // stopped at its first hit would report 1.
    s().mouseY = s().hudButtons[2].y + 3;
    runHud();
    EXPECT_EQ(s().hoveredCommand, 2);
    EXPECT_EQ(s().statusText, "Load game (F10)");
}

TEST_F(HudTest, ATickShowsTheSelectedPlanetsButtonsAndTheBuildingUnderTheMouse) {
    GameObject& p = planet(PlayerClan);
    p.hasZerkovanPlant = p.hasMoltresPlant = 1;
    p.buildKind = kind::Moltres;
    // The total is far more than one tick can build, so the construction is still running when the
    // buttons are filled in and the cancel is offered.
    p.buildTotal = 1000000;
    // Only the selection flag is set; focus() is not called, so the tick has to find planet 5 and
    // make it the focus object itself.
    p.selected = 1;
    s().mouseX = W - 130 + 90;  // over the gun, not built
    s().mouseY = 75;
    game.ticks(1);
    EXPECT_EQ(s().focusObject, 5);
    EXPECT_EQ(contextCommands(), (std::vector<int>{0, 0, 0, 0, 0, 11}));
    EXPECT_EQ(s().hudButtons[13].command, 13);
    // 119 lies outside the button slots: hoveredCommand also reports the planet's buildings, and
    // statusText then carries the building's hint.
    EXPECT_EQ(s().hoveredCommand, 119);
    EXPECT_EQ(s().statusText, "Gun attacks enemies (2000 fuel, 5+50 peoples)");
}
