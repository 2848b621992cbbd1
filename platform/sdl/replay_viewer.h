// ReplayViewer: the replay in the real window as a player studies it. The
// game loop hands it the window's keys and mouse (the replayed game hears
// none of the player's own), asks it whether the main timer runs and how
// fast, shows its bar over every frame, and gives it the time to spare
// between frames to run the seek index ahead.
//   Space pauses and resumes; + and - step the speed through 0.25x .. 16x;
//   Left and Right seek 30 s back or forward, Home and End to the start or
//   the end; a click or a drag on the timeline seeks there.
#pragma once

#include <SDL.h>

#include <chrono>
#include <memory>
#include <string>

#include "platform/sdl/presenter.h"
#include "state/replay_controls.h"

class ReplayViewer {
public:
    static constexpr int SeekStepTicks = 600;  // 30 s

    ReplayViewer(ReplayControls& controls, double speed, int frameHeight);
    ~ReplayViewer();

    // Once the window is created (the replay's first lines are played).
    void begin();
    // True when the event was the viewer's (keys but Alt+F4, the mouse).
    bool handle(const SDL_Event& ev);
    bool paused() const { return paused_; }
    // Microseconds between two ticks at the speed chosen.
    int mainInterval() const;
    void afterTick();
    // The bar needs showing again.
    bool dirty() const { return dirty_; }
    void show(Presenter& presenter);
    // Runs the index for at most budgetUs microseconds; true while it has more to do.
    bool indexFor(int budgetUs);
    bool indexing() const { return begun_ && !controls_.indexDone(); }

private:
    void seekTo(int tick);
    void stepSpeed(int by);

    ReplayControls& controls_;
    bool begun_ = false;
    int frameHeight_;
    int speedStep_;
    bool paused_ = false;
    bool dirty_ = true;
    bool dragging_ = false;
    int shownReach_ = -1;
    std::chrono::steady_clock::time_point reachShownAt_{};
};
