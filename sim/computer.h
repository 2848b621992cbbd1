// The computer clans' rules that run inside the object passes.
#pragma once

#include "state/game_state.h"

// Upkeep step 13: target choice of a computer clan's cruiser i (also the
// answer to an attack on the clan's planets, from the attacker record).
void computerTargetChoice(GameState& s, int i);
// Review step 1.1: guard posting of a computer clan's warship i.
void computerGuardPosting(GameState& s, int i);
// Review step 4: the counts for victory and defeat, gathered over a run of
// objects and then added to the game's.
struct EndOfGameCount {
    int32_t planets = 0, nonPlanets = 0, playerPlanets = 0, playerNonPlanets = 0;
};
void countForEndOfGame(EndOfGameCount& c, const GameObject& o);
void addEndOfGameCount(GameState& s, const EndOfGameCount& c);
