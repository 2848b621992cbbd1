// SDL wakes its own waiting loop by sending an event to the game window over
// a second X connection. When the event that ends the game (Alt+F4, the close
// button) arrives during such a wait, that wake-up can reach a busy X server
// after the window was destroyed on the main connection; Xlib's default
// handler then ended the game with status 1 on its way out. Nothing is lost
// by letting that one error pass.
#include "platform/sdl/x11_errors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace {

XErrorHandler previousHandler = nullptr;
bool installed = false;

int onXError(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
    return previousHandler != nullptr ? previousHandler(display, error) : 0;
}

}  // namespace

void passLateWakeups() {
    if (installed) return;
    installed = true;
    // Before SDL opens the display: SDL keeps the handler it finds and puts it
    // back when it shuts down, before it closes the connection the late error
    // is read on.
    previousHandler = XSetErrorHandler(onXError);
}
