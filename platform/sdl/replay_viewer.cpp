// ReplayViewer: keys, the timeline, the speed and the bar.
#include "platform/sdl/replay_viewer.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Kept in ascending order, because stepSpeed moves by index. Index 2 must stay 1x, since
// nearestSpeed starts its search there.
constexpr double Speeds[] = {0.25, 0.5, 1, 2, 4, 8, 16};
constexpr int SpeedCount = static_cast<int>(std::size(Speeds));
constexpr int MainIntervalAt1 = 50000;  // microseconds

// Compares distances in doublings, not differences: for 3, 4x is 0.42 away and 2x 0.58, so 4x
// wins. The logarithm needs a speed above zero, so the constructor passes 1 in place of zero or
// less.
int nearestSpeed(double speed) {
    int best = 2;
    for (int k = 0; k < SpeedCount; ++k)
        if (std::fabs(std::log2(Speeds[k] / speed)) < std::fabs(std::log2(Speeds[best] / speed))) best = k;
    return best;
}

}  // namespace

ReplayViewer::ReplayViewer(ReplayControls& controls, double speed, int frameHeight)
    : controls_(controls), frameHeight_(frameHeight), speedStep_(nearestSpeed(speed > 0 ? speed : 1)) {}

ReplayViewer::~ReplayViewer() = default;

void ReplayViewer::begin() {
    controls_.begin();
    begun_ = true;
    dirty_ = true;
}

// 0.25x gives 200000 microseconds between ticks, 16x gives 3125.
int ReplayViewer::mainInterval() const { return static_cast<int>(MainIntervalAt1 / Speeds[speedStep_]); }

void ReplayViewer::afterTick() {
    controls_.afterLiveTick();
    dirty_ = true;
}

// Keys and timeline both seek through here, so neither moves the replay before begin() has run.
void ReplayViewer::seekTo(int tick) {
    if (!begun_) return;
    controls_.seek(tick);
    dirty_ = true;
}

void ReplayViewer::stepSpeed(int by) {
    speedStep_ = std::clamp(speedStep_ + by, 0, SpeedCount - 1);
    dirty_ = true;
}

bool ReplayViewer::handle(const SDL_Event& ev) {
    switch (ev.type) {
    case SDL_WINDOWEVENT:
        // Only marks the bar for redrawing; returning false leaves the event to the caller as
        // well.
        if (ev.window.event == SDL_WINDOWEVENT_EXPOSED) dirty_ = true;
        return false;
    case SDL_KEYDOWN: {
        const SDL_Keycode k = ev.key.keysym.sym;
        // Left to the caller, so the window can still be closed from the keyboard.
        if (k == SDLK_F4 && (ev.key.keysym.mod & KMOD_ALT) != 0) return false;
        const int now = controls_.tick();
        switch (k) {
        case SDLK_SPACE: paused_ = !paused_, dirty_ = true; break;
        case SDLK_PLUS: case SDLK_EQUALS: case SDLK_KP_PLUS: stepSpeed(1); break;
        case SDLK_MINUS: case SDLK_KP_MINUS: stepSpeed(-1); break;
        case SDLK_LEFT: seekTo(now - SeekStepTicks); break;
        case SDLK_RIGHT: seekTo(now + SeekStepTicks); break;
        case SDLK_HOME: seekTo(0); break;
        case SDLK_END: seekTo(controls_.lastTick()); break;
        default: break;
        }
        return true;
    }
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
    case SDL_MOUSEWHEEL:
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: {
        if (ev.type == SDL_MOUSEBUTTONUP) {
            if (ev.button.button == SDL_BUTTON_LEFT) dragging_ = false;
            return true;
        }
        const int x = ev.type == SDL_MOUSEMOTION ? ev.motion.x : ev.button.x;
        const int y = ev.type == SDL_MOUSEMOTION ? ev.motion.y : ev.button.y;
        const bool press = ev.type == SDL_MOUSEBUTTONDOWN && ev.button.button == SDL_BUTTON_LEFT;
        // A drag can start only on the bar, the bottom BarHeight rows of the frame; a press above
        // it is swallowed. Once dragging, the pointer may leave those rows and still seek.
        if (press && y < frameHeight_ - ReplayControls::BarHeight) return true;
        if (!press && !dragging_) return true;
        // The release may never have arrived, for instance if it happened outside the window;
        // motion without the left button held ends the drag.
        if (ev.type == SDL_MOUSEMOTION && (ev.motion.state & SDL_BUTTON_LMASK) == 0) {
            dragging_ = false;
            return true;
        }
        // A drag seeks to where the pointer is now, not to every place it passed.
        if (ev.type == SDL_MOUSEMOTION && SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_MOUSEMOTION, SDL_MOUSEMOTION) > 0)
            return true;
        int tick = 0;
        // Where tickAt finds no tick, nothing is sought and dragging_ keeps its value, so a drag
        // resumes when the pointer is back over the timeline.
        if (begun_ && controls_.tickAt(x, tick)) {
            dragging_ = true;
            seekTo(tick);
        }
        return true;
    }
    default:
        return false;
    }
}

// The clock is read only between steps, so the last step can run past the budget by its own
// length.
bool ReplayViewer::indexFor(int budgetUs) {
    if (!indexing()) return false;
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(budgetUs);
    while (std::chrono::steady_clock::now() < until && controls_.indexAhead()) {}
    // The timeline shows the index's reach a few times a second.
    const auto now = std::chrono::steady_clock::now();
    // Once the index is finished its final reach is shown without waiting out the 250 ms, as no
    // later call would get this far.
    if (controls_.indexedTo() != shownReach_ && (now - reachShownAt_ > std::chrono::milliseconds(250) || !indexing()))
        dirty_ = true;
    return indexing();
}

void ReplayViewer::show(Presenter& presenter) {
    presenter.presentWithOverlay(controls_.bar(Speeds[speedStep_], paused_), 0, frameHeight_ - ReplayControls::BarHeight);
    shownReach_ = controls_.indexedTo();
    reachShownAt_ = std::chrono::steady_clock::now();
    dirty_ = false;
}
