// Placeholder planet pass, computer clans and end of game until they land.
#include "sim/computer.h"
#include "sim/end_of_game.h"
#include "sim/passes.h"

void PlanetPass(GameState&) {}
void computerTargetChoice(GameState&, int) {}
void computerGuardPosting(GameState&, int) {}
void countForEndOfGame(GameState&, int) {}
void chooseWantedMusic(GameState&) {}
void playTickSounds(GameState&) {}
void checkEndOfGame(GameState&) {}
void switchMusic(GameState&) {}
