// Per situation: the passes alone, the whole tick, and the tick with the frame
// composed as the window shows it; and the floor of each screen size.
//
// "passes" runs what the tick runs for the rules (sector grids, upkeep, planet,
// cruiser and review passes, caps, fuel charge), including the sprites those
// passes draw into the back buffer; it leaves out the clear, the starfield,
// the box sprites, the fog, the HUD and the copy of the frame. "tick" is
// tmrMainTimer; "tick+frame" adds the copy into the window's picture.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <set>

#include "bench/bench_support.h"
#include "sim/passes.h"
#include "sim/sector_index.h"
#include "sim/tick.h"
#include "state/helpers.h"

namespace {

constexpr int TicksPerLoad = 100;  // the situation is loaded again after this many ticks

void runPasses(GameState& s, SectorIndex& index) {
    s.tickCounter = s.tickCounter >= 2400 ? 1 : s.tickCounter + 1;
    s.focusObject = 0;
    s.selMinX = s.selMinY = 65535;
    s.selMaxX = s.selMaxY = 0;
    for (auto& col : s.boxSectors) col.fill(0);
    for (auto& col : s.sectorOwner) col.fill(0);
    s.viewRight = s.cameraX + s.screenWidth + 100;
    s.viewBottom = s.cameraY + s.screenHeight + 100;
    for (const BoxPoint& b : s.boxes) {
        s.boxSectors[sectorIndexOf(b.x - 200)][sectorIndexOf(b.y - 200)] = 1;
        s.boxSectors[sectorIndexOf(b.x + 200)][sectorIndexOf(b.y - 200)] = 1;
        s.boxSectors[sectorIndexOf(b.x - 200)][sectorIndexOf(b.y + 200)] = 1;
        s.boxSectors[sectorIndexOf(b.x + 200)][sectorIndexOf(b.y + 200)] = 1;
    }
    if (s.highestObject > HighestObjectCap) s.highestObject = HighestObjectCap;
    UpkeepPass(s);
    s.attackerRecord.fill(0);
    for (int c = 1; c <= 8; ++c) s.clanPlanets[c] = 0;
    PlanetPass(s, index);
    for (int c = 1; c <= 8; ++c) s.clanFuelReserve[c] = s.clanCruisers[c] = 0;
    CruiserPass(s);
    s.countNonPlanets = s.countPlanets = s.countPlayerNonPlanets = s.countPlayerPlanets = 0;
    ReviewPass(s, index);
    applyClanCaps(s);
    chargeFlightFuel(s);
}

enum class Mode { Passes, Tick, TickFrame };

void runSituation(benchmark::State& state, const Situation* situation, Mode mode, bool literal) {
    const Situation& sit = *situation;
    SituationGame g(programFolder(), sit.width, sit.height);
    if (!loadSituation(g, sit)) {
        state.SkipWithError("the situation's saved game was refused");
        return;
    }
    g.window->sectorIndex().literal = literal;
    g.window->onMainTimer();  // the first tick after a load settles the per-tick tables
    int sinceLoad = 0;
    for (auto _ : state) {
        if (sinceLoad == TicksPerLoad || !g.s().tmrMainEnabled) {
            state.PauseTiming();
            loadSituation(g, sit);
            g.s().tmrMainEnabled = true;
            g.window->onMainTimer();
            sinceLoad = 0;
            state.ResumeTiming();
        }
        switch (mode) {
        case Mode::Passes: runPasses(g.s(), g.window->sectorIndex()); break;
        case Mode::Tick: tmrMainTimer(g.s(), g.window->sectorIndex()); break;
        case Mode::TickFrame:
            g.window->onMainTimer();
            benchmark::DoNotOptimize(g.window->composeFrame().pixels());
            break;
        }
        ++sinceLoad;
        benchmark::ClobberMemory();
    }
}

// The least any frame costs: fill a screen-sized 32-bit buffer and copy it.
void runFloor(benchmark::State& state, int w, int h) {
    std::vector<uint32_t> frame(static_cast<size_t>(w) * h), screen(static_cast<size_t>(w) * h);
    uint32_t colour = 0;
    for (auto _ : state) {
        std::fill(frame.begin(), frame.end(), colour++);
        std::memcpy(screen.data(), frame.data(), frame.size() * sizeof(uint32_t));
        benchmark::DoNotOptimize(screen.data());
        benchmark::ClobberMemory();
    }
}

void configure(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)->MinTime(0.3)->MeasureProcessCPUTime()->UseRealTime();
}

}  // namespace

int noteFloor(int w, int h) {
    static std::set<std::pair<int, int>> done;
    if (done.insert({w, h}).second) {
        const std::string name = "floor/" + std::to_string(w) + "x" + std::to_string(h);
        configure(benchmark::RegisterBenchmark(name.c_str(), runFloor, w, h));
        noteScreenSize(name, w, h);
    }
    return 0;
}

void registerFrameBenchmarks() {
    for (const Situation& sit : situations()) {
        noteFloor(sit.width, sit.height);
        // The floor again right before the situation: the machine is shared
        // and its speed drifts within a run, so each situation is compared
        // with the floor measured next to it.
        const std::string floor = "floor/" + std::to_string(sit.width) + "x" + std::to_string(sit.height) +
                                  " before " + sit.name;
        configure(benchmark::RegisterBenchmark(floor.c_str(), runFloor, sit.width, sit.height));
        noteFloorOf(floor, floor);
        struct Variant { const char* suffix; Mode mode; bool literal; };
        const bool crowded = sit.name.rfind("crowded", 0) == 0 || sit.name.rfind("battle", 0) == 0;
        const Variant variants[4] = {{"passes", Mode::Passes, false},
                                     {"tick", Mode::Tick, false},
                                     {"tick+frame", Mode::TickFrame, false},
                                     {"tick+frame/literal scans", Mode::TickFrame, true}};
        for (const Variant& v : variants) {
            if (v.literal && !crowded) continue;
            const std::string name = sit.name + "/" + v.suffix;
            configure(benchmark::RegisterBenchmark(name.c_str(), runSituation, &sit, v.mode, v.literal));
            noteFloorOf(name, floor);
        }
    }
}
