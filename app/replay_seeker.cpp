// ReplaySeeker: snapshots taken by the live game and by the index, and seeks.
#include "app/replay_seeker.h"

#include <algorithm>
#include <stdexcept>

namespace {

// The live game's services while a seek runs its ticks: no burst of sounds, no box.
class QuietWhile {
public:
    // The destructor puts the real services back even when a tick throws in between.
    QuietWhile(GameState& s, Services& quiet) : s_(s), real_(s.services) { s.services = &quiet; }
    ~QuietWhile() { s_.services = real_; }
    QuietWhile(const QuietWhile&) = delete;
    QuietWhile& operator=(const QuietWhile&) = delete;

private:
    GameState& s_;
    Services* real_;
};

}  // namespace

ReplaySeeker::ReplaySeeker(TfrmZrStart& live, ReplayPlayer& player, Services& services,
                           const std::string& programFolder, int snapshotTicks)
    : live_(live), player_(player), quiet_(services), spacing_(std::max(1, snapshotTicks)) {
    RecordingReader twin;
    if (const std::string why = twin.openTwin(player.reader()); !why.empty()) throw std::runtime_error(why);
    indexPlayer_ = std::make_unique<ReplayPlayer>(std::move(twin));
    const RecordingHeader& h = player.header();
    // Built with the recorded size and seed, so that it plays the same game as the live one.
    index_ = std::make_unique<TfrmZrStart>(quiet_, h.width, h.height, h.seed, programFolder);
    index_->state().saveFolder = live.state().saveFolder;
    index_->replay(indexPlayer_.get());
    index_->FormCreate();
    reach_ = live.mainTicks();
    // Takes the first snapshot, where the live game stands. before() and indexAhead() use front()
    // and back() without a check, so they rely on one being there.
    maybeTake(live, player);
}

ReplaySeeker::~ReplaySeeker() = default;

// Both games append to the same list. Refusing a tick not past the last one keeps it sorted and
// free of duplicates: with spacing 200 and the last at 400, whichever game reaches 600 first adds
// it. reach_ rises on every tick, snapshot or not.
void ReplaySeeker::maybeTake(TfrmZrStart& w, ReplayPlayer& p) {
    const int t = w.mainTicks();
    reach_ = std::max(reach_, t);
    if (t % spacing_ != 0 || p.done() || (!snapshots_.empty() && snapshots_.back().tick >= t)) return;
    snapshots_.push_back(Snapshot{t, std::make_unique<StateSnapshot>(w.state()), w.place(), p.progress()});
}

void ReplaySeeker::afterLiveTick() { maybeTake(live_, player_); }

bool ReplaySeeker::indexAhead(int ticks) {
    if (indexDone_) return false;
    TfrmZrStart& w = *index_;
    ReplayPlayer& p = *indexPlayer_;
    // The live game ran past the index: it goes on from there.
    if (snapshots_.back().tick > w.mainTicks()) restore(snapshots_.back(), w, p);
    for (int k = 0; k < ticks && !p.done() && w.state().tmrMainEnabled; ++k) {
        w.onMainTimer();
        maybeTake(w, p);
    }
    if (p.done() || !w.state().tmrMainEnabled) {
        indexDone_ = true;
        // After a mismatch the reach stays at the furthest tick run, as the index could not get
        // through the rest.
        if (p.status() != ReplayPlayer::Status::Mismatch) reach_ = std::max(reach_, lastTick());
        index_.reset();  // its memory goes back
        indexPlayer_.reset();
    }
    return !indexDone_;
}

int ReplaySeeker::indexedTo() const { return std::min(reach_, lastTick()); }

size_t ReplaySeeker::snapshotBytes() const {
    size_t n = 0;
    for (const Snapshot& s : snapshots_) {
        n += sizeof s + s.state->bytes() + s.window.firstGame.capacity() + s.progress.outcome.capacity() +
             s.progress.divergedWhy.capacity();
        for (const std::string& l : s.progress.log) n += sizeof l + l.capacity();
    }
    return n;
}

// upper_bound finds the first snapshot past tick, and the one in front of it is wanted: with 0,
// 200 and 400, tick 399 gives 200. A tick before them all gives the first.
const ReplaySeeker::Snapshot* ReplaySeeker::before(int tick) const {
    auto it = std::upper_bound(snapshots_.begin(), snapshots_.end(), tick,
                               [](int t, const Snapshot& s) { return t < s.tick; });
    return it == snapshots_.begin() ? &snapshots_.front() : &*(it - 1);
}

// The three parts were taken at one tick and go back together, or the player would hand out lines
// that do not fit the game's state.
void ReplaySeeker::restore(const Snapshot& from, TfrmZrStart& w, ReplayPlayer& p) {
    from.state->restoreInto(w.state());
    w.restorePlace(from.window);
    p.restore(from.progress);
}

void ReplaySeeker::runTo(TfrmZrStart& w, const ReplayPlayer& p, int tick) {
    while (w.mainTicks() < tick && !p.done() && w.state().tmrMainEnabled && !w.state().terminate) w.onMainTimer();
}

// Once the live player is done it no longer moves. A seek to 400 starts from the snapshot at 200,
// not the one at 400, so that tick 400 is run and draws its frame.
int ReplaySeeker::seek(int tick) {
    tick = std::clamp(tick, 0, indexedTo());
    const int now = live_.mainTicks();
    if (tick == now || player_.done()) return now;
    // A tick's frame is drawn by that tick: a snapshot before it.
    const Snapshot* base = before(tick > 0 ? tick - 1 : 0);
    // Nothing is put back when the live game stands between base and tick: at 350, a seek to 390
    // runs on from there, while one to 300 goes back to 200.
    if (!(now < tick && now >= base->tick)) restore(*base, live_, player_);
    {
        const QuietWhile quiet(live_.state(), quiet_);
        runTo(live_, player_, tick);
    }
    // No tick has been run to draw a frame here, so the picture from before the seek would remain.
    if (live_.mainTicks() == 0) {
        platform::Bitmap& frame = live_.state().backBuffer;
        frame.brushColour = platform::Black;
        frame.brushStyle = platform::BrushStyle::Solid;
        frame.fillRect(0, 0, frame.width(), frame.height());
    }
    // The run may stop short of the tick asked for, when the replay ends or the game stops.
    return live_.mainTicks();
}
