// tmrMainTimer: one tick, its 24 phases in order, and the phases that only
// prepare the tick (hint, mouse, calendar, resets, camera, grids, boxes).
#include "sim/tick.h"

#include "render/clan_marks.h"
#include "render/fog.h"
#include "render/hud.h"
#include "render/world.h"
#include "sim/end_of_game.h"
#include "sim/passes.h"
#include "sim/sector_index.h"
#include "state/helpers.h"

#include <cstdlib>

namespace {

void resetTickFlags(GameState& s) {
    s.alertNoFuel = 0;
    s.attackSeenThisTick = 0;
    s.alertLoss = 0;
    s.seenBox = s.seenZerkovan = s.seenRhydon = s.seenPlanet = 0;
    s.seenCloyster = s.seenMoltres = s.seenGengar = 0;
    s.hoveredCommand = -1;
    for (int k = 7; k <= 12; ++k) s.hudButtons[k].command = 0;
    if (s.followedObject < 0 || s.followedObject >= MaxObjects) s.followedObject = 0;
    const GameObject& f = s.obj(s.followedObject);
    if (f.alive == 0 || f.kind == kind::Wreck) s.followedObject = 0;
    s.selMinX = 65535;
    s.selMinY = 65535;
    s.selMaxX = 0;
    s.selMaxY = 0;
    s.focusObject = 0;
}

void clearBitmaps(GameState& s) {
    s.backBuffer.brushColour = platform::Black;
    s.backBuffer.brushStyle = platform::BrushStyle::Solid;
    s.backBuffer.font = platform::FontSpec{platform::FontFace::CourierNew, 13, platform::White};
    s.backBuffer.penColour = platform::White;
    s.backBuffer.copyMode = platform::CopyMode::Copy;
    s.minimapBitmap.brushColour = platform::Black;
    s.minimapBitmap.brushStyle = platform::BrushStyle::Solid;
    s.backBuffer.fillRect(0, 0, s.screenWidth, s.screenHeight);
    s.minimapBitmap.fillRect(0, 0, 128, 128);
}


void boxBookkeeping(GameState& s) {
    for (int k = 0; k < 100; ++k) {
        const int32_t bx = s.boxes[k].x, by = s.boxes[k].y;
        drawBox(s, k);
        if (distance(bx, s.mouseWorldX) < 14 && distance(by, s.mouseWorldY) < 14) s.seenBox = 1;
        s.boxSectors[sectorIndexOf(bx - 200)][sectorIndexOf(by - 200)] = 1;
        s.boxSectors[sectorIndexOf(bx + 200)][sectorIndexOf(by - 200)] = 1;
        s.boxSectors[sectorIndexOf(bx - 200)][sectorIndexOf(by + 200)] = 1;
        s.boxSectors[sectorIndexOf(bx + 200)][sectorIndexOf(by + 200)] = 1;
    }
}

}  // namespace

void advanceCalendar(GameState& s) {
    s.minute += 1;
    if (s.minute >= 60) {
        s.hour += 1;
        s.minute = 0;
        if (s.hour >= 24) {
            s.day += 1;
            s.hour = 0;
            if (s.day > 30) {
                s.month += 1;
                s.day = 1;
                if (s.month > 12) {
                    s.year = wrapAdd(s.year, 1);  // a loaded year may sit at the top of the range
                    s.month = 1;
                }
            }
        }
    }
}

void moveCamera(GameState& s) {
    if (s.followedObject > 0) {
        const GameObject& f = s.obj(s.followedObject);
        s.cameraX = wrapSub(f.x, s.screenWidth / 2);
        s.cameraY = wrapSub(f.y, s.screenHeight / 2);
    }
    // The camera may come from anywhere (minimap, bookmarks): the moves wrap
    // and the limits below bring it back.
    bool scrolled = false;
    // The last position at an edge scrolls only while the pointer is in the window.
    const int32_t edgeX = s.pointerAway ? -1 : s.mouseX, edgeY = s.pointerAway ? -1 : s.mouseY;
    if (edgeX == 0 || s.keyScroll == 1) {
        s.cameraX = wrapSub(s.cameraX, 20);
        s.cursorSlot = 1;
        scrolled = true;
    }
    if (edgeY == 0 || s.keyScroll == 2) {
        s.cameraY = wrapSub(s.cameraY, 20);
        s.cursorSlot = 2;
        scrolled = true;
    }
    if (edgeX == s.screenWidth - 1 || s.keyScroll == 3) {
        s.cameraX = wrapAdd(s.cameraX, 20);
        s.cursorSlot = 3;
        scrolled = true;
    }
    if (edgeY == s.screenHeight - 1 || s.keyScroll == 4) {
        s.cameraY = wrapAdd(s.cameraY, 20);
        s.cursorSlot = 4;
        scrolled = true;
    }
    if (!scrolled) s.cursorSlot = s.dragging ? 5 : 6;
    // Upper limits test and set the same value as the objects' limits.
    if (s.cameraX < 1000) s.cameraX = 1000;
    if (s.cameraY < 1000) s.cameraY = 1000;
    if (s.cameraX > 64530 - s.screenWidth) s.cameraX = 64530 - s.screenWidth;
    if (s.cameraY > 64530 - s.screenHeight) s.cameraY = 64530 - s.screenHeight;
}

void tmrMainTimer(GameState& s, SectorIndex& index) {
    // 1. The status line starts as the hint of the control under the pointer.
    s.statusText = s.applicationHint;
    // 2. The world point under the mouse, with last tick's camera.
    // (The minimap and the bookmarks may have left the camera anywhere.)
    s.mouseWorldX = wrapAdd(s.cameraX, s.mouseX);
    s.mouseWorldY = wrapAdd(s.cameraY, s.mouseY);
    // 3. One game minute.
    advanceCalendar(s);
    // 4. Per-tick resets. The clans' attacker record is not cleared here: it is
    // carried from one tick's planet pass into the next tick's upkeep pass,
    // which clears it after reading (sim/upkeep).
    resetTickFlags(s);
    // 5. Tick counter and sound requests.
    s.tickCounter += 1;
    if (s.tickCounter > 2400) s.tickCounter = 1;
    s.shotRequest = false;
    s.destructionRequest = false;
    // 6. Clear the frame and the minimap.
    clearBitmaps(s);
    // 7. Camera.
    moveCamera(s);
    // 8. Starfield.
    drawStarfield(s);
    // 9. Sector grids.
    for (auto& col : s.boxSectors) col.fill(0);
    for (auto& col : s.sectorOwner) col.fill(0);
    // 10. The drawn area: the screen enlarged by 100 units on every side.
    s.viewRight = s.cameraX + s.screenWidth + 100;
    s.viewBottom = s.cameraY + s.screenHeight + 100;
    // 11. Surprise boxes.
    boxBookkeeping(s);
    // 12. No object index above 9000 is ever used.
    if (s.highestObject > HighestObjectCap) s.highestObject = HighestObjectCap;
    // 13. Upkeep pass; it read the attacker record of the last planet pass,
    // which is now cleared for this tick's planet pass to fill.
    UpkeepPass(s);
    s.attackerRecord.fill(0);
    // 14.
    for (int c = 1; c <= 8; ++c) s.clanPlanets[c] = 0;
    // 15. Planet pass.
    PlanetPass(s, index);
    // 16. Counters recounted by the cruiser pass.
    for (int c = 1; c <= 8; ++c) {
        s.clanFuelReserve[c] = 0;
        s.clanCruisers[c] = 0;
    }
    // 17, 18. Cruiser and review passes.
    CruiserPass(s);
    s.countNonPlanets = s.countPlanets = 0;
    s.countPlayerNonPlanets = s.countPlayerPlanets = 0;
    ReviewPass(s, index);
    // 19. Caps on fuel and iron.
    applyClanCaps(s);
    // 20. Selection centre, wanted music, context buttons, fog, fuel charge, HUD.
    computeSelectionCentre(s);
    chooseWantedMusic(s);
    fillContextButtons(s);
    if (s.modern.clanMarks) drawClanMarks(s);
    drawFog(s);
    chargeFlightFuel(s);
    drawHud(s);
    // 21. The copy to the window is the platform's: it shows backBuffer after
    // every tick. 22..24.
    playTickSounds(s);
    checkEndOfGame(s);
    switchMusic(s);
}
