// The information panel of the focused object: a planet's index, sector,
// force field, population and deposit gauges, or a cruiser's kind, callsign,
// fighting values, action and rank.
#include <algorithm>

#include "platform/font.h"
#include "render/game_art.h"
#include "render/hud_parts.h"
#include "render/hud_texts.h"
#include "state/rank.h"
#include "state/services.h"
#include "state/helpers.h"

std::string_view activityName(const GameState& s, const GameObject& o) {
    if (o.guarding == 1) return "Defending";
    if (o.target != 0) {
        const bool known = o.target > 0 && o.target < MaxObjects;
        if (!known || s.obj(o.target).owner != PlayerClan) return "Attacking";
        return "Escorting";
    }
    if (o.thrusting == 1) return "Flying";
    return "Waiting";
}

std::string_view rankText(const GameState& s, const GameObject& o) {
    if (o.kind == kind::Cloyster) return "Suicide";
    int k = rankIndex(o);
    const int last = static_cast<int>(s.rankNames.size()) - 1;
    if (k > last) k = last;
    if (k < 0) k = 0;
    return s.rankNames[static_cast<size_t>(k)];
}

namespace hud {

namespace {

// Atlas column of a cruiser kind's icon (the icon of its build button), 0 for none.
int kindIconColumn(int k) {
    switch (k) {
    case kind::Zerkovan: return 8;
    case kind::Cloyster: return 9;
    case kind::Rhydon: return 10;
    case kind::Moltres: return 11;
    case kind::Gengar: return 25;
    default: return 0;
    }
}

template <size_t N>
std::string_view tableText(const std::array<std::string, N>& table, int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(N)) return {};
    return table[static_cast<size_t>(index)];
}

// One deposit gauge: bottom cap, one segment per unit of n, top cap.
void drawDepositGauge(GameState& s, int x, int32_t value, platform::Colour tint) {
    if (value <= 0) return;
    // Deposits run 0..100; a larger value (from a foreign file) fills the chart, no more.
    const int n = (value > 100 ? 100 : value) * 28 / 100;
    const int H = s.screenHeight;
    drawTinted(s.art->hudSprites[27], s.backBuffer, x, H - 200, tint);
    for (int k = 1; k <= n; ++k) drawTinted(s.art->hudSprites[26], s.backBuffer, x, H - k - 203, tint);
    drawTinted(s.art->hudSprites[25], s.backBuffer, x, H - n - 206, tint);
}

// The panel's right border (its groove) lies at W - 5: a line written at
// W - 136 has 131 pixels to it.
constexpr int PanelTextRoom = 131;

// Writes t at (x, y); a line that would run past the panel's border is drawn
// with as many of its letter gaps one pixel narrower as it needs, spread
// evenly along it, so that it ends inside (a line that fits is drawn as ever).
void fittedText(GameState& s, const platform::FontSpec& font, int x, int y, std::string_view t, int room) {
    const int over = platform::measureTextWidth(font, t) - room;
    const int gaps = static_cast<int>(t.size()) - 1;
    if (over <= 0 || gaps <= 0) {
        text(s, font, x, y, t);
        return;
    }
    const int tighter = std::min(over, gaps);
    int penX = x;
    for (int k = 0; k <= gaps; ++k) {
        const std::string_view c = t.substr(static_cast<size_t>(k), 1);
        platform::drawText(s.backBuffer, penX, y, font, c);
        penX += platform::measureTextWidth(font, c);
        if (k < gaps && (k + 1) * tighter / gaps != k * tighter / gaps) --penX;
    }
    s.backBuffer.font = font;
    s.services->hudTextDrawn(x, y, font, t);
}

void drawPlanetDetails(GameState& s, int index, const GameObject& p) {
    const int W = s.screenWidth, H = s.screenHeight;
    std::string& name = line(s);
    name += "Planet ";
    appendInt(name, index);
    text(s, FD, W - 120, H - 315, name);
    const char letter = sectorLetter(p.x);
    text(s, SymbolFont, W - 136, H - 300, std::string_view(&letter, 1));
    text(s, FD, W - 126, H - 300, constellationName(s, p.y));
    if (p.owner == NeutralOwner)
        text(s, FD, W - 136, H - 270, "Force field: Invincible!");
    else
        ratioLine(s, FD, W - 136, H - 270, "Force field: ", p.forceField, p.maxForceField);
    std::string& people = line(s);
    people += "Population: ";
    appendInt(people, p.people);
    people += " peoples";
    fittedText(s, FD, W - 136, H - 255, people, PanelTextRoom);
    copyFromAtlas(s, platform::CopyMode::Copy, 351, 1066, W - 136, H - 240, W - 35, H - 189);
    drawDepositGauge(s, W - 111, p.fuelRichness, Aqua);
    drawDepositGauge(s, W - 83, p.ironRichness, Lime);
    drawDepositGauge(s, W - 56, p.fertility, Red);
}

void drawCruiserDetails(GameState& s, int index, const GameObject& o) {
    const int W = s.screenWidth, H = s.screenHeight;
    text(s, FD, W - 120, H - 315, tableText(s.kindNames, o.kind));
    std::string& name = line(s);
    callsign(s, index, name);
    text(s, FD, W - 138, H - 300, name);
    ratioLine(s, FD, W - 138, H - 270, "Force field: ", o.forceField, o.maxForceField);
    numberLine(s, FD, W - 138, H - 255, "Attack power: ", o.attack);
    ratioLine(s, FD, W - 138, H - 240, "Speed: ", o.speed, o.maxSpeed);
    std::string& action = line(s);
    action += "Action: ";
    action += activityName(s, o);
    text(s, FD, W - 138, H - 225, action);
    std::string& rank = line(s);
    rank += "Rang: ";
    rank += rankText(s, o);
    text(s, FD, W - 138, H - 210, rank);
}

}  // namespace

void drawInfoPanel(GameState& s) {
    const int W = s.screenWidth, H = s.screenHeight;
    const int f = focusedAlive(s);
    if (f == 0) {
        copyFromAtlas(s, platform::CopyMode::Copy, 464, 855, W - 32, H - 210, W, H - 186);
        return;
    }
    const GameObject& o = s.obj(f);
    copyFromAtlas(s, platform::CopyMode::Copy, 350, 879, W - 146, H - 324, W, H - 186);
    copyFromAtlas(s, platform::CopyMode::Copy, 352, 1017, W - 144, H - 186, W - 138, H - 184);
    copyFromAtlas(s, platform::CopyMode::Copy, 464, 855, W - 32, H - 210, W, H - 186);
    copyFromAtlas(s, platform::CopyMode::Copy, 488, 1017, W - 8, H - 210, W, H - 208);
    if (o.kind == kind::Planet) {
        copyFromAtlas(s, platform::CopyMode::Copy, 215, 845, W - 138, H - 316, W - 122, H - 300);
    } else if (const int c = kindIconColumn(o.kind); c != 0) {
        copyFromAtlas(s, platform::CopyMode::Copy, 16 * c, 862, W - 138, H - 316, W - 122, H - 300);
    }
    std::string& t = line(s);
    t += "Clan: ";
    t += tableText(s.clanNames, o.owner);
    text(s, FD, W - 138, H - 285, t);
    if (o.kind == kind::Planet)
        drawPlanetDetails(s, f, o);
    else
        drawCruiserDetails(s, f, o);
    s.backBuffer.font = WindowFont;
}

}  // namespace hud
