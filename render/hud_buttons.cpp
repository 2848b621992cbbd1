// The planet navigation buttons and the row of screen buttons: icons, the
// repeated-build mark and the hover highlight that picks hoveredCommand.
#include "render/hud_parts.h"

namespace hud {

namespace {

// Kind of cruiser that a build command builds, 0 for other commands.
int buildKindOf(int command) {
    // repeatBuild holds a kind while a button holds a command, so drawButtons converts through
    // here before comparing the two. The 0 for other commands cannot match, since a repeat of 0 is
    // ruled out first.
    switch (command) {
    case cmd::Zerkovan: return kind::Zerkovan;
    case cmd::Cloyster: return kind::Cloyster;
    case cmd::Builder: return kind::Rhydon;
    case cmd::Moltres: return kind::Moltres;
    case cmd::Gengar: return kind::Gengar;
    default: return 0;
    }
}

// Command 0 marks the entry as empty, and the loop in drawButtons then skips it.
void setNavigation(GameState& s, int entry, int command, const char* hint) {
    HudButton& b = s.hudButtons[static_cast<size_t>(entry)];
    b.command = command;
    if (command != 0)
        b.hint = hint;
    else
        b.hint.clear();
}

}  // namespace

void drawButtons(GameState& s) {
    const int planet = focusedPlanet(s);
    const bool nav = planet != 0;
    // Set anew on every call, so these four entries empty as soon as the focus is no longer a
    // living planet. The planet's owner plays no part.
    setNavigation(s, 13, nav ? cmd::PreviousPlanet : 0, "Previous our planet");
    setNavigation(s, 14, nav ? cmd::NextPlanet : 0, "Next our planet");
    setNavigation(s, 15, nav ? cmd::PrevPlanetAll : 0, "Previous planet");
    setNavigation(s, 16, nav ? cmd::NextPlanetAll : 0, "Next planet");
    const int repeat = nav ? s.obj(planet).repeatBuild : 0;
    for (int k = 0; k < static_cast<int>(s.hudButtons.size()); ++k) {
        const HudButton& b = s.hudButtons[static_cast<size_t>(k)];
        const int c = b.command;
        if (c == 0) continue;
        // Icons lie side by side in the atlas, 16 pixels per command number: command 3 is read
        // from x = 48.
        copyFromAtlas(s, platform::CopyMode::Copy, 16 * c, 862, b.x, b.y, b.x + 16, b.y + 16);
        if (repeat != 0 && buildKindOf(c) == repeat)
            copyFromAtlas(s, platform::CopyMode::And, 0, 274, b.x, b.y, b.x + 16, b.y + 16);
        // Both edges count: a button at x = 100 takes mouseX 100 to 116. Where two buttons share
        // an edge, the later entry sets the hint.
        if (b.x <= s.mouseX && s.mouseX <= b.x + 16 && b.y <= s.mouseY && s.mouseY <= b.y + 16) {
            copyFromAtlas(s, platform::CopyMode::And, 0, 862, b.x, b.y, b.x + 16, b.y + 16);
            s.statusText = b.hint;
            // This is the entry's index in hudButtons, not its command number.
            s.hoveredCommand = k;
        }
    }
}

}  // namespace hud
