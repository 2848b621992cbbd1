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
// Review pass step 5 over a run of objects: how many are selected, the first
// of them (focusObject when no run before has one) and their bounding box;
// then added to the game's selectedCount and box.
struct SelectionGather {
    int32_t count = 0, first = 0;
    int32_t minX = 65535, minY = 65535, maxX = 0, maxY = 0;
};
void gatherSelection(SelectionGather& g, const GameObject& o, int i);
void addSelection(GameState& s, const SelectionGather& g);
// Review pass step 6: the object in the drawn area (mark, sprites, mouse
// flags, force-field bar), then its minimap dot wherever it is.
void drawObject(GameState& s, int i);
// Step 6 in its two halves: the drawing of an object in the drawn area, and
// whether it has a minimap dot (its cell explored) and that dot.
void drawObjectOnScreen(GameState& s, int i);
bool hasMinimapDot(const GameState& s, const GameObject& o);
void drawMinimapDot(GameState& s, const GameObject& o);
// The dot itself, worked out apart from its drawing (which keeps the order).
struct MinimapDot {
    int32_t x = 0, y = 0;
    platform::Colour colour = 0;
};
MinimapDot minimapDotOf(const GameState& s, const GameObject& o);
void drawMinimapDot(GameState& s, const MinimapDot& dot);
// Review pass step 7, before the countdown: the explosion frame of a wreck.
void drawExplosion(GameState& s, int i);
