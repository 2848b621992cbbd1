// The alert icons (the no-fuel icon blinks on even ticks) and the status
// line's list of what lies under the mouse.
#include "render/hud_parts.h"

#include "render/game_art.h"

namespace hud {

void drawAlerts(GameState& s) {
    if (s.clanFuel[PlayerClan] <= 0 && s.tickCounter % 2 == 0) s.alertNoFuel = 1;
    const int cx = s.screenWidth / 2, y = s.screenHeight - 40;
    if (s.alertNoFuel) draw(s.art->alertSprites[0], s.backBuffer, cx - 29, y);
    if (s.alertPlanetAttacked) draw(s.art->alertSprites[1], s.backBuffer, cx - 9, y);
    if (s.alertLoss) draw(s.art->alertSprites[2], s.backBuffer, cx + 11, y);
    s.backBuffer.brushStyle = platform::BrushStyle::Clear;
}

void composeStatusText(GameState& s) {
    if (!s.statusText.empty()) return;
    std::string& items = line(s);
    if (s.seenBox) items += " Box;";
    if (s.seenZerkovan) items += " ZErkovan-51 Cruiser;";
    if (s.seenCloyster) items += " Cloyster-13 Cruiser;";
    if (s.seenRhydon) items += " Rhydon-48 Cruiser;";
    if (s.seenMoltres) items += " Moltres-72 Cruiser;";
    if (s.seenGengar) items += " Gengar-01 Cruiser;";
    if (s.seenPlanet) items += " Planet;";
    if (items.empty()) return;
    s.statusText = "Detected next objects: ";
    s.statusText += items;
}

}  // namespace hud
