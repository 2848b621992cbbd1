// ReplayBar: the thin bar a replay shows over the bottom of the game's frame:
// the replay's time and length (h:mm:ss at 20 ticks a second), its speed, and
// the timeline of the whole recording with its checkpoints, how far the seek
// index reaches and where the replay stands. Drawn into a picture of its own,
// never into the game's frame.
#pragma once

#include <string>
#include <vector>

#include "platform/canvas.h"

struct ReplayBarView {
    int tick = 0, lastTick = 0, indexedTo = 0;
    double speed = 1;
    bool paused = false;
    const std::vector<int>* checkpoints = nullptr;
};

class ReplayBar {
public:
    static constexpr int Height = 18;

    explicit ReplayBar(int width);
    void draw(const ReplayBarView& v);
    const platform::Bitmap& picture() const { return picture_; }

    // The tick under x on the timeline (clamped to it); false when x is off it.
    bool tickAt(int x, int lastTick, int& tick) const;

    // "h:mm:ss" of ticks at 20 a second; the speed as "x0.25", "x2".
    static std::string clock(int ticks);
    static std::string speedText(double speed);

private:
    int xOf(int tick, int lastTick) const;
    platform::Bitmap picture_;
    int trackLeft_, trackRight_;  // the timeline's ends, right excluded
};
