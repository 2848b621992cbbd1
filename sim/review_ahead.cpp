// The parts of the review done ahead: each part reviews its objects, keeps
// their tasks and its sums, then raises its flag; the pass waits for the flag
// of the part it reaches, doing unclaimed parts itself meanwhile.
#include "sim/review_ahead.h"

#include <algorithm>
#include <array>
#include <atomic>

#include "platform/worker_pool.h"
#include "sim/sector_index.h"

namespace {

constexpr int MaxParts = MaxObjects / ReviewPartSize + 1;

// Objects [part * ReviewPartSize, (part + 1) * ReviewPartSize).
struct ReviewParts {
    GameState* s = nullptr;
    int32_t last = 0;
    void operator()(int part) const;
};

// The start whose sector index the thread has asked its cache for.
thread_local uint32_t warmedFor = 0;

struct Progress {
    uint32_t round = 0;  // one more for every start
    ReviewParts job;
    std::array<std::atomic<uint8_t>, MaxParts> partDone{};  // set by whoever did the part, after its work
    std::array<ReviewPartSums, MaxParts> sums{};
    std::array<uint8_t, MaxObjects> tasks{};
    std::array<ReviewLeftovers, MaxObjects> leftovers{};
    int parts = 0;
    bool running = false;
    bool inOrder = false;  // each part done when awaited, on the caller's thread
};

Progress progress;

void ReviewParts::operator()(int part) const {
    const int32_t first = std::max<int32_t>(1, part * ReviewPartSize);
    const int32_t end = std::min(last + 1, (part + 1) * ReviewPartSize);
    if (warmedFor != progress.round) {
        warmSectorIndex();
        warmedFor = progress.round;
    }
    ReviewPartSums sums;
    for (int32_t i = first; i < end; ++i) {
        const size_t k = static_cast<size_t>(i);
        progress.tasks[k] = reviewAhead(*s, i, progress.leftovers[k], sums);
    }
    progress.sums[static_cast<size_t>(part)] = sums;
    progress.partDone[static_cast<size_t>(part)].store(1, std::memory_order_release);
}

}  // namespace

int startReviewAhead(GameState& s, bool parallel) {
    Progress& p = progress;
    finishReviewAhead();
    const int32_t last = std::min(s.highestObject, MaxObjects - 1);
    p.parts = last < 1 ? 0 : static_cast<int>(last / ReviewPartSize + 1);
    if (p.parts == 0) return 0;
    for (int k = 0; k < p.parts; ++k) p.partDone[static_cast<size_t>(k)].store(0, std::memory_order_relaxed);
    p.round += 1;
    p.job = ReviewParts{&s, last};
    p.running = true;
    p.inOrder = !parallel;
    if (parallel) platform::WorkerPool::shared().post(p.parts, p.job);
    return p.parts;
}

const ReviewPartSums& awaitReviewPart(int k) {
    Progress& p = progress;
    if (p.inOrder && p.partDone[static_cast<size_t>(k)].load(std::memory_order_relaxed) == 0) p.job(k);
    platform::WorkerPool& pool = platform::WorkerPool::shared();
    // Parts are claimed in order: while this one is unclaimed the caller does
    // the next unclaimed one (possibly this), else it waits for the worker.
    while (p.partDone[static_cast<size_t>(k)].load(std::memory_order_acquire) == 0) {
        if (!pool.helpPosted()) platform::WorkerPool::pause();
    }
    return p.sums[static_cast<size_t>(k)];
}

const uint8_t* reviewTasks() { return progress.tasks.data(); }
const ReviewLeftovers* reviewLeftovers() { return progress.leftovers.data(); }

void finishReviewAhead() {
    Progress& p = progress;
    if (!p.running) return;
    for (int k = 0; k < p.parts; ++k) awaitReviewPart(k);
    p.running = false;
}
