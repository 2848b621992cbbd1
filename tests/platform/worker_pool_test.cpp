// The worker pool: every part of every job done exactly once before run
// returns, jobs back to back and after the workers have gone to sleep, and
// posted jobs, and pools that start and stop without hanging.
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

// A posted job runs while the caller goes on; finishPosted, run and a new
// post each finish it first, and a pool stopped with one posted finishes it.
TEST(WorkerPool, PostedJobsFinishBeforeTheNext) {
    struct Count {
        std::vector<std::atomic<int>>* hits;
        void operator()(int k) const { (*hits)[static_cast<size_t>(k)] += 1; }
    };
    for (int round = 0; round < 60; ++round) {
        std::vector<std::atomic<int>> first(300), second(300);
        Count a{&first}, b{&second};
        const int parts = 1 + (round * 37) % 299;
        const int way = round % 4;
        {
            platform::WorkerPool pool(round % 5);
            pool.post(parts, a);
            if (round % 3 == 0) std::this_thread::sleep_for(std::chrono::microseconds(300));
            if (way == 1) {
                pool.post(parts, b);  // finishes the first job before it starts
                for (int k = 0; k < parts; ++k) ASSERT_EQ(first[static_cast<size_t>(k)].load(), 1);
                pool.finishPosted();
            } else if (way == 2) {
                pool.run(parts, b);
            } else if (way == 3) {
                pool.finishPosted();
                pool.finishPosted();  // nothing left: returns at once
                pool.run(parts, b);
            }
            // way 0: the pool is stopped with the job posted and finishes it first.
        }
        for (int k = 0; k < 300; ++k) {
            ASSERT_EQ(first[static_cast<size_t>(k)].load(), k < parts ? 1 : 0) << "round " << round;
            ASSERT_EQ(second[static_cast<size_t>(k)].load(), way != 0 && k < parts ? 1 : 0) << "round " << round;
        }
    }
}

// The caller of a posted job can wait for one part by doing parts itself:
// each part still runs once, and helping ends when none is left unclaimed.
TEST(WorkerPool, CallerHelpsWithThePostedJobPartByPart) {
    struct Mark {
        std::vector<std::atomic<int>>* hits;
        void operator()(int k) const { (*hits)[static_cast<size_t>(k)].fetch_add(1, std::memory_order_release); }
    };
    for (int round = 0; round < 40; ++round) {
        const int parts = 1 + (round * 13) % 64;
        std::vector<std::atomic<int>> hits(64);
        Mark mark{&hits};
        platform::WorkerPool pool(round % 4);
        pool.post(parts, mark);
        // Wait for the parts in order, helping while any is unclaimed.
        for (int k = 0; k < parts; ++k)
            while (hits[static_cast<size_t>(k)].load(std::memory_order_acquire) == 0)
                if (!pool.helpPosted()) platform::WorkerPool::pause();
        EXPECT_FALSE(pool.helpPosted());
        pool.finishPosted();
        EXPECT_FALSE(pool.helpPosted());  // nothing posted
        for (int k = 0; k < 64; ++k) ASSERT_EQ(hits[static_cast<size_t>(k)].load(), k < parts ? 1 : 0) << round;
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
