// The sector index against the literal scans: the crowded galaxy run with
// each must give the same saved game after every tick.
#include <gtest/gtest.h>

#include <cstring>

#include "persist/save_file.h"
#include "sim/sector_index.h"
#include "tests/perf/situations.h"
#include "tests/support/test_game.h"

namespace {

// Two games from one crowded galaxy; the first is fast-forwarded with the
// index by `from` ticks and copied into the second, then both run `count`
// ticks, the second walking the table.
void runShard(int from, int count) {
    SituationGame indexed(buildDir(), 1920, 1080, 5);
    SituationGame literal(buildDir(), 1920, 1080, 5);
    buildCrowdedGalaxy(indexed.s());
    for (int t = 0; t < from; ++t) indexed.window->onMainTimer();
    Services* services = literal.s().services;
    literal.s() = indexed.s();
    literal.s().services = services;
    literal.window->sectorIndex().literal = true;

    int contestedSearches = 0;
    for (int t = 0; t < count; ++t) {
        ASSERT_TRUE(indexed.s().tmrMainEnabled) << "the war ended at tick " << from + t;
        indexed.window->onMainTimer();
        literal.window->onMainTimer();
        const std::vector<uint8_t> a = encodeSavedGame(indexed.s());
        const std::vector<uint8_t> b = encodeSavedGame(literal.s());
        ASSERT_EQ(a.size(), b.size());
        if (std::memcmp(a.data(), b.data(), a.size()) != 0) {
            size_t k = 0;
            while (a[k] == b[k]) ++k;
            FAIL() << "saved games differ after tick " << from + t + 1 << " at byte " << k;
        }
        for (int i = 1; i <= indexed.s().highestObject; ++i) contestedSearches += indexed.s().obj(i).engaged;
    }
    EXPECT_GT(contestedSearches, 0) << "no warship ever engaged: the situation does not test the search";
}

}  // namespace

// 2000 ticks in four parts, so that they can run side by side.
TEST(SectorIndexDifferential, CrowdedGalaxyTicks0To500) { runShard(0, 500); }
TEST(SectorIndexDifferential, CrowdedGalaxyTicks500To1000) { runShard(500, 500); }
TEST(SectorIndexDifferential, CrowdedGalaxyTicks1000To1500) { runShard(1000, 500); }
TEST(SectorIndexDifferential, CrowdedGalaxyTicks1500To2000) { runShard(1500, 500); }
