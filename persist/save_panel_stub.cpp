// Placeholder panel commands until the panel lands.
#include "persist/save_panel.h"

void OpenGame(GameState&) {}
void SaveGAme(GameState&) {}
void CancelSave(GameState&) {}
void LoadSave(GameState&) {}
