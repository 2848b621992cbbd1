// Review pass work done ahead: each part searches for and posts the warships
// of its objects, then raises its flag; the pass waits for the flag of the
// part it reaches, doing unclaimed parts itself meanwhile.
#include "sim/review_ahead.h"

#include <algorithm>
#include <array>
#include <atomic>

#include "platform/worker_pool.h"
#include "sim/computer.h"
#include "sim/sector_index.h"

namespace {

constexpr int32_t PerPart = 256;
constexpr int MaxParts = MaxObjects / PerPart + 1;

// Objects [part * PerPart, (part + 1) * PerPart).
struct ReviewAhead {
    GameState* s = nullptr;
    int32_t last = 0;
    void operator()(int part) const;
};

struct Progress {
    ReviewAhead job;
    std::array<std::atomic<uint8_t>, MaxParts> partDone{};  // set by whoever did the part, after its work
    int parts = 0;
    bool running = false;
    int32_t doneBelow = 0;  // the first object whose part the pass has not yet seen done
};

Progress progress;

void ReviewAhead::operator()(int part) const {
    const int32_t first = std::max<int32_t>(1, part * PerPart), end = std::min(last + 1, (part + 1) * PerPart);
    // Step 1.1 for the warships the pass will reach: their alive, kind and
    // owner stay as they are until then, and so do the clans' planet lists.
    for (int32_t i = first; i < end; ++i) {
        const GameObject& o = s->obj(i);
        if (o.alive != 1 || o.kind == kind::Wreck || o.kind == kind::Planet || o.kind == kind::Rhydon) continue;
        if (o.owner != PlayerClan) computerGuardPosting(*s, i);
    }
    searchEngagementsAhead(*s, first, end);
    progress.partDone[static_cast<size_t>(part)].store(1, std::memory_order_release);
}

}  // namespace

void startReviewAhead(GameState& s) {
    Progress& p = progress;
    awaitReviewAhead(MaxObjects - 1);
    const int32_t last = std::min(s.highestObject, MaxObjects - 1);
    p.parts = last < 0 ? 0 : static_cast<int>(last / PerPart + 1);
    if (p.parts == 0) return;
    for (int k = 0; k < p.parts; ++k) p.partDone[static_cast<size_t>(k)].store(0, std::memory_order_relaxed);
    p.job = ReviewAhead{&s, last};
    p.doneBelow = 0;
    p.running = true;
    platform::WorkerPool::shared().post(p.parts, p.job);
}

void awaitReviewAhead(int32_t i) {
    Progress& p = progress;
    if (!p.running || i < p.doneBelow) return;
    platform::WorkerPool& pool = platform::WorkerPool::shared();
    const int part = std::min(std::max(i, 0) / PerPart, p.parts - 1);
    // Parts are claimed in order: while this one is unclaimed the caller does
    // the next unclaimed one (possibly this), else it waits for the worker.
    while (p.partDone[static_cast<size_t>(part)].load(std::memory_order_acquire) == 0) {
        if (!pool.helpPosted()) platform::WorkerPool::pause();
    }
    p.doneBelow = (part + 1) * PerPart;
    if (part == p.parts - 1) p.running = false;
}
