// VecEnvCore and its pool: one round of jobs at a time, indices handed out
// one by one, so a slow game does not hold up a whole share.
#include "python/src/vec_env.h"

WorkPool::WorkPool(int threads) {
    // The count includes the thread that calls run: 4 gives three workers, and 1 gives none, with
    // the caller doing all the jobs.
    for (int k = 1; k < threads; ++k) workers_.emplace_back([this] { work(); });
}

WorkPool::~WorkPool() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the lock so that a worker about to sleep cannot miss it.
        stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : workers_) t.join();
}

void WorkPool::drain() {
    // Each fetch_add claims a different index, so no job runs twice. With 3 jobs and two threads,
    // 0, 1 and 2 are handed out, and the claims of 3 and 4 end the loops.
    for (int i = next_.fetch_add(1); i < n_; i = next_.fetch_add(1)) {
        try {
            (*job_)(i);
        } catch (...) {
            std::lock_guard<std::mutex> lock(mutex_);
            // The first exception is kept for run to rethrow; the remaining indices are still
            // worked through.
            if (!error_) error_ = std::current_exception();
        }
    }
}

void WorkPool::work() {
    unsigned seen = 0;
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            // Comparing round numbers ignores spurious wake-ups and catches a round announced
            // before this worker began to wait.
            wake_.wait(lock, [&] { return stop_ || round_ != seen; });
            if (stop_) return;
            seen = round_;
        }
        drain();
        {
            std::lock_guard<std::mutex> lock(mutex_);
            ++finished_;
        }
        done_.notify_one();
    }
}

// Every worker takes part in every round and the round ends when all are
// back, so no worker is left inside a round that has ended.
void WorkPool::run(int n, const std::function<void(int)>& job) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // A pointer is enough, because run does not return before every worker has finished with
        // the job.
        job_ = &job;
        n_ = n;
        next_ = 0;
        finished_ = 0;
        error_ = nullptr;
        ++round_;
    }
    wake_.notify_all();
    drain();
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [&] { return finished_ == workers_.size(); });
    job_ = nullptr;
    // Rethrown after the wait, so no worker still uses the job while the caller unwinds.
    if (error_) std::rethrow_exception(error_);
}

VecEnvCore::VecEnvCore(int n, int threads, const EnvConfig& config)
    : nextSeed_(static_cast<size_t>(n)), needsReset_(static_cast<size_t>(n), 0), pool_(threads) {
    for (int k = 0; k < n; ++k) envs_.push_back(std::make_unique<EnvCore>(config));
}

// Gives each environment its own stretch of the shared buffers, so jobs can write at the same time
// without a lock. A null frame stays null.
ObsBuffers VecEnvCore::at(const VecBuffers& b, int k) const {
    const size_t i = static_cast<size_t>(k);
    ObsBuffers o = b.first;
    o.entities += i * b.entities;
    o.count += i;
    o.clans += i * b.clans;
    o.game += i * b.game;
    o.kindMask += i * b.kindMask;
    o.codeMask += i * b.codeMask;
    if (o.frame != nullptr) o.frame += i * b.frame;
    return o;
}

void VecEnvCore::reset(const std::vector<uint64_t>& seeds, const VecBuffers& out) {
    const int n = size();
    pool_.run(n, [&](int k) {
        const size_t i = static_cast<size_t>(k);
        envs_[i]->reset(seeds[i]);
        // Later episodes of env k: seeds k apart from the others' by n.
        nextSeed_[i] = seeds[i] + static_cast<uint64_t>(n);
        needsReset_[i] = 0;
        envs_[i]->observe(at(out, k));
        out.reward[i] = 0;
        out.terminated[i] = out.truncated[i] = 0;
        out.outcome[i] = 0;
    });
}

void VecEnvCore::step(const Action* actions, const VecBuffers& out, bool autoreset) {
    // Checked before the round starts, so no environment advances when one of them still needs a
    // reset.
    if (!autoreset)
        for (uint8_t r : needsReset_)
            if (r) throw AgentInputError("the episode has ended: reset() comes first");
    pool_.run(size(), [&](int k) {
        const size_t i = static_cast<size_t>(k);
        EnvCore& e = *envs_[i];
        // The action is not used in this call: the new episode's first observation goes out with
        // reward 0. The ended episode's last observation went out with the previous step.
        if (needsReset_[i]) {
            e.reset(nextSeed_[i]);
            // With four environments seeded 10 to 13, environment 1 plays 11, 15, 19, which none
            // of the others reaches.
            nextSeed_[i] += static_cast<uint64_t>(size());
            needsReset_[i] = 0;
            out.reward[i] = 0;
            out.terminated[i] = out.truncated[i] = 0;
            out.outcome[i] = 0;
        } else {
            const StepResult r = e.step(actions[i]);
            out.reward[i] = r.reward;
            out.terminated[i] = r.terminated;
            out.truncated[i] = r.truncated;
            out.outcome[i] = r.outcome;
            needsReset_[i] = r.terminated || r.truncated;
        }
        e.observe(at(out, k));
    });
}

void VecEnvCore::close() {
    for (auto& e : envs_) e->close();
}
