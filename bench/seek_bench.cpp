// Replays: seeking in a recorded two-hour game (144,000 ticks of random but
// legal play, recorded once into the bench folder): a game from a new galaxy
// (two-hour.rec), and one from the crowded galaxy, every planet owned and
// 8999 objects (two-hour-crowded.rec, 1920x1080). The index
// runs through the whole recording taking the snapshots (its ticks a second,
// the snapshots' count and memory, the process's memory); then seeks to the
// ticks farthest from a snapshot all over the recording, each one away from
// the last so that every seek puts a snapshot back: the longest and the mean.
#include <benchmark/benchmark.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/replay_seeker.h"
#include "bench/bench_support.h"
#include "platform/headless/headless_services.h"
#include "tests/support/random_recording.h"

namespace {

constexpr int TwoHours = 144000;

double seconds(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

long residentBytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * 4096;
}

// The recording named, made when it is not there yet.
std::string twoHourRecording(const std::string& name, bool crowded) {
    const std::string p = programFolder() + name;
    if (std::filesystem::exists(p)) return p;
    const std::string saves = programFolder() + "two-hour-saves/";
    std::filesystem::create_directories(saves);
    RandomGame g;
    g.seed = 2027;
    g.ticks = TwoHours;
    if (crowded) {
        for (const Situation& sit : situations())
            if (sit.name.rfind("crowded", 0) == 0) {
                g.load = saves + sit.name + ".gma";
                std::ofstream(g.load, std::ios::binary)
                    .write(reinterpret_cast<const char*>(sit.bytes.data()), static_cast<std::streamsize>(sit.bytes.size()));
                g.width = sit.width, g.height = sit.height;
            }
        g.newGameAfterTicks = TwoHours;  // the crowded galaxy all along
    }
    const auto start = std::chrono::steady_clock::now();
    const std::string why = recordRandomGame(p + ".part", programFolder(), saves, g);
    if (!why.empty()) std::fprintf(stderr, "the two-hour recording: %s\n", why.c_str());
    std::filesystem::rename(p + ".part", p);
    std::fprintf(stderr, "recorded %s in %.0f s\n", p.c_str(), seconds(start));
    return p;
}

void runSeeks(benchmark::State& state, const std::string& name, bool crowded) {
    const std::string path = twoHourRecording(name, crowded);
    for (auto _ : state) {
        RecordingReader r;
        if (const std::string why = loadRecording(path, r); !why.empty()) {
            state.SkipWithError(why.c_str());
            return;
        }
        HeadlessServices services(programFolder());
        ReplayPlayer player(std::move(r));
        const RecordingHeader h = player.header();
        TfrmZrStart w(services, h.width, h.height, h.seed, programFolder());
        w.replay(&player);
        w.FormCreate();
        const long before = residentBytes();
        ReplaySeeker seeker(w, player, services, programFolder());
        auto start = std::chrono::steady_clock::now();
        double cpu = cpuSeconds();
        while (seeker.indexAhead(1000)) {}
        const double indexSeconds = seconds(start), indexCpu = cpuSeconds() - cpu;
        const long after = residentBytes();
        const int last = seeker.lastTick(), spacing = seeker.spacing();
        // The ticks farthest from a snapshot, taken from the two ends inwards.
        std::vector<int> targets;
        for (int k = 0; k < 30; ++k) {
            const int a = (last / spacing) * k / 30, b = (last / spacing) * (29 - k) / 30;
            for (int s : {a, b}) targets.push_back(std::min(last, s * spacing + spacing - 1));
        }
        double longest = 0, total = 0, cpuTotal = 0;
        for (int t : targets) {
            start = std::chrono::steady_clock::now();
            cpu = cpuSeconds();
            seeker.seek(t);
            const double took = seconds(start);
            cpuTotal += cpuSeconds() - cpu;
            longest = std::max(longest, took);
            total += took;
        }
        state.counters["ticks"] = last;
        state.counters["index_s"] = indexSeconds;
        state.counters["index_cpu_s"] = indexCpu;
        state.counters["ticks_per_s"] = last / indexCpu;
        state.counters["spacing"] = spacing;
        state.counters["snapshots"] = static_cast<double>(seeker.snapshotCount());
        state.counters["snapshot_MB"] = static_cast<double>(seeker.snapshotBytes()) / 1e6;
        state.counters["rss_growth_MB"] = static_cast<double>(after - before) / 1e6;
        state.counters["seek_max_ms"] = longest * 1e3;
        state.counters["seek_mean_ms"] = total / static_cast<double>(targets.size()) * 1e3;
        state.counters["seek_cpu_mean_ms"] = cpuTotal / static_cast<double>(targets.size()) * 1e3;
    }
}

}  // namespace

void registerSeekBenchmarks() {
    for (const bool crowded : {false, true})
        benchmark::RegisterBenchmark(crowded ? "replay/seek two-hour crowded game" : "replay/seek two-hour game",
                                     [crowded](benchmark::State& state) {
                                         runSeeks(state, crowded ? "two-hour-crowded.rec" : "two-hour.rec", crowded);
                                     })
            ->Unit(benchmark::kSecond)->Iterations(1)->MeasureProcessCPUTime()->UseRealTime();
}
