// Cruisers, shots and explosions on screen: the Moltres-72 laser, selection
// marks, the sprite layers, force-field bars, explosions, minimap dots and the
// selection aggregates.
#pragma once

#include "state/game_state.h"

// Inside the drawn area: the screen enlarged by 100 units on every side
// (strict, unsigned comparisons).
bool inDrawnArea(const GameState& s, int32_t x, int32_t y);

// Cruiser pass step 11: the laser of a firing Moltres-72 to its destination,
// four red lines around one yellow line, whether on screen or not.
void drawLaser(GameState& s, int i);
// Review pass step 5: selectedCount, the bounding box and focusObject.
void gatherSelection(GameState& s, int i);
// Review pass step 6: the object in the drawn area (mark, sprites, mouse
// flags, force-field bar), then its minimap dot wherever it is.
void drawObject(GameState& s, int i);
// Review pass step 7, before the countdown: the explosion frame of a wreck.
void drawExplosion(GameState& s, int i);
