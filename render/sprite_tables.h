// The sprite tables, built once per art over its atlas and explosion sheet.
#pragma once

#include "render/game_art.h"

void buildSpriteTables(Art& s);
