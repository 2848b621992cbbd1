// Recordings: the state's digest a recording keeps every 20 ticks, in the
// crowded galaxy (to be set beside crowded-1920x1080/tick).
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "persist/state_digest.h"

namespace {

void runDigest(benchmark::State& state) {
    SituationGame g(programFolder(), 1920, 1080);
    for (const Situation& sit : situations())
        if (sit.name.rfind("crowded", 0) == 0) loadSituation(g, sit);
    for (auto _ : state) benchmark::DoNotOptimize(stateDigest(g.s()));
}

}  // namespace

void registerRecordingBenchmarks() {
    benchmark::RegisterBenchmark("recording/digest crowded", runDigest)
        ->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true)->MinTime(0.3)
        ->MeasureProcessCPUTime()->UseRealTime();
    noteScreenSize("recording/digest crowded", 1920, 1080);
}
