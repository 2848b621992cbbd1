// The load/save panel's commands (the panel's components live in GameState::savePanel).
#pragma once

#include "state/game_state.h"

// Refresh the list, "Load Game" mode, show the panel (not before the first
// galaxy exists).
void OpenGame(GameState& s);
// Refresh the list, "Save Game" mode, show the panel (not before the first
// galaxy exists).
void SaveGAme(GameState& s);
// Hide the panel.
void CancelSave(GameState& s);
// Hide the panel, then save or load the file named in the file-name field.
void LoadSave(GameState& s);
