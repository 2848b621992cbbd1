// The window's timers on the driver's virtual clock.
#include "tools/headless/virtual_time.h"

namespace {
constexpr int MainInterval = 50;
constexpr int StepMs = 50;
// A timer never fires more often than once a millisecond.
long long startInterval(const GameState& s) { return s.tmrStartInterval > 0 ? s.tmrStartInterval : 1; }
}  // namespace

void VirtualTimers::sync() {
    const GameState& s = window_.state();
    if (s.tmrMainEnabled && !mainOn_) mainDue_ = now_ + MainInterval;
    mainOn_ = s.tmrMainEnabled;
    if (s.tmrStartEnabled && !startOn_) startDue_ = now_ + startInterval(s);
    startOn_ = s.tmrStartEnabled;
}

void VirtualTimers::step(const std::function<void()>& afterEach) {
    const long long end = now_ + StepMs;
    for (;;) {
        // The timer that fell due first fires first; on a tie the one that
        // was enabled earlier, which is the main timer while a game runs.
        const bool mainDue = mainOn_ && mainDue_ <= end;
        const bool startDue = startOn_ && startDue_ <= end;
        if (!mainDue && !startDue) break;
        if (mainDue && (!startDue || mainDue_ <= startDue_)) {
            now_ = mainDue_;
            mainDue_ += MainInterval;
            window_.onMainTimer();
        } else {
            now_ = startDue_;
            startDue_ += startInterval(window_.state());
            window_.onStartTimer();
        }
        sync();
        afterEach();
    }
    now_ = end;
}
