// The replay's seek lands on the very state that playing straight through
// reaches: the saved game's hash, the digest (with the random generator) and
// the frame, at five ticks visited forward and backward; the replay then
// plays on to the recording's end. A recording that differs is still caught
// after a seek.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "app/recorder.h"
#include "app/replay_seeker.h"
#include "persist/state_digest.h"
#include "platform/headless/headless_services.h"
#include "tests/support/random_recording.h"
#include "tests/support/scenario.h"
#include "tests/support/test_game.h"

namespace {

constexpr int RecordedTicks = 2600;

struct Look {
    std::string hash;
    uint64_t digest = 0, frame = 0;
    bool operator==(const Look&) const = default;
};

// The frame as the window shows it (the panels and the help over it).
Look lookAt(TfrmZrStart& w) {
    uint64_t f = 1469598103934665603ull;
    const platform::Bitmap& b = w.composeFrame();
    for (size_t k = 0; k < static_cast<size_t>(b.width()) * b.height(); ++k) f = (f ^ b.pixels()[k]) * 1099511628211ull;
    return {stateHash(w.state()), stateDigest(w.state()), f};
}

// A replay in a headless window.
struct Replayed {
    HeadlessServices services{buildDir()};
    std::unique_ptr<ReplayPlayer> player;
    std::unique_ptr<TfrmZrStart> w;
    explicit Replayed(const std::string& path) {
        RecordingReader r;
        EXPECT_EQ(loadRecording(path, r), "");
        player = std::make_unique<ReplayPlayer>(std::move(r));
        const RecordingHeader& h = player->header();
        w = std::make_unique<TfrmZrStart>(services, h.width, h.height, h.seed, buildDir());
        w->state().saveFolder = tempPath("seek-saves/");
        w->replay(player.get());
        w->FormCreate();
    }
};

const std::string& recording() {
    static const std::string path = [] {
        const std::string p = tempPath("seek.rec");
        std::filesystem::create_directories(tempPath("seek-saves"));
        RandomGame g;
        g.seed = 77;
        g.ticks = RecordedTicks;
        EXPECT_EQ(recordRandomGame(p, buildDir(), tempPath("seek-saves/"), g), "");
        return p;
    }();
    return path;
}

}  // namespace

TEST(ReplaySeeker, LandsWhereStraightPlayLandsForwardAndBack) {
    // Five random ticks, one on a snapshot and one just after it among them.
    std::mt19937 gen(2027);
    std::vector<int> ticks{300, 301};
    for (int k = 0; k < 3; ++k) ticks.push_back(1 + static_cast<int>(gen() % (RecordedTicks - 2)));
    std::vector<int> sorted = ticks;
    std::sort(sorted.begin(), sorted.end());

    Replayed straight(recording());
    std::map<int, Look> seen;
    while (!straight.player->done()) {
        straight.w->onMainTimer();
        if (std::count(ticks.begin(), ticks.end(), straight.w->mainTicks()) > 0)
            seen[straight.w->mainTicks()] = lookAt(*straight.w);
    }
    ASSERT_EQ(straight.player->status(), ReplayPlayer::Status::Ended) << straight.player->outcome();
    ASSERT_EQ(seen.size(), ticks.size());

    Replayed r(recording());
    ReplaySeeker seeker(*r.w, *r.player, r.services, buildDir(), 100);
    // Nothing is indexed yet: a seek goes no further than the index.
    EXPECT_EQ(seeker.seek(2000), 0);
    while (seeker.indexAhead(500)) {}
    EXPECT_EQ(seeker.indexedTo(), seeker.lastTick());
    // One every 100 ticks from 0, but none at the end itself.
    EXPECT_EQ(seeker.snapshotCount(), static_cast<size_t>((seeker.lastTick() - 1) / 100 + 1));
    // Backward and forward, far and near, from where the last seek left the game.
    std::vector<int> order{sorted[4], sorted[1], sorted[3], sorted[0], sorted[2], sorted[4], 300, 301};
    for (int t : order) {
        ASSERT_EQ(seeker.seek(t), t);
        EXPECT_TRUE(lookAt(*r.w) == seen[t]) << "after a seek to tick " << t;
    }
    // The replay plays on to the end from there, checking on.
    EXPECT_EQ(seeker.seek(0), 0);
    EXPECT_EQ(seeker.seek(ticks[2]), ticks[2]);
    while (!r.player->done()) {
        r.w->onMainTimer();
        seeker.afterLiveTick();
    }
    EXPECT_EQ(r.player->outcome(), straight.player->outcome());
    EXPECT_EQ(r.player->log(), straight.player->log());
}

TEST(ReplaySeeker, ADifferingRecordingIsCaughtAfterASeek) {
    std::ifstream in(recording());
    std::stringstream text;
    text << in.rdbuf();
    std::string changed = text.str();
    const size_t at = changed.find("at 1200 checkpoint ") + 19;
    changed[at] = changed[at] == 'a' ? 'b' : 'a';
    const std::string path = tempPath("seek-changed.rec");
    std::ofstream(path) << changed;

    Replayed r(path);
    ReplaySeeker seeker(*r.w, *r.player, r.services, buildDir(), 100);
    while (seeker.indexAhead(500)) {}
    // The index stopped where the game went another way.
    EXPECT_EQ(seeker.indexedTo(), 1200);
    seeker.seek(900);
    seeker.seek(RecordedTicks);
    EXPECT_EQ(r.player->status(), ReplayPlayer::Status::Mismatch);
    EXPECT_EQ(r.player->outcome().rfind("mismatch at tick 1200 ", 0), 0u) << r.player->outcome();
}

