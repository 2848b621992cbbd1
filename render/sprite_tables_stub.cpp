// Placeholder until the sprite tables land.
#include "render/sprite_tables.h"

void buildSpriteTables(GameState&) {}
