// Placeholder drawing until the renderer lands.
#include "render/fog.h"
#include "render/hud.h"
#include "render/world.h"

// Every function here has an empty body, so a call draws nothing and leaves the game state, the
// bitmap and its copy mode unchanged.
void drawStarfield(GameState&) {}
void drawBox(GameState&, int) {}
void drawPlanet(GameState&, int) {}
void computeSelectionCentre(GameState&) {}
void drawFog(GameState&) {}
void fillContextButtons(GameState&) {}
void drawHud(GameState&) {}
void draw(const Sprite&, platform::Bitmap&, int, int) {}
void drawTinted(const Sprite&, platform::Bitmap&, int, int, platform::Colour) {}
