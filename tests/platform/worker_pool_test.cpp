// The worker pool: every part of every job done exactly once before run
// returns, jobs back to back and after the workers have gone to sleep, and
// pools that start and stop without hanging.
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
