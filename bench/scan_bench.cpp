// The two searches of a tick on the crowded galaxy, walked over the whole
// table and read from the sector index (its two builds included): every
// engagement search and every gun scan that the tick's rules would run.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "sim/sector_index.h"
#include "state/helpers.h"

namespace {

bool engagementDue(const GameState& s, int i) {
    const GameObject& o = s.obj(i);
    if (o.alive != 1 || o.kind == kind::Wreck || o.kind == kind::Planet || o.kind == kind::Rhydon) return false;
    return o.lastAttacker == 0 && o.orderTimer < 5 && s.sectorOwner[sectorIndexOf(o.x)][sectorIndexOf(o.y)] == 9;
}

bool gunScanDue(const GameState& s, int i) {
    const GameObject& p = s.obj(i);
    if (p.owner < 1 || p.owner > 8 || !p.hasGun || s.clanFuel[p.owner] <= 1) return false;
    return p.x >= 0 && p.y >= 0 && p.x / 1024 < 65 && p.y / 1024 < 65 && s.sectorOwner[p.x / 1024][p.y / 1024] == 9;
}

void runScans(benchmark::State& state, bool indexed) {
    const Situation* crowded = nullptr;
    for (const Situation& sit : situations())
        if (sit.name.rfind("crowded", 0) == 0) crowded = &sit;
    SituationGame g(programFolder(), crowded->width, crowded->height);
    loadSituation(g, *crowded);
    g.window->onMainTimer();  // sector owners and hits as a tick leaves them
    GameState& s = g.s();
    SectorIndex& index = g.window->sectorIndex();
    index.literal = !indexed;
    int64_t searches = 0;
    for (auto _ : state) {
        int32_t sum = 0;
        if (indexed) index.build(s);
        for (int i = 1; i <= PlanetCount; ++i)
            if (gunScanDue(s, i)) sum += index.gunTarget(s, i), ++searches;
        if (indexed) index.build(s);
        for (int i = 1; i <= s.highestObject; ++i)
            if (engagementDue(s, i)) sum += index.engagementEnemy(s, i), ++searches;
        index.release();
        benchmark::DoNotOptimize(sum);
    }
    state.counters["searches/tick"] = benchmark::Counter(static_cast<double>(searches), benchmark::Counter::kAvgIterations);
}

}  // namespace

void registerScanBenchmarks() {
    for (bool indexed : {false, true}) {
        const std::string name = indexed ? "scans/crowded/indexed" : "scans/crowded/literal";
        benchmark::RegisterBenchmark(name.c_str(), runScans, indexed)
            ->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)->MinTime(0.3)->MeasureProcessCPUTime()->UseRealTime();
        noteScreenSize(name, 1920, 1080);
    }
}
