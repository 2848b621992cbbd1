// A message box drawn in the game window itself, in this process: the text
// (UTF-8, one line per '\n') and an OK button over the last frame, in a modal loop of its own until OK
// is clicked or Enter (or Esc) is pressed.
#pragma once

#include <string>

#include "platform/sdl/presenter.h"

// False when there is no window to draw in. A close request of the window
// system, or SIGTERM or SIGINT (which SDL turns into one), ends the box and is
// put back for the main loop.
bool runDrawnMessageBox(Presenter& presenter, const std::string& title, const std::string& text);
