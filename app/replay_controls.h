// ReplayViewerControls: the replay viewer's game side (state/replay_controls.h)
// on the seek engine and the bar.
#pragma once

#include <memory>
#include <string>

#include "app/replay_bar.h"
#include "app/replay_seeker.h"
#include "state/replay_controls.h"

// Holds the game, player and services by reference, so they must outlive it. Until begin() makes
// the seeker, seeks and live ticks are ignored, while tick() and lastTick() already answer.
class ReplayViewerControls final : public ReplayControls {
public:
    ReplayViewerControls(TfrmZrStart& game, ReplayPlayer& player, Services& services, std::string programFolder,
                         int frameWidth);
    ~ReplayViewerControls() override;

    void begin() override;
    void afterLiveTick() override;
    int tick() const override;
    int lastTick() const override;
    void seek(int tick) override;
    bool indexAhead() override;
    // Without a seeker it counts as done, so a caller does not wait for an index that does not
    // exist.
    bool indexDone() const override { return seeker_ == nullptr || seeker_->indexDone(); }
    int indexedTo() const override { return seeker_ ? seeker_->indexedTo() : 0; }
    const platform::Bitmap& bar(double speed, bool paused) override;
    bool tickAt(int x, int& tick) const override;

private:
    TfrmZrStart& game_;
    ReplayPlayer& player_;
    Services& services_;
    std::string programFolder_;
    // Null until begin(); it keeps references to the same game and player.
    std::unique_ptr<ReplaySeeker> seeker_;
    ReplayBar bar_;
};
