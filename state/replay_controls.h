// The replay viewer's game side, as the window's loop drives it: the seeks,
// the index run ahead in spare time, and the bar shown over the frame. The
// game implements it (app/replay_controls.h); the loop's viewer
// (platform/sdl/replay_viewer.h) turns the player's keys and mouse into it.
#pragma once

#include "platform/canvas.h"

class ReplayControls {
public:
    static constexpr int BarHeight = 18;  // the bar over the bottom of the frame, in the game's pixels

    virtual ~ReplayControls() = default;
    // Once the window is created (the replay's first lines are played).
    virtual void begin() = 0;
    // After every tick the replay ran.
    virtual void afterLiveTick() = 0;
    virtual int tick() const = 0;      // the ticks run so far
    virtual int lastTick() const = 0;  // the recording's last
    // Puts the game where it stood after `tick` ticks (as far as the index reaches).
    virtual void seek(int tick) = 0;
    // One step of the index; false once it reaches the recording's end.
    virtual bool indexAhead() = 0;
    virtual bool indexDone() const = 0;
    virtual int indexedTo() const = 0;
    // The bar for this moment, the frame's width wide and BarHeight tall.
    virtual const platform::Bitmap& bar(double speed, bool paused) = 0;
    // The tick under x on the bar's timeline; false when x is off it.
    virtual bool tickAt(int x, int& tick) const = 0;
};
