// The global commands that keys and screen buttons share: new game, pause,
// quit, home, and stepping through the planets.
#pragma once

#include "state/game_state.h"

// Stops the tick and starts the start timer, which sets up a new galaxy.
void New(GameState& s);
// Toggles the tick; the next click anywhere runs Pause again.
void Pause(GameState& s);
// Ends the program at once.
void Quit(GameState& s);
// Camera to the home position (bookmark 1).
void Home(GameState& s);
// Planet navigation from the planet in focus.
void NextPlanet(GameState& s);
void PreviousPlanet(GameState& s);
void NextPlanetAll(GameState& s);
void PrevPlanetAll(GameState& s);
