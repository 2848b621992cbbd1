// VecEnvCore: n episodes stepped together on a pool of threads, each writing
// its observation into its rows of arrays made once. A finished episode is
// reset on its next step (that step's action is not given).
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "python/src/agent_env.h"

// Runs a job over indices 0..n-1 on the calling thread and threads - 1 others.
class WorkPool {
public:
    explicit WorkPool(int threads);
    ~WorkPool();
    WorkPool(const WorkPool&) = delete;
    WorkPool& operator=(const WorkPool&) = delete;
    // Returns when every index is done; the first error of a job is thrown here.
    void run(int n, const std::function<void(int)>& job);
    int threads() const { return static_cast<int>(workers_.size()) + 1; }

private:
    void work();
    void drain();
    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    const std::function<void(int)>* job_ = nullptr;
    int n_ = 0;
    std::atomic<int> next_{0};
    size_t finished_ = 0;     // workers back from the current round
    unsigned round_ = 0;
    bool stop_ = false;
    std::exception_ptr error_;
};

struct VecBuffers {
    ObsBuffers first;             // env 0's buffers; the others follow at the strides below
    size_t entities, clans, game, kindMask, codeMask, frame;  // elements per env
    float* reward;
    uint8_t* terminated;
    uint8_t* truncated;
    int32_t* outcome;
};

class VecEnvCore {
public:
    VecEnvCore(int n, int threads, const EnvConfig& config);
    void reset(const std::vector<uint64_t>& seeds, const VecBuffers& out);
    // With autoreset an episode that ended is reset on its next step; without,
    // stepping it is an error (AgentInputError).
    void step(const Action* actions, const VecBuffers& out, bool autoreset = true);
    void close();
    int size() const { return static_cast<int>(envs_.size()); }
    int threads() const { return pool_.threads(); }
    EnvCore& env(int k) { return *envs_[static_cast<size_t>(k)]; }

private:
    ObsBuffers at(const VecBuffers& b, int k) const;
    std::vector<std::unique_ptr<EnvCore>> envs_;
    std::vector<uint64_t> nextSeed_;
    std::vector<uint8_t> needsReset_;
    WorkPool pool_;
};
