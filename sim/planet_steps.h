// The steps of the planet pass, each for planet i, in the order PlanetPass
// runs them; they live in the planet_*.cpp and computer_building.cpp files.
#pragma once

#include "sim/sector_index.h"
#include "state/game_state.h"

// Steps 2 to 5: the gun keeps or finds its target and fires at it.
void planetGun(GameState& s, int i, const SectorIndex& index);
// Step 8: population growth every 300 ticks.
void planetGrowth(GameState& s, int i);
// Step 9: fuel and iron income every 40 ticks.
void planetIncome(GameState& s, int i);
// Step 10: a computer clan's building program (tick 9 of every 10, nothing under construction).
void computerBuildingProgram(GameState& s, int i);
// Step 11: start of construction, the five kinds tested in order.
void startConstruction(GameState& s, int i);
// Step 12: construction progress, and the finished cruiser (which the index
// takes in, so that the later guns of the pass see it).
void planetConstruction(GameState& s, int i, SectorIndex& index);
// Step 14: a freed planet comes back neutral and empty.
void revivePlanet(GameState& s, int i);
