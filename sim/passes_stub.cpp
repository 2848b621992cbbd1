// Placeholder passes until the simulation lands.
#include "sim/passes.h"
#include "sim/end_of_game.h"

// Satisfies the linker with empty bodies that leave the game state untouched; linking it together
// with cruiser_pass.cpp or end_of_game.cpp would define the same functions twice.
void UpkeepPass(GameState&) {}
void PlanetPass(GameState&) {}
void CruiserPass(GameState&) {}
void ReviewPass(GameState&) {}
void applyClanCaps(GameState&) {}
void chargeFlightFuel(GameState&) {}
void chooseWantedMusic(GameState&) {}
void playTickSounds(GameState&) {}
void checkEndOfGame(GameState&) {}
void switchMusic(GameState&) {}
