// A game whose HUD is run on its own: the tick's resets that the HUD relies
// on, then the context buttons and drawHud, with known colours painted into
// the atlas rectangles a test looks for (in an art of the game's own).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/hud.h"
#include "tests/support/test_game.h"

class HudTest : public ::testing::Test {
protected:
    TestGame game{7};
    std::shared_ptr<Art> art = ownArt(game.s());
    std::vector<HeadlessServices::HudText>& texts = game.services->hudTexts;
    int W = 0, H = 0;

    GameState& s() { return game.s(); }

    void SetUp() override {
        W = s().screenWidth;
        H = s().screenHeight;
        for (auto& o : s().objects) o.selected = 0;
        s().mouseX = 300;  // over nothing of the HUD
        s().mouseY = 300;
        s().dragging = 0;
        s().messageTime = 0;
        game.services->keepHudTexts = true;
    }

    // Focus on object i as the review pass does for a selected object.
    void focus(int i) {
        s().obj(i).selected = 1;
        s().focusObject = i;
    }

    // Planet 5 for an owner, with nothing built and nothing under construction.
    GameObject& planet(int owner) {
        GameObject& p = s().obj(5);
        p.alive = 1;
        p.kind = kind::Planet;
        p.owner = owner;
        p.buildKind = 0;
        p.repeatBuild = 0;
        p.buildProgress = p.buildTotal = 0;
        p.hasZerkovanPlant = p.hasRhydonPlant = p.hasMoltresPlant = p.hasCloysterPlant = 0;
        p.hasGun = p.hasLab = p.hasShield = p.hasSuperShield = 0;
        p.factoryLevel = p.mineLevel = 0;
        return p;
    }

    // What phases 1, 4 and 6 of the tick leave for the HUD, then the HUD itself,
    // over a world view of one colour.
    void runHud(platform::Colour world = platform::Black) {
        GameState& g = s();
        g.statusText = g.applicationHint;
        g.alertNoFuel = 0;
        g.hoveredCommand = -1;
        for (int k = 7; k <= 12; ++k) g.hudButtons[k].command = 0;
        g.backBuffer.brushColour = world;
        g.backBuffer.brushStyle = platform::BrushStyle::Solid;
        g.backBuffer.copyMode = platform::CopyMode::Copy;
        g.backBuffer.fillRect(0, 0, W, H);
        g.minimapBitmap.brushColour = platform::Black;
        g.minimapBitmap.fillRect(0, 0, 128, 128);
        texts.clear();
        fillContextButtons(g);
        drawHud(g);
    }

    // Paints the atlas rectangle (x1, y1)-(x2, y2) in one colour.
    void paintAtlas(int x1, int y1, int x2, int y2, platform::Colour c) {
        art->atlas.brushColour = c;
        art->atlas.fillRect(x1, y1, x2, y2);
    }
    // Makes a sprite a solid block: image in colour c, mask all opaque.
    void solidSprite(const Sprite& sp, platform::Colour c) {
        paintAtlas(sp.maskX, sp.maskY, sp.maskX + sp.width, sp.maskY + sp.height, platform::Black);
        paintAtlas(sp.imageX, sp.imageY, sp.imageX + sp.width, sp.imageY + sp.height, c);
    }

    platform::Colour px(int x, int y) { return s().backBuffer.pixel(x, y); }

    // The texts written at (x, y).
    const HeadlessServices::HudText* textAt(int x, int y) {
        for (const auto& t : texts)
            if (t.x == x && t.y == y) return &t;
        return nullptr;
    }
    std::string textAtOr(int x, int y) {
        const HeadlessServices::HudText* t = textAt(x, y);
        return t ? t->text : std::string("<none>");
    }
    std::vector<int> contextCommands() {
        std::vector<int> c;
        for (int k = 7; k <= 12; ++k) c.push_back(s().hudButtons[k].command);
        return c;
    }
};
