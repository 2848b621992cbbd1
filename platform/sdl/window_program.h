// The program in a real window on SDL: the display, the window's shape, the
// audio, the services, the window with its cursors and message loop, and the
// error box when any of it fails. main reads the options and hands them
// over; the game itself comes from the program's side, a WindowProgram.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/cursor_image.h"
#include "state/replay_controls.h"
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
    std::string sizeFrom;       // where a framed size was asked ("--windowed", "FILE:LINE: windowed"), for
                                // the refusal of one larger than the desktop; "" places it without asking
    bool resizable = false;     // framed: the player may resize the window (the game's screen keeps its size)
    bool mixedEffects = false;  // several effects at once, the shots' beam under them
    std::string windowClass;    // the window's class (the menu entry's StartupWMClass)
    static constexpr int IconSize = 128;
    std::vector<uint8_t> icon;  // the program's icon, IconSize x IconSize RGBA, or none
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
    // A replay's viewer controls, once the game is made; nullptr when it plays.
    virtual ReplayControls* replayControls() { return nullptr; }
    // The game goes, before its services do; ran: its window opened and the
    // loop ran to its end. Returns the program's exit status.
    virtual int finish(bool ran) = 0;
};

// The whole run; returns the program's exit status.
int runWindowProgram(const WindowRequest& request, WindowProgram& program);
