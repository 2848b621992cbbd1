// ReplayViewerControls: the seek engine made once the window is, and the bar
// drawn from where the replay and its index stand.
#include "app/replay_controls.h"

// The interface states the bar's height on its own; changing only one of the two stops the build.
static_assert(ReplayControls::BarHeight == ReplayBar::Height);

ReplayViewerControls::ReplayViewerControls(TfrmZrStart& game, ReplayPlayer& player, Services& services,
                                           std::string programFolder, int frameWidth)
    : game_(game), player_(player), services_(services), programFolder_(std::move(programFolder)), bar_(frameWidth) {}

ReplayViewerControls::~ReplayViewerControls() = default;

// The seeker's constructor throws when the recording cannot be opened a second time; seeker_ is
// then still null and the methods below keep their fallbacks.
void ReplayViewerControls::begin() { seeker_ = std::make_unique<ReplaySeeker>(game_, player_, services_, programFolder_); }

void ReplayViewerControls::afterLiveTick() {
    if (seeker_) seeker_->afterLiveTick();
}

int ReplayViewerControls::tick() const { return game_.mainTicks(); }

// Both branches give the same value, so the timeline's length does not change when begin() runs.
int ReplayViewerControls::lastTick() const { return seeker_ ? seeker_->lastTick() : player_.summary().playedToAt; }

void ReplayViewerControls::seek(int tick) {
    if (seeker_) seeker_->seek(tick);
}

// One tick of the index per call, so the caller gets control back between ticks; false also when
// there is no seeker.
bool ReplayViewerControls::indexAhead() { return seeker_ != nullptr && seeker_->indexAhead(1); }

const platform::Bitmap& ReplayViewerControls::bar(double speed, bool paused) {
    ReplayBarView v;
    v.tick = tick();
    v.lastTick = lastTick();
    v.indexedTo = indexedTo();
    v.speed = speed;
    v.paused = paused;
    v.checkpoints = &player_.summary().checkpoints;
    bar_.draw(v);
    return bar_.picture();
}

bool ReplayViewerControls::tickAt(int x, int& tick) const { return bar_.tickAt(x, lastTick(), tick); }
