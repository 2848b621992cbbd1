// Placeholder help command until the help browser lands.
#include "media/help.h"

void Help(GameState&) {}
