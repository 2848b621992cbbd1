// The window's timers on the driver's virtual clock.
#include "tools/headless/virtual_time.h"

namespace {
constexpr int MainInterval = 50;
constexpr int StepMs = 50;
}  // namespace

void VirtualTimers::sync() {
    const GameState& s = window_.state();
    main_.follow(s.tmrMainEnabled, MainInterval, now_);
    start_.follow(s.tmrStartEnabled, s.tmrStartInterval, now_);
}

void VirtualTimers::step(const std::function<void()>& afterEach) {
    const uint64_t end = now_ + StepMs;
    // The timer that fell due first fires first; on a tie the main timer.
    for (int which; (which = nextDueTimer(main_, start_, end)) >= 0;) {
        WindowTimer& t = which == 0 ? main_ : start_;
        now_ = t.due;
        t.fired(now_);
        if (which == 0) window_.onMainTimer();
        else window_.onStartTimer();
        sync();
        afterEach();
    }
    now_ = end;
}
