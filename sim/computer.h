// The computer clans' rules that run inside the object passes.
#pragma once

#include "state/game_state.h"

// Upkeep step 13: target choice of a computer clan's cruiser i (also the
// answer to an attack on the clan's planets, from the attacker record).
void computerTargetChoice(GameState& s, int i);
// Review step 1.1: guard posting of a computer clan's warship i.
void computerGuardPosting(GameState& s, int i);
// Review step 4: the counts for victory and defeat, object i.
void countForEndOfGame(GameState& s, int i);
