// WorkerPool: a few threads that share out the parts of one job (the rows of
// a frame, the searches of a pass) with the calling thread. The parts write
// disjoint results, so the outcome never depends on how they were shared.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <cstdint>
#include <thread>
#include <type_traits>
#include <vector>

namespace platform {

class WorkerPool {
public:
    // The program's pool: one thread per core beyond the first, at most 4;
    // VEK_WORKERS=n in the environment sets the count (0: everything inline).
    static WorkerPool& shared();

    explicit WorkerPool(int workers);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    int workerCount() const { return static_cast<int>(threads_.size()); }

    // Calls part(k) once for every k in 0..parts-1, spread over the workers
    // and the calling thread, and returns when all have returned. Allocates
    // nothing. Not reentrant: a part must not call run.
    template <typename Part>
    void run(int parts, Part&& part) {
        runErased(parts, [](void* p, int k) { (*static_cast<std::remove_reference_t<Part>*>(p))(k); },
                  static_cast<void*>(&part));
    }

    // Posts a job and returns at once: the workers do its parts while the
    // caller goes on, and finishPosted() (which takes part too) waits for
    // the rest. run() and post() finish a posted job first. `part` must live
    // and stay unchanged until the job is finished.
    template <typename Part>
    void post(int parts, Part& part) {
        postErased(parts, [](void* p, int k) { (*static_cast<Part*>(p))(k); }, static_cast<void*>(&part));
    }
    // A posted job has parts not yet done.
    bool postedBusy() const { return posted_ && done_.load(std::memory_order_acquire) != postedParts_; }
    void finishPosted();
    // Does one part of the posted job if one is still unclaimed (parts are
    // claimed in ascending order); false if none was left.
    bool helpPosted();

    // A pause for a thread that spins on a flag another thread sets.
    static void pause() {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
    }

private:
    using Entry = void (*)(void*, int);
    void runErased(int parts, Entry entry, void* context);
    void postErased(int parts, Entry entry, void* context);
    // Hands the job to the workers; its ticket.
    uint64_t start(int parts, Entry entry, void* context);
    // Takes parts of the job and waits until all are done.
    void join(uint64_t ticket, int parts);
    void workerLoop();
    // Claims and does parts of job `job` while any are left.
    void takeParts(uint64_t job);
    // Claims and does one part of job `job`; false if none was left.
    bool takePart(uint64_t job);

    std::vector<std::thread> threads_;
    // The job in hand. A part is claimed by advancing the ticket, which holds
    // the job's number, its part count and the next part: a thread that woke
    // late for an old job cannot claim a part of a newer one, and the caller
    // returns only when every claimed part is done, so entry_ and context_
    // stay those of the job until then.
    Entry entry_ = nullptr;
    void* context_ = nullptr;
    std::atomic<uint64_t> ticket_{0};
    std::atomic<int> done_{0};          // parts of the current job finished
    std::atomic<uint32_t> generation_{0};  // bumped for every job: the workers wait on it
    std::atomic<bool> stopping_{false};
    bool posted_ = false;       // a posted job is not finished yet (the caller's thread only)
    int postedParts_ = 0;
    uint64_t postedTicket_ = 0;
    // Sleeping: workers for a new job, the caller for the last part. Changes
    // that a sleeper waits for are made, or followed, under the mutex.
    std::mutex sleep_;
    std::condition_variable jobPosted_, jobDone_;
};

}  // namespace platform
