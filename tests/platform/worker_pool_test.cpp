// The worker pool: every part of every job done exactly once before run
// returns, jobs back to back and after the workers have gone to sleep, and
// pools that start and stop without hanging, also while kept awake.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/worker_pool.h"

TEST(WorkerPool, EveryPartOnceBeforeRunReturns) {
    platform::WorkerPool pool(4);
    std::vector<int> hits(5000);
    for (int job = 0; job < 3000; ++job) {
        const int parts = 1 + (job * 7919) % 300;
        pool.run(parts, [&](int k) { hits[static_cast<size_t>(k)] += 1; });
        for (int k = 0; k < parts; ++k) ASSERT_EQ(hits[static_cast<size_t>(k)], 1) << "job " << job << " part " << k;
        for (int k = 0; k < parts; ++k) hits[static_cast<size_t>(k)] = 0;
        // Now and then a pause long enough for the workers to fall asleep.
        if (job % 500 == 499) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// Kept awake across a tick's jobs (nested scopes count), released, asleep,
// woken again; a pool stopped while kept awake still stops.
TEST(WorkerPool, KeptAwakeBetweenJobs) {
    std::vector<int> hits(200);
    for (int round = 0; round < 40; ++round) {
        platform::WorkerPool pool(1 + round % 4);
        platform::WorkerPool::AwakeScope outer(pool);
        for (int job = 0; job < 20; ++job) {
            platform::WorkerPool::AwakeScope inner(pool);
            const int parts = 2 + (job * 37 + round) % 150;
            pool.run(parts, [&](int k) { hits[static_cast<size_t>(k)] += 1; });
            for (int k = 0; k < parts; ++k) ASSERT_EQ(hits[static_cast<size_t>(k)], 1) << "job " << job;
            for (int k = 0; k < parts; ++k) hits[static_cast<size_t>(k)] = 0;
            // Longer than a worker's spin: an awake worker must not have slept.
            if (job % 7 == 3) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (round % 2 == 0) {
            pool.stayAwake();  // never undone: the pool is stopped while kept awake
            continue;
        }
        pool.maySleep();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));  // the workers fall asleep
        pool.stayAwake();
        std::atomic<int> sum{0};
        pool.run(30, [&](int k) { sum += k; });
        ASSERT_EQ(sum.load(), 435);
    }
}

TEST(WorkerPool, PartsRunOnSeveralThreads) {
    platform::WorkerPool pool(3);
    std::atomic<int> concurrent{0}, most{0};
    pool.run(64, [&](int) {
        const int now = ++concurrent;
        int seen = most.load();
        while (now > seen && !most.compare_exchange_weak(seen, now)) {}
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        --concurrent;
    });
    EXPECT_GT(most.load(), 1);
}

TEST(WorkerPool, StartsAndStopsWithoutHanging) {
    for (int round = 0; round < 200; ++round) {
        platform::WorkerPool pool(round % 5);
        int sum = 0;
        std::vector<int> part(10);
        pool.run(10, [&](int k) { part[static_cast<size_t>(k)] = k; });
        for (int v : part) sum += v;
        ASSERT_EQ(sum, 45);
        if (round % 50 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}
