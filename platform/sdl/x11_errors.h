// The one X error that is no fault of the game: see x11_errors.cpp.
#pragma once

// Lets pass the late wake-up that SDL sends to a window that is already
// gone; every other X error goes on to Xlib's handler, which ends the
// program. Called once, before SDL_Init (without X it is never called).
void passLateWakeups();
