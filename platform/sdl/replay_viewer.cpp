// ReplayViewer: keys, the timeline, the speed and the bar.
#include "platform/sdl/replay_viewer.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

constexpr double Speeds[] = {0.25, 0.5, 1, 2, 4, 8, 16};
constexpr int SpeedCount = static_cast<int>(std::size(Speeds));
constexpr int MainIntervalAt1 = 50000;  // microseconds

int nearestSpeed(double speed) {
    int best = 2;
    for (int k = 0; k < SpeedCount; ++k)
        if (std::fabs(std::log2(Speeds[k] / speed)) < std::fabs(std::log2(Speeds[best] / speed))) best = k;
    return best;
}

}  // namespace

ReplayViewer::ReplayViewer(TfrmZrStart& game, ReplayPlayer& player, Services& services, std::string programFolder,
                           double speed, int frameWidth, int frameHeight)
    : game_(game), player_(player), services_(services), programFolder_(std::move(programFolder)), bar_(frameWidth),
      frameHeight_(frameHeight), speedStep_(nearestSpeed(speed > 0 ? speed : 1)) {}

ReplayViewer::~ReplayViewer() = default;

void ReplayViewer::begin() {
    seeker_ = std::make_unique<ReplaySeeker>(game_, player_, services_, programFolder_);
    dirty_ = true;
}

int ReplayViewer::mainInterval() const { return static_cast<int>(MainIntervalAt1 / Speeds[speedStep_]); }

void ReplayViewer::afterTick() {
    if (seeker_) seeker_->afterLiveTick();
    dirty_ = true;
}

void ReplayViewer::seekTo(int tick) {
    if (!seeker_) return;
    seeker_->seek(tick);
    dirty_ = true;
}

void ReplayViewer::stepSpeed(int by) {
    speedStep_ = std::clamp(speedStep_ + by, 0, SpeedCount - 1);
    dirty_ = true;
}

bool ReplayViewer::handle(const SDL_Event& ev) {
    switch (ev.type) {
    case SDL_WINDOWEVENT:
        if (ev.window.event == SDL_WINDOWEVENT_EXPOSED) dirty_ = true;
        return false;
    case SDL_KEYDOWN: {
        const SDL_Keycode k = ev.key.keysym.sym;
        if (k == SDLK_F4 && (ev.key.keysym.mod & KMOD_ALT) != 0) return false;
        const int now = game_.mainTicks();
        switch (k) {
        case SDLK_SPACE: paused_ = !paused_, dirty_ = true; break;
        case SDLK_PLUS: case SDLK_EQUALS: case SDLK_KP_PLUS: stepSpeed(1); break;
        case SDLK_MINUS: case SDLK_KP_MINUS: stepSpeed(-1); break;
        case SDLK_LEFT: seekTo(now - SeekStepTicks); break;
        case SDLK_RIGHT: seekTo(now + SeekStepTicks); break;
        case SDLK_HOME: seekTo(0); break;
        case SDLK_END: if (seeker_) seekTo(seeker_->lastTick()); break;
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
        if (press && y < frameHeight_ - ReplayBar::Height) return true;
        if (!press && !dragging_) return true;
        if (ev.type == SDL_MOUSEMOTION && (ev.motion.state & SDL_BUTTON_LMASK) == 0) {
            dragging_ = false;
            return true;
        }
        // A drag seeks to where the pointer is now, not to every place it passed.
        if (ev.type == SDL_MOUSEMOTION && SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_MOUSEMOTION, SDL_MOUSEMOTION) > 0)
            return true;
        int tick = 0;
        if (seeker_ && bar_.tickAt(x, seeker_->lastTick(), tick)) {
            dragging_ = true;
            seekTo(tick);
        }
        return true;
    }
    default:
        return false;
    }
}

bool ReplayViewer::indexFor(int budgetUs) {
    if (!indexing()) return false;
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(budgetUs);
    while (std::chrono::steady_clock::now() < until && seeker_->indexAhead(1)) {}
    // The timeline shows the index's reach a few times a second.
    const auto now = std::chrono::steady_clock::now();
    if (seeker_->indexedTo() != shownReach_ && (now - reachShownAt_ > std::chrono::milliseconds(250) || !indexing()))
        dirty_ = true;
    return indexing();
}

void ReplayViewer::show(Presenter& presenter) {
    ReplayBarView v;
    v.tick = game_.mainTicks();
    v.lastTick = seeker_ ? seeker_->lastTick() : player_.summary().playedToAt;
    v.indexedTo = seeker_ ? seeker_->indexedTo() : 0;
    v.speed = Speeds[speedStep_];
    v.paused = paused_;
    v.checkpoints = &player_.summary().checkpoints;
    bar_.draw(v);
    presenter.presentWithOverlay(bar_.picture(), 0, frameHeight_ - ReplayBar::Height);
    shownReach_ = v.indexedTo;
    reachShownAt_ = std::chrono::steady_clock::now();
    dirty_ = false;
}
