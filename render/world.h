// World view: starfield, surprise boxes and planets with their gun beams.
#pragma once

#include "state/game_state.h"

// Phase 8: the two parallax star layers.
void drawStarfield(GameState& s);
// Phase 11, box k: drawn when near the view (the tick driver does the rest).
void drawBox(GameState& s, int k);
// Phase 15, planet i after its economy step: sprite, mouse test, gun beam.
void drawPlanet(GameState& s, int i);
