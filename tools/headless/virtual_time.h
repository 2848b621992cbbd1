// Virtual time of the headless driver: the window's two timers on a clock
// that advances in steps of 50 ms, fired in the order they fell due.
#pragma once

#include <functional>

#include "app/window.h"
#include "platform/window_timers.h"

class VirtualTimers {
public:
    explicit VirtualTimers(TfrmZrStart& window) : window_(window) {}

    // Takes note of timers that a handler enabled or disabled just now: a
    // timer enabled now first fires one interval later.
    void sync();
    // Advances the clock by 50 ms, firing every timer that falls due on the
    // way; afterEach runs after every handler.
    void step(const std::function<void()>& afterEach);

    long long now() const { return static_cast<long long>(now_); }

private:
    TfrmZrStart& window_;
    uint64_t now_ = 0;  // milliseconds
    WindowTimer main_, start_;
};
