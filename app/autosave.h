// The autosave: after every so many ticks of play the game is saved, with the
// safe save, as "autosave.gma" where the game saves. Ticks are what counts,
// so a paused game, the help and the time between games add nothing.
#pragma once

#include "state/game_state.h"

// Ticks in `minutes` of play when each tick takes 50 / speed ms (at least one);
// 0 when minutes is 0 (off).
int autosaveTicks(double minutes, double speed);

class Autosave {
public:
    // everyTicks 0: never.
    explicit Autosave(int everyTicks = 0) : every_(everyTicks) {}

    // Called after each main-timer tick. A save that fails leaves the last
    // autosave as it was; it is told on standard error, not in a box, since
    // the player did not ask for it.
    void afterTick(const GameState& s);

private:
    int every_;
    int ticks_ = 0;
};
