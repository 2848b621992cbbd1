// The planet panel: the rotating planet, its buildings (with dim placeholders
// on the player's planets) and the building under the mouse, which sets the
// status line and hoveredCommand.
#include "render/hud_parts.h"
#include "render/game_art.h"
#include "state/helpers.h"

namespace hud {

namespace {

// Indexed by the planet's present factoryLevel, so each entry describes the factory to be built
// next: level 0 reads the first text and level 2 the third. The order must stay in step with the
// commands counted up from cmd::Factory1.
constexpr const char* factoryTexts[3] = {
    "First factory increases speed of execution by 2 times (2000 fuel, 20+50 peoples)",
    "Second factory increases speed of execution by 3 times (4500 fuel, 20+50 peoples)",
    "Third factory increases speed of execution by 5 times (7000 fuel, 20+50 peoples)",
};

constexpr const char* mineTexts[5] = {
    "Mine, level 1, Increases mining of fuel by 1,5 times (2000 fuel, 10+50 peoples)",
    "Mine, level 2, Increases mining of fuel by 2 times (5000 fuel, 10+50 peoples)",
    "Mine, level 3, Increases mining of fuel by 3 times (12000 fuel, 10+50 peoples)",
    "Mine, level 4, Increases mining of fuel by 5 times (20000 fuel, 10+50 peoples)",
    "Mine, level 5, Increases mining of fuel by 10 times (50000 fuel, 10+50 peoples)",
};

// A level kept to 0..top, so that a level from a foreign file never indexes
// outside the tables.
int levelIndex(int32_t level, int top) { return level < 0 ? 0 : (level > top ? top : static_cast<int>(level)); }

// Pictures are centred on offsets from X, the panel's left edge, and hoverBuilding repeats the
// same centres, so a moved picture must be moved there too. Each placeholder is drawn before its
// building, which then covers it.
void drawBuildings(GameState& s, const GameObject& p, bool own) {
    const int X = s.screenWidth - 130;
    platform::Bitmap& b = s.backBuffer;
    const auto& h = s.art->hudSprites;
    // A placeholder, tinted dim, only on the player's own planets.
    auto dim = [&](int sprite, int cx, int cy) {
        if (own) drawTinted(h[static_cast<size_t>(sprite)], b, cx, cy, Dim);
    };
    dim(15, X + 90, 75);
    if (p.hasGun) draw(h[15], b, X + 90, 75);
    dim(4, X + 25, 78);
    if (p.hasZerkovanPlant) draw(h[4], b, X + 25, 78);
    // The Cloyster and Rhydon placeholders wait for the Zerkovan plant, the same condition under
    // which hoverBuilding offers them. The Moltres plant has no placeholder, since it is drawn at
    // the Zerkovan plant's own centre.
    if (p.hasZerkovanPlant) dim(18, X + 5, 91);
    if (p.hasZerkovanPlant) dim(5, X + 25, 40);
    if (p.hasMoltresPlant) draw(h[17], b, X + 25, 78);
    if (p.hasCloysterPlant) draw(h[18], b, X + 5, 91);
    if (p.hasRhydonPlant) draw(h[5], b, X + 25, 40);
    dim(6, X + 50, 88);
    if (p.factoryLevel > 0) draw(h[6], b, X + 50, 88);
    dim(16, X + 35, 98);
    if (p.hasLab) draw(h[16], b, X + 35, 98);
    dim(7, X + 97, 115);
    dim(9, X + 97, 98);
    if (p.mineLevel > 0) {
        draw(h[7], b, X + 97, 115);
        // The sparkle has the size and mask of the mine picture, so it replaces that picture for
        // this one drawing.
        if (random(s, 20) == 1) draw(h[8], b, X + 97, 115);
        // Digits 1 to 5 are sprites 9 to 13: level 3 gives 8 + 3 = 11, and a level of 7 is held at
        // 13.
        draw(h[static_cast<size_t>(8 + levelIndex(p.mineLevel, 5))], b, X + 97, 98);
    }
    dim(14, X + 88, 42);
    if (p.hasShield) draw(h[14], b, X + 88, 42);
    if (p.hasShield) dim(14, X + 73, 27);
    if (p.hasSuperShield) draw(h[14], b, X + 73, 27);
}

// Runs after drawBuildings, so the tinted picture covers the placeholder or building already
// there.
void hover(GameState& s, int sprite, int cx, int cy, platform::Colour tint, const char* hint, int command) {
    drawTinted(s.art->hudSprites[static_cast<size_t>(sprite)], s.backBuffer, cx, cy, tint);
    s.statusText = hint;
    s.hoveredCommand = command;
}

// The first building whose area holds the mouse (bounds strict) and that can
// still be built is highlighted.
void hoverBuilding(GameState& s, const GameObject& p) {
    const int X = s.screenWidth - 130;
    const int mx = s.mouseX, my = s.mouseY;
    // With strict bounds, in(X + 73, X + 103, ...) accepts X + 74 to X + 102. The areas below
    // overlap, so the order of the tests decides which building wins, and a finished one lets the
    // mouse through to the next.
    auto in = [&](int x1, int x2, int y1, int y2) { return x1 < mx && mx < x2 && y1 < my && my < y2; };
    if (in(X + 73, X + 103, 19, 55) && !p.hasShield) {
        hover(s, 14, X + 88, 42, Lime, "Shields defend peoples, when planet under attack (2400 fuel)", cmd::Shield);
    } else if (in(X + 58, X + 88, 4, 40) && p.hasShield && !p.hasSuperShield) {
        hover(s, 14, X + 73, 27, Lime, "Super Shields takes half of damage (5000 fuel)", cmd::SuperShields);
    } else if (in(X + 21, X + 49, 74, 122) && !p.hasLab) {
        hover(s, 16, X + 35, 98, Blue,
              "Laboratory increases power of cruisers (5500 fuel, 2000 iron, 100+50 peoples)", cmd::Lab);
    } else if (in(X + 28, X + 72, 52, 122) && p.factoryLevel < 3) {
        // The test above already excludes levels over 2, so the clamp matters only for negative
        // ones.
        const int level = levelIndex(p.factoryLevel, 2);
        hover(s, 6, X + 50, 88, Lime, factoryTexts[level], cmd::Factory1 + level);
    } else if (in(X + 10, X + 40, 48, 108) && !p.hasZerkovanPlant) {
        hover(s, 4, X + 25, 78, Lime, "ZErkovan plant allows to build ZErkovan-51 (5000 fuel, 50+50 peoples)",
              cmd::ZerkovanPlant);
    } else if (in(X + 10, X + 40, 48, 108) && p.hasZerkovanPlant && !p.hasMoltresPlant) {
        hover(s, 17, X + 25, 78, Lime,
              "Moltres plant allows to build Moltres-72 (10000 fuel, 2000 iron, 50+50 peoples)", cmd::MoltresPlant);
    } else if (in(X + 1, X + 10, 78, 104) && p.hasZerkovanPlant && !p.hasCloysterPlant) {
        hover(s, 18, X + 5, 91, Lime, "Cloyster plant allows to build Cloyster-13 (5000 fuel, 50+50 peoples)",
              cmd::CloysterPlant);
    } else if (in(X + 10, X + 40, 25, 108) && p.hasZerkovanPlant && !p.hasRhydonPlant) {
        hover(s, 5, X + 25, 40, Lime, "Rhydon plant allows to build Rhydon-48 (20000 fuel, 50+50 peoples)",
              cmd::RhydonPlant);
    } else if (in(X + 80, X + 114, 88, 119) && p.mineLevel < 5) {
        // The mine takes two pictures, the mine itself and the digit of the next level. At
        // mineLevel 2 that is sprite 11, the digit 3, with the third text and cmd::Mine1 + 2.
        const int level = levelIndex(p.mineLevel, 4);
        drawTinted(s.art->hudSprites[7], s.backBuffer, X + 97, 115, Lime);
        hover(s, 9 + level, X + 97, 98, Lime, mineTexts[level], cmd::Mine1 + level);
    } else if (in(X + 75, X + 105, 53, 97) && !p.hasGun) {
        hover(s, 15, X + 90, 75, Lime, "Gun attacks enemies (2000 fuel, 5+50 peoples)", cmd::Gun);
    }
}

}  // namespace

// Draws back to front: outline, planet, buildings, then the highlight. Index 0 means that no
// living planet is focused, and the panel is left out.
void drawPlanetPanel(GameState& s) {
    const int f = focusedPlanet(s);
    if (f == 0) return;
    const GameObject& p = s.obj(f);
    const int X = s.screenWidth - 130;
    platform::Bitmap& b = s.backBuffer;
    b.penColour = platform::White;
    b.penStyle = platform::PenStyle::Solid;
    b.rectangle(X - 1, 8, X + 121, 124);
    // Each frame lasts 50 ticks of a 150-tick cycle: tick 249 gives phase 99, hence sprite 2.
    const int phase = s.tickCounter % 150;
    draw(s.art->hudSprites[phase < 50 ? 1 : (phase < 100 ? 2 : 3)], b, X + 60, 66);
    const bool own = p.owner == PlayerClan;
    drawBuildings(s, p, own);
    // Only the player's planets react to the mouse. The costs appear in the hints alone; nothing
    // here compares them with the player's fuel or iron.
    if (own) hoverBuilding(s, p);
}

}  // namespace hud
