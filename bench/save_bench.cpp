// Saving and loading the crowded galaxy: the file's bytes made and read back,
// and the whole write to disk and load from it as the game does them.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/bench_support.h"
#include "persist/save_file.h"

namespace {

// Takes the first situation whose name starts with "crowded" (rfind from position 0 matches only a
// prefix). Without one the first of the list is used, so the list must not be empty.
const Situation& crowded() {
    for (const Situation& sit : situations())
        if (sit.name.rfind("crowded", 0) == 0) return sit;
    return situations().front();
}

// The galaxy is loaded once before the loop, so the timing covers the encoding alone.
void runEncode(benchmark::State& state) {
    SituationGame g(programFolder(), 1920, 1080);
    loadSituation(g, crowded());
    for (auto _ : state) benchmark::DoNotOptimize(encodeSavedGame(g.s()).data());
}

// Nothing is loaded beforehand: each pass decodes the same bytes over the state the previous pass
// left.
void runDecode(benchmark::State& state) {
    SituationGame g(programFolder(), 1920, 1080);
    for (auto _ : state) benchmark::DoNotOptimize(decodeSavedGame(g.s(), crowded().bytes));
}

void runFileRoundTrip(benchmark::State& state) {
    SituationGame g(programFolder(), 1920, 1080);
    loadSituation(g, crowded());
    const std::string path = "bench-save-round-trip.gma";
    // One iteration is a write followed by a read of the same path, so the figure is their sum;
    // the file is removed after the last one.
    for (auto _ : state) {
        benchmark::DoNotOptimize(writeSavedGame(g.s(), path));
        benchmark::DoNotOptimize(readSavedGame(g.s(), path));
    }
    std::remove(path.c_str());
}

void configure(benchmark::internal::Benchmark* b, const std::string& name) {
    b->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)->MinTime(0.3)->MeasureProcessCPUTime()->UseRealTime();
    noteScreenSize(name, 1920, 1080);
}

}  // namespace

void registerSaveBenchmarks() {
    configure(benchmark::RegisterBenchmark("save/encode crowded", runEncode), "save/encode crowded");
    configure(benchmark::RegisterBenchmark("save/decode crowded", runDecode), "save/decode crowded");
    configure(benchmark::RegisterBenchmark("save/write+read file crowded", runFileRoundTrip),
              "save/write+read file crowded");
}
