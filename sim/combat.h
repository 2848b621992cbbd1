// Combat: shots, the kamikaze blast, damage with shields, destruction and the
// wreck countdown.
#pragma once

#include "state/game_state.h"

// Cruiser pass step 7, in reach of a hostile target: firing toggles; when it
// turns to 1 the target takes i's attack.
void fireShot(GameState& s, int i);
// Cruiser pass step 7 of a Cloyster-13 within its braking distance: blows up
// on its target when closer than its speed on both axes.
void kamikazeCheck(GameState& s, int i);
// Upkeep step 14: shields, force field, people, the planet-attack alert, and
// destruction when the force field is used up.
void applyDamage(GameState& s, int i);
// Destruction of i, killed by its lastAttacker: message, alerts, score, fuel,
// the killer's reward, groups left, and the wreck.
void destroyObject(GameState& s, int i);
// Turns i into a wreck with the explosion countdown 3; it leaves every group.
void makeWreck(GameState& s, int i);
// Review pass step 7, after the explosion frame is drawn: the countdown; the
// slot is freed when it runs out.
void wreckCountdown(GameState& s, int i);
