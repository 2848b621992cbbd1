// Global commands: New, Pause, Quit, Home and the four planet navigation
// commands, shared by the keyboard and the screen buttons.
#include "input/global_commands.h"

#include "state/helpers.h"

namespace {

constexpr int PauseButton = 4;  // hudButtons index of the pause button

bool isOwnPlanet(const GameState& s, int i) {
    const GameObject& o = s.obj(i);
    return o.kind == kind::Planet && o.owner == PlayerClan;
}


// The planet navigation's common end: the planet a quarter down the view,
// and the only one selected, so it becomes the next tick's focus.
void showPlanet(GameState& s, int t) {
    const GameObject& p = s.obj(t);
    s.cameraX = wrapSub(p.x, s.screenWidth / 2);
    s.cameraY = wrapSub(p.y, s.screenHeight / 4);
    for (int i = 1; i <= lastIndex(s); ++i) s.obj(i).selected = 0;
    s.obj(t).selected = 1;
}

// The planet in the panel, or 0 when the focus is not a planet.
int focusPlanet(const GameState& s) {
    const int c = s.focusObject;
    return c >= 1 && c <= PlanetCount ? c : 0;
}

}  // namespace

void New(GameState& s) {
    s.tmrMainEnabled = false;
    s.tmrStartEnabled = true;
}

void Pause(GameState& s) {
    // While a new galaxy is still to be set up there is no game to run yet.
    if (s.tmrStartEnabled) return;
    s.tmrMainEnabled = !s.tmrMainEnabled;
    s.hoveredCommand = PauseButton;
}

void Quit(GameState& s) { s.terminate = true; }

void Home(GameState& s) {
    s.cameraX = s.bookmarkX[1];
    s.cameraY = s.bookmarkY[1];
}

void NextPlanet(GameState& s) {
    s.hoveredCommand = -1;
    const int c = focusPlanet(s);
    if (c == 0) return;
    int t = 0;
    for (int i = c + 1; i <= lastIndex(s) && t == 0; ++i)
        if (isOwnPlanet(s, i)) t = i;
    for (int i = 1; i < c && t == 0; ++i)
        if (isOwnPlanet(s, i)) t = i;
    showPlanet(s, t != 0 ? t : c);
}

void PreviousPlanet(GameState& s) {
    s.hoveredCommand = -1;
    const int c = focusPlanet(s);
    if (c == 0) return;
    int t = 0;
    for (int i = c - 1; i >= 1 && t == 0; --i)
        if (isOwnPlanet(s, i)) t = i;
    for (int i = lastIndex(s); i > c && t == 0; --i)
        if (isOwnPlanet(s, i)) t = i;
    showPlanet(s, t != 0 ? t : c);
}

void NextPlanetAll(GameState& s) {
    s.hoveredCommand = -1;
    const int c = focusPlanet(s);
    if (c == 0) return;
    showPlanet(s, c == PlanetCount ? 1 : c + 1);
}

void PrevPlanetAll(GameState& s) {
    s.hoveredCommand = -1;
    const int c = focusPlanet(s);
    if (c == 0) return;
    showPlanet(s, c == 1 ? PlanetCount : c - 1);
}
