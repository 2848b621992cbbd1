// The steps of the heads-up display, each in a file of its own and called in
// order by drawHud, with the fonts, tints and atlas copy they share.
#pragma once

#include <string>

#include "state/game_state.h"

namespace hud {

// The window's font, the panel font FD and FD with its face changed to Symbol.
inline constexpr platform::FontSpec WindowFont{platform::FontFace::CourierNew, 13, platform::White};
inline constexpr platform::FontSpec FD{platform::FontFace::MsSansSerif, 11, platform::rgb(255, 255, 0)};
inline constexpr platform::FontSpec SymbolFont{platform::FontFace::Symbol, 11, platform::rgb(255, 255, 0)};

inline constexpr platform::Colour Dim = platform::rgb(0, 75, 75);
inline constexpr platform::Colour Lime = platform::rgb(0, 255, 0);
inline constexpr platform::Colour Blue = platform::rgb(0, 125, 255);
inline constexpr platform::Colour Aqua = platform::rgb(0, 255, 255);
inline constexpr platform::Colour Red = platform::rgb(255, 0, 0);

// The game's cleared scratch for one line of text, so that formatting the
// HUD's numbers every tick allocates nothing once warm. Valid until the next call.
std::string& line(GameState& s);

// The focused object's index when it is alive, else 0.
int focusedAlive(const GameState& s);
// The focused object's index when it is an alive planet, else 0.
int focusedPlanet(const GameState& s);

// Copies the atlas rectangle with top-left (sx, sy) onto (x1, y1)-(x2, y2) of
// the back buffer, right and bottom excluded, in the given copy mode.
void copyFromAtlas(GameState& s, platform::CopyMode mode, int sx, int sy, int x1, int y1, int x2, int y2);

// What lies under a text: a panel's own picture, or the world view, where a
// bright planet would swallow the letters without a one-pixel dark shadow.
enum class Ground { Panel, World };

// Writes text in a font at (x, y) of the back buffer, on a transparent background.
void text(GameState& s, const platform::FontSpec& font, int x, int y, std::string_view t,
          Ground ground = Ground::Panel);
// Writes label, the number and suffix ("FUEL: " 8000 ";").
void numberLine(GameState& s, const platform::FontSpec& font, int x, int y, std::string_view label, int32_t value,
                std::string_view suffix = {}, Ground ground = Ground::Panel);
// Writes label, then "a/b" ("Force field: " 400 "/" 500).
void ratioLine(GameState& s, const platform::FontSpec& font, int x, int y, std::string_view label, int32_t a,
               int32_t b);

void drawAlerts(GameState& s);              // 2. alert icons; brush clear from here on
void composeStatusText(GameState& s);       // 3. "Detected next objects: " ...
void drawResourceLines(GameState& s);       // 4. fuel, iron, cruisers, planets, score
void drawDateAndSector(GameState& s);       // 5. date, Greek letter, constellation
void drawSelectionRectangle(GameState& s);  // 6. while dragging
void drawMinimapMarker(GameState& s);       // 7. four strokes on the minimap
void drawCornerFrame(GameState& s);         // 8. the frame around the minimap
void drawInfoPanel(GameState& s);           // 9. the focused object's details
void drawButtons(GameState& s);             // 10. navigation buttons and the button row
void drawPlanetPanel(GameState& s);         // 11. the planet's buildings
void drawBuildGauge(GameState& s);          // 12. progress of the cruiser being built
void drawStatusLine(GameState& s);          // 13.
void drawMessageLine(GameState& s);         // 14. the fading event message
void drawMinimapCopy(GameState& s);         // 15. the minimap inside the corner frame

}  // namespace hud
