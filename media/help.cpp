// The help command: stops the tick and shows the help area; the window's
// help browser answers the request by opening the start page.
#include "media/help.h"

void Help(GameState& s) {
    s.tmrMainEnabled = false;
    s.helpOpenRequested = true;
    s.helpVisible = true;
}
