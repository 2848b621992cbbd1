// The player's resource lines, the date line and the sector under the view
// (Greek letter of the column, constellation of the row).
#include "render/hud_parts.h"
#include "render/hud_texts.h"
#include "state/helpers.h"

void appendDateLine(const GameState& s, std::string& out) {
    if (s.month >= 0 && s.month < static_cast<int32_t>(s.monthNames.size()))
        out += s.monthNames[static_cast<size_t>(s.month)];
    out += ", ";
    appendInt(out, s.day);
    out += ", ";
    appendInt(out, s.year);
    out += ". ";
    appendInt(out, s.hour);
    out += ':';
    appendInt(out, s.minute);
}

// Column or row band of a world coordinate, kept to the tables' 16 entries
// so a point off the field never reads outside them.
static int band(int32_t v) {
    const int32_t b = v / 4096;
    return b < 0 ? 0 : (b > 15 ? 15 : static_cast<int>(b));
}

char sectorLetter(int32_t x) { return static_cast<char>(97 + band(x)); }

const std::string& constellationName(const GameState& s, int32_t y) {
    return s.constellationNames[static_cast<size_t>(band(y))];
}

namespace hud {

void drawResourceLines(GameState& s) {
    const int x = s.resourceLinesX;
    numberLine(s, WindowFont, x, 5, "FUEL: ", s.clanFuel[PlayerClan], ";", Ground::World);
    numberLine(s, WindowFont, x, 20, "IRON: ", s.clanIron[PlayerClan], ";", Ground::World);
    numberLine(s, WindowFont, x, 35, "CRUISERS: ", s.clanCruisers[PlayerClan], "/800;", Ground::World);
    numberLine(s, WindowFont, x, 50, "PLANETS: ", s.clanPlanets[PlayerClan], "/80;", Ground::World);
    numberLine(s, WindowFont, x, 65, "SCORE: ", s.score, {}, Ground::World);
}

void drawDateAndSector(GameState& s) {
    std::string& t = line(s);
    appendDateLine(s, t);
    text(s, FD, 5, 5, t, Ground::World);
    // The sector of the point 100 units left of and above the view's centre.
    const char letter = sectorLetter(wrapAdd(wrapSub(s.cameraX, 100), s.screenWidth / 2));
    text(s, SymbolFont, 5, 17, std::string_view(&letter, 1), Ground::World);
    text(s, FD, 14, 17, constellationName(s, wrapAdd(wrapSub(s.cameraY, 100), s.screenHeight / 2)), Ground::World);
}

}  // namespace hud
