// ReplaySeeker: seeking in a replay. The game shown (the live one) takes a
// snapshot of its whole state every SnapshotTicks ticks as it plays; a second
// game on the same recording, silent and never shown (the index), runs ahead
// in the time the window can spare and takes them further. A seek puts back
// the nearest snapshot before the tick wanted (or goes on from where the live
// game stands, when that is nearer) and runs the ticks between, silently;
// every digest and checkpoint on the way is checked as in a plain replay.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/replay.h"
#include "app/state_snapshot.h"
#include "app/window.h"
#include "state/services.h"

// Services that do nothing but find files: the index's, and the live game's
// while a seek runs its ticks.
class QuietServices final : public SilentServices {
public:
    explicit QuietServices(Services& real) : real_(real) {}
    std::string findFile(const std::string& name) override { return real_.findFile(name); }

private:
    Services& real_;
};

class ReplaySeeker {
public:
    // The spacing of the snapshots: a seek runs at most this many ticks.
    static constexpr int SnapshotTicks = 200;

    // live plays player's recording (FormCreate done); services are the live
    // game's, programFolder its folder. Throws when the index cannot start.
    ReplaySeeker(TfrmZrStart& live, ReplayPlayer& player, Services& services, const std::string& programFolder,
                 int snapshotTicks = SnapshotTicks);
    ~ReplaySeeker();

    // After every tick of the live game.
    void afterLiveTick();
    // Runs the index on by at most `ticks` ticks; false once it has nothing left to do.
    bool indexAhead(int ticks);
    bool indexDone() const { return indexDone_; }

    // The ticks a seek reaches quickly: up to here (the recording's last once indexed).
    int indexedTo() const;
    // The recording's last tick played (its end, or its last checkpoint).
    int lastTick() const { return player_.summary().playedToAt; }
    // The live game goes to `tick` (clamped to 0 .. indexedTo()); returns the tick reached.
    int seek(int tick);

    size_t snapshotCount() const { return snapshots_.size(); }
    // The memory the snapshots hold.
    size_t snapshotBytes() const;
    int spacing() const { return spacing_; }

private:
    struct Snapshot {
        int tick;
        std::unique_ptr<StateSnapshot> state;
        WindowPlace window;
        ReplayPlayer::Progress progress;
    };
    void maybeTake(TfrmZrStart& w, ReplayPlayer& p);
    static void restore(const Snapshot& from, TfrmZrStart& w, ReplayPlayer& p);
    // Runs w's ticks up to `tick` while its replay plays.
    static void runTo(TfrmZrStart& w, const ReplayPlayer& p, int tick);
    // The last snapshot at or before tick.
    const Snapshot* before(int tick) const;

    TfrmZrStart& live_;
    ReplayPlayer& player_;
    QuietServices quiet_;
    int spacing_;
    std::vector<Snapshot> snapshots_;  // by tick
    std::unique_ptr<ReplayPlayer> indexPlayer_;
    std::unique_ptr<TfrmZrStart> index_;
    bool indexDone_ = false;
    int reach_ = 0;  // the furthest tick either game has run
};
