// The game window as the platform's message loop drives it: the handlers it
// calls for the window's events, the frame it shows, and the window fields it
// reads after every handler. The game implements it (app/window.h); the loop
// (platform/sdl/game_loop.h) knows the game only through it.
#pragma once

#include <string>

#include "platform/canvas.h"

enum class MouseButton { Left, Right, Middle };

struct ShiftState {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;  // only the help's history keys read it
};

// What the loop follows after every handler: the two timers, the idle hook,
// the cursor and the end of the program.
struct WindowFields {
    bool mainTimer = false;
    bool startTimer = false;
    int startIntervalMs = 0;
    bool idleHook = false;
    int cursorSlot = 0;   // 1..6, 0 the system's own
    bool terminate = false;
};

class WindowHandlers {
public:
    virtual ~WindowHandlers() = default;

    virtual void FormCreate() = 0;
    virtual void WhenIdle() = 0;
    virtual void onStartTimer() = 0;
    virtual void onMainTimer() = 0;
    virtual void FormDestroy() = 0;
    // doubleClick: the window system counted this press as the second of a
    // double click (its own time and distance).
    virtual void mouseDown(MouseButton b, ShiftState sh, int x, int y, bool doubleClick = false) = 0;
    virtual void mouseMove(ShiftState sh, int x, int y) = 0;
    virtual void mouseUp(MouseButton b, ShiftState sh, int x, int y) = 0;
    virtual void mouseWheel(int delta) = 0;
    virtual void keyDown(int key, ShiftState sh) = 0;
    virtual void keyUp(int key, ShiftState sh) = 0;
    virtual void textInput(const std::string& text) = 0;
    // The window's own changes: the pointer left it; it lost the keyboard
    // focus (minimising counts) or has it again.
    virtual void mouseLeave() = 0;
    virtual void focusLost() = 0;
    virtual void focusGained() = 0;

    // The picture the window shows now, composed on demand; the platform may
    // keep the bitmap's pixels in the window's memory (Bitmap::moveInto).
    virtual platform::Bitmap& composeFrame() = 0;
    // True once something new was drawn since the last compose.
    virtual bool frameDirty() const = 0;
    // Main-timer ticks run so far (for the tick and frame logs).
    virtual int mainTicks() const = 0;
    virtual WindowFields windowFields() const = 0;
};
