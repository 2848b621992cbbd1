// Clan marks (modern.clanMarks): a small bar in the clan's colour under every
// ship and planet of a clan, so that friend and foe are told apart at a
// glance. The colours stay distinct for colour-blind players.
#pragma once

#include "platform/canvas.h"
#include "state/game_state.h"

// The mark's colour of clan 1..8 (Okabe and Ito's eight; their black is white
// here, on a black sky).
platform::Colour clanMarkColour(int clan);
// The marks of every clan's ship and planet in the drawn area; drawn over the
// world, before the fog.
void drawClanMarks(GameState& s);
