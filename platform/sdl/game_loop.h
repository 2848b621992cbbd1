// GameLoop: the window's message loop on one thread. It delivers SDL's input
// events to the game window, runs the two timers and the idle hook, presents
// the frame and sets the cursor after every handler, and ends on the window
// system's close command or when the game sets terminate.
#pragma once

#include <SDL.h>

#include <string>

#include "platform/sdl/cursors.h"
#include "platform/sdl/presenter.h"
#include "platform/sdl/replay_viewer.h"
#include "platform/sdl/run_log.h"
#include "platform/window_timers.h"
#include "state/window_handlers.h"

class GameLoop {
public:
    // speed: the main timer runs every 50 / speed ms. tickLog (may be null)
    // hears of every tick, frameLog (may be null) of every frame shown.
    GameLoop(WindowHandlers& game, Presenter& presenter, CursorSet& cursors, double speed = 1,
             RunLog* tickLog = nullptr, RunLog* frameLog = nullptr);

    // FormCreate, the loop until the program ends, then FormDestroy.
    void run();
    // A replay's viewer (may be null): it takes the window's keys and mouse,
    // paces or holds the main timer, shows its bar over the frame and runs its
    // index in the time between frames.
    void setViewer(ReplayViewer* viewer) { viewer_ = viewer; }

    // Message boxes: a box drawn in the window over the frame as it stands,
    // and the error box for an error that escaped a handler (the game goes on).
    bool drawnBox(const std::string& title, const std::string& text);
    void reportError(const std::string& text);

private:
    // Runs one call into the game; an escaping error goes to the error box.
    template <class F> void guarded(F&& call);
    void afterHandler();
    void handleEvent(const SDL_Event& ev);
    void fireTimers();
    void runIdle(uint64_t now);
    void presentIfDirty();
    void followTimers(uint64_t now);
    int waitTimeout(uint64_t now) const;

    WindowHandlers& game_;
    Presenter& presenter_;
    CursorSet& cursors_;
    WindowTimer tmrMain_, tmrStart_;
    bool idleWasInstalled_ = false;
    uint64_t nextIdle_ = 0;          // clock value (microseconds) of the next idle frame
    uint32_t framePeriod_ = 16000;   // microseconds between idle frames
    int mainInterval_;               // microseconds between ticks
    RunLog* tickLog_;
    RunLog* frameLog_;
    bool quit_ = false;
    ReplayViewer* viewer_ = nullptr;
    void runViewerIndex(uint64_t now);
    Uint16 heldMods_ = 0;            // Shift, Ctrl and Alt as the last key event in the queue left them
    bool focused_ = true;            // the window has the keyboard focus, as the game last heard
    void windowChange(const SDL_WindowEvent& ev);
};
