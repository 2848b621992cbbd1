// The end of a tick: wanted music, effect sounds, victory and defeat, music switch.
#pragma once

#include "state/game_state.h"

// Phase 20: battle music when a contested sector lies under a corner of the view.
void chooseWantedMusic(GameState& s);
// Phase 22: "Vek2.wav" for shots, else "Vek8.wav" for a destruction.
void playTickSounds(GameState& s);
// Phase 23: victory and defeat.
void checkEndOfGame(GameState& s);
// Phase 24: the music switch and loop.
void switchMusic(GameState& s);
