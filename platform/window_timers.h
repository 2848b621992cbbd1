// WindowTimer: one of the window's timers, on the wall clock of the game loop
// (microseconds) or the headless driver's virtual clock (milliseconds): the
// one contract of both.
// It follows the game's enabled/interval fields, counts from when it was
// enabled, and after a stall skips the periods it missed instead of firing a
// burst of catch-up ticks, as a window-system timer does.
#pragma once

#include <cstdint>

struct WindowTimer {
    bool enabled = false;
    uint32_t interval = 0;
    uint64_t due = 0;       // clock value of the next firing

    // Reads the game's fields: enabling it, or changing its interval while it
    // runs, starts a fresh count from now.
    void follow(bool wantEnabled, int wantInterval, uint64_t now) {
        if (!wantEnabled) {
            enabled = false;
            return;
        }
        const uint32_t iv = wantInterval < 1 ? 1u : static_cast<uint32_t>(wantInterval);
        if (!enabled || iv != interval) {
            enabled = true;
            interval = iv;
            due = now + iv;
        }
    }

    bool isDue(uint64_t now) const { return enabled && due <= now; }

    // Called as it fires at `now`: the next firing is the first period
    // boundary after now.
    void fired(uint64_t now) {
        if (!enabled) return;
        due += interval;
        if (due <= now) due += ((now - due) / interval + 1) * interval;
    }
};

// Which of two timers fires next at `now`: 0 for a, 1 for b, -1 for neither.
// The one that fell due first goes first.
inline int nextDueTimer(const WindowTimer& a, const WindowTimer& b, uint64_t now) {
    const bool da = a.isDue(now), db = b.isDue(now);
    if (da && db) return b.due < a.due ? 1 : 0;
    return da ? 0 : db ? 1 : -1;
}
