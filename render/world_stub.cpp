// Placeholder world view and blitter until they land.
#include "render/world.h"

void drawStarfield(GameState&) {}
void drawBox(GameState&, int) {}
void drawPlanet(GameState&, int) {}
void draw(const Sprite&, platform::Bitmap&, int, int) {}
void drawTinted(const Sprite&, platform::Bitmap&, int, int, platform::Colour) {}
