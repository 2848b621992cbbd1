// Placeholder HUD until it lands.
#include "render/hud.h"

void fillContextButtons(GameState&) {}
void drawHud(GameState&) {}
