// The program in a real window on SDL: the display, the window's shape, the
// audio, the services, the window with its cursors and message loop, and the
// error box when any of it fails. main reads the options and hands them
// over; the game itself comes from the program's side, a WindowProgram.
#pragma once

#include <array>
#include <string>

#include "platform/cursor_image.h"
#include "state/services.h"
#include "state/window_handlers.h"

// What the options ask of the window.
struct WindowRequest {
    bool framed = false;        // a framed window of width x height; else the whole screen
    int width = 0, height = 0;
    int scale = 0;              // as the options give it (0: the largest that fits)
    bool music = true, sound = true;
    int musicVolume = 100, soundVolume = 100;  // percent
    double speed = 1;           // the main timer runs every 50 / speed ms
    std::array<CursorImage, 6> cursors{};      // slots 1..6
};

// The program's side of the start-up.
class WindowProgram {
public:
    virtual ~WindowProgram() = default;
    // The game's screen in a client area of width x height at the scale
    // asked for: "" with the scale it takes, or why it cannot be (the
    // program then ends with status 2).
    virtual std::string fitScreen(int width, int height, int scale, int& chosenScale) = 0;
    // The game on these services; an exception is a start-up failure, told
    // in the error box. programFolder ends with '/'.
    virtual WindowHandlers& makeGame(Services& services, const std::string& programFolder) = 0;
    // The game goes, before its services do; ran: its window opened and the
    // loop ran to its end. Returns the program's exit status.
    virtual int finish(bool ran) = 0;
};

// The whole run; returns the program's exit status.
int runWindowProgram(const WindowRequest& request, WindowProgram& program);
