// WorkerPool: threads that wake for a job, claim its parts one by one with
// the caller, and go back to sleep after a short spin.
#include "platform/worker_pool.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace platform {

namespace {

// Ticket layout: job number (24 bits), part count (20 bits), next part (20 bits).
constexpr int PartBits = 20;
constexpr uint64_t PartMask = (uint64_t{1} << PartBits) - 1;
constexpr int MaxParts = static_cast<int>(PartMask);

uint64_t makeTicket(uint32_t job, int parts, int next) {
    return (uint64_t{job & 0xFFFFFFu} << (2 * PartBits)) | (uint64_t(parts) << PartBits) | uint64_t(next);
}
uint32_t ticketJob(uint64_t t) { return static_cast<uint32_t>(t >> (2 * PartBits)) & 0xFFFFFFu; }
int ticketParts(uint64_t t) { return static_cast<int>((t >> PartBits) & PartMask); }
int ticketNext(uint64_t t) { return static_cast<int>(t & PartMask); }

void relax() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

// Jobs of one tick come a fraction of a millisecond apart: a worker stays
// awake about that long after a job before it sleeps (waking it costs more
// than the job's share). The caller, whose thread has nothing else to do,
// waits for the last parts awake far longer.
constexpr auto WorkerSpin = std::chrono::microseconds(600);
constexpr auto CallerSpin = std::chrono::milliseconds(5);

// Spins while stillWaiting() holds, for at most `limit`; true if it still holds.
template <typename Pred>
bool spinWhile(Pred stillWaiting, std::chrono::steady_clock::duration limit) {
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        for (int k = 0; k < 64; ++k) {
            if (!stillWaiting()) return false;
            relax();
        }
        if (std::chrono::steady_clock::now() - start > limit) return stillWaiting();
    }
}

int defaultWorkers() {
    if (const char* v = std::getenv("VEK_WORKERS"); v != nullptr && *v != '\0') {
        char* end = nullptr;
        const long n = std::strtol(v, &end, 10);
        if (end != v && *end == '\0' && n >= 0) return static_cast<int>(std::min<long>(n, 15));
    }
    const unsigned cores = std::thread::hardware_concurrency();
    // More than four helpers gain nothing: a frame's rows are bound by the
    // memory's speed, not the cores'.
    return cores <= 1 ? 0 : static_cast<int>(std::min(cores - 1, 4u));
}

}  // namespace

WorkerPool& WorkerPool::shared() {
    static WorkerPool pool(defaultWorkers());
    return pool;
}

WorkerPool::WorkerPool(int workers) {
    threads_.reserve(static_cast<size_t>(std::max(workers, 0)));
    for (int k = 0; k < workers; ++k) threads_.emplace_back([this] { workerLoop(); });
}

WorkerPool::~WorkerPool() {
    finishPosted();
    {
        std::lock_guard<std::mutex> lock(sleep_);
        stopping_.store(true, std::memory_order_release);
        generation_.fetch_add(1, std::memory_order_release);
    }
    jobPosted_.notify_all();
    for (std::thread& t : threads_) t.join();
}

bool WorkerPool::takePart(uint64_t job) {
    uint64_t t = ticket_.load(std::memory_order_acquire);
    for (;;) {
        if (ticketJob(t) != ticketJob(job) || ticketNext(t) >= ticketParts(t)) return false;
        if (ticket_.compare_exchange_weak(t, t + 1, std::memory_order_acq_rel, std::memory_order_acquire)) break;
    }
    entry_(context_, ticketNext(t));
    const int finished = done_.fetch_add(1, std::memory_order_acq_rel) + 1;
    if (finished == ticketParts(t)) {
        { std::lock_guard<std::mutex> lock(sleep_); }  // a caller about to sleep sees the count first
        jobDone_.notify_one();
    }
    return true;
}

void WorkerPool::takeParts(uint64_t job) {
    while (takePart(job)) {
    }
}

bool WorkerPool::helpPosted() { return posted_ && takePart(postedTicket_); }

uint64_t WorkerPool::start(int parts, Entry entry, void* context) {
    entry_ = entry;
    context_ = context;
    done_.store(0, std::memory_order_relaxed);
    const uint32_t job = generation_.load(std::memory_order_relaxed) + 1;
    const uint64_t ticket = makeTicket(job, parts, 0);
    ticket_.store(ticket, std::memory_order_release);
    {
        std::lock_guard<std::mutex> lock(sleep_);
        generation_.store(job, std::memory_order_release);
    }
    jobPosted_.notify_all();
    return ticket;
}

void WorkerPool::join(uint64_t ticket, int parts) {
    takeParts(ticket);
    auto unfinished = [&] { return done_.load(std::memory_order_acquire) != parts; };
    if (!spinWhile(unfinished, CallerSpin)) return;
    std::unique_lock<std::mutex> lock(sleep_);
    jobDone_.wait(lock, [&] { return !unfinished(); });
}

void WorkerPool::runErased(int parts, Entry entry, void* context) {
    finishPosted();
    if (parts <= 0) return;
    if (threads_.empty() || parts == 1 || parts > MaxParts) {
        for (int k = 0; k < parts; ++k) entry(context, k);
        return;
    }
    join(start(parts, entry, context), parts);
}

void WorkerPool::postErased(int parts, Entry entry, void* context) {
    finishPosted();
    if (parts <= 0) return;
    if (threads_.empty() || parts > MaxParts) {
        for (int k = 0; k < parts; ++k) entry(context, k);
        return;
    }
    postedTicket_ = start(parts, entry, context);
    postedParts_ = parts;
    posted_ = true;
}

void WorkerPool::finishPosted() {
    if (!posted_) return;
    posted_ = false;
    join(postedTicket_, postedParts_);
}

void WorkerPool::workerLoop() {
    // The pool's first generation, whenever this thread gets to run: a job or
    // the stop posted before it started is still seen as new.
    uint32_t seen = 0;
    for (;;) {
        auto idle = [&] {
            return generation_.load(std::memory_order_acquire) == seen && !stopping_.load(std::memory_order_acquire);
        };
        if (spinWhile(idle, WorkerSpin)) {
            std::unique_lock<std::mutex> lock(sleep_);
            jobPosted_.wait(lock, [&] { return !idle(); });
        }
        const uint32_t now = generation_.load(std::memory_order_acquire);
        seen = now;
        if (stopping_.load(std::memory_order_acquire)) return;
        takeParts(makeTicket(now, 0, 0));
    }
}

}  // namespace platform
