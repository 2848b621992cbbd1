// drawHud: the heads-up display's steps in their order within phase 20, and
// the small helpers the step files share.
#include "render/hud.h"

#include "render/game_art.h"
#include "render/hud_parts.h"
#include "state/services.h"
#include "state/helpers.h"

namespace hud {

// All callers share this one string, so a second call empties the text the first was given; finish
// drawing one line before starting the next.
std::string& line(GameState& s) {
    s.hudLine.clear();
    return s.hudLine;
}

// Returns 0 for no usable focus, and checks the range before s.obj so that a stale or foreign
// index is never looked up.
int focusedAlive(const GameState& s) {
    const int f = s.focusObject;
    if (f <= 0 || f >= MaxObjects) return 0;
    return s.obj(f).alive ? f : 0;
}

int focusedPlanet(const GameState& s) {
    const int f = focusedAlive(s);
    return (f != 0 && s.obj(f).kind == kind::Planet) ? f : 0;
}

// The far corner only sets the size, so nothing is scaled: W - 19 to W - 9 copies 10 columns.
void copyFromAtlas(GameState& s, platform::CopyMode mode, int sx, int sy, int x1, int y1, int x2, int y2) {
    s.backBuffer.copyMode = mode;
    s.backBuffer.copyRect(x1, y1, s.art->atlas, sx, sy, x2 - x1, y2 - y1);
}

// The shadow goes first so that the letters cover it, and only the real text is reported to the
// services.
void text(GameState& s, const platform::FontSpec& font, int x, int y, std::string_view t, Ground ground) {
    if (ground == Ground::World) {
        platform::FontSpec shadow = font;
        shadow.colour = platform::Black;
        s.backBuffer.font = shadow;
        s.backBuffer.textOut(x + 1, y + 1, t);
    }
    s.backBuffer.font = font;
    s.backBuffer.textOut(x, y, t);
    s.services->hudTextDrawn(x, y, font, t);
}

void numberLine(GameState& s, const platform::FontSpec& font, int x, int y, std::string_view label, int32_t value,
                std::string_view suffix, Ground ground) {
    // This clears hudLine, so label and suffix must not be views into it.
    std::string& t = line(s);
    t += label;
    appendInt(t, value);
    t += suffix;
    text(s, font, x, y, t, ground);
}

void ratioLine(GameState& s, const platform::FontSpec& font, int x, int y, std::string_view label, int32_t a,
               int32_t b) {
    std::string& t = line(s);
    t += label;
    appendInt(t, a);
    t += '/';
    appendInt(t, b);
    text(s, font, x, y, t);
}

}  // namespace hud

// Order matters: statusText is composed before drawStatusLine shows it, and the build gauge is
// copied over the corner frame.
void drawHud(GameState& s) {
    hud::drawAlerts(s);
    hud::composeStatusText(s);
    hud::drawResourceLines(s);
    hud::drawDateAndSector(s);
    hud::drawSelectionRectangle(s);
    hud::drawMinimapMarker(s);
    hud::drawCornerFrame(s);
    hud::drawInfoPanel(s);
    hud::drawButtons(s);
    hud::drawPlanetPanel(s);
    hud::drawBuildGauge(s);
    hud::drawStatusLine(s);
    hud::drawMessageLine(s);
    hud::drawMinimapCopy(s);
}
