// The benchmark program: registers every group, runs them, writes the
// situations as saved games beside it and prints each figure with its ratio
// to the floor of the same screen size, measured in the same run (for a
// situation, the floor measured right before it).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <set>

#include "bench/bench_support.h"
#include "sim/sector_index.h"

namespace {

std::map<std::string, std::pair<int, int>>& sizes() {
    static std::map<std::string, std::pair<int, int>> m;
    return m;
}

std::map<std::string, std::string>& floorOf() {
    static std::map<std::string, std::string> m;
    return m;
}

std::string floorName(int w, int h) { return "floor/" + std::to_string(w) + "x" + std::to_string(h); }

// Keeps the median (or the only run) of every benchmark, in microseconds: the
// wall time, and the CPU time of all the process's threads.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (!median && r.run_type == Run::RT_Aggregate) continue;
            const std::string name = r.run_name.function_name;
            if (median || !medians.count(name)) {
                const double us = r.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kMicrosecond) /
                                  benchmark::GetTimeUnitMultiplier(r.time_unit);
                medians[name] = us;
                cpuMedians[name] = r.GetAdjustedCPUTime() *
                                   benchmark::GetTimeUnitMultiplier(benchmark::kMicrosecond) /
                                   benchmark::GetTimeUnitMultiplier(r.time_unit);
                if (!order.count(name)) {
                    order.insert(name);
                    names.push_back(name);
                }
            }
        }
    }
    std::map<std::string, double> medians;
    std::map<std::string, double> cpuMedians;
    std::set<std::string> order;
    std::vector<std::string> names;
};

void writeSituationFiles() {
    for (const Situation& sit : situations()) {
        std::ofstream out(sit.name + ".gma", std::ios::binary);
        out.write(reinterpret_cast<const char*>(sit.bytes.data()), static_cast<std::streamsize>(sit.bytes.size()));
    }
}

double median(std::vector<double>& v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double processCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// --profile=NAME[,TICKS[,index]]: runs TICKS ticks with the frame of one
// situation and nothing else, so a profiler sees only the tick (the
// situations are set up before), and prints the median wall and CPU time per tick. With
// "index" the sector index is turned off and on every 25 ticks, balanced
// against the reload of the situation every 100 ticks, and both medians are
// printed: the machine's drift then weighs on both alike.
int profileSituation(const char* arg) {
    std::string name = arg, switchName;
    int ticks = 2000;
    if (const size_t comma = name.find(','); comma != std::string::npos) {
        std::string rest = name.substr(comma + 1);
        name.resize(comma);
        if (const size_t second = rest.find(','); second != std::string::npos) {
            switchName = rest.substr(second + 1);
            rest.resize(second);
        }
        ticks = std::atoi(rest.c_str());
    }
    const bool flip = switchName == "index";
    if (!switchName.empty() && !flip) {
        std::fprintf(stderr, "no switch named %s (index)\n", switchName.c_str());
        return 1;
    }
    for (const Situation& sit : situations()) {
        if (sit.name != name) continue;
        SituationGame g(programFolder(), sit.width, sit.height);
        if (!loadSituation(g, sit)) return 1;
        std::vector<double> wall[2], cpu[2];
        for (int i = 0; i < ticks; ++i) {
            if (i % 100 == 0 || !g.s().tmrMainEnabled) {
                loadSituation(g, sit);
                g.s().tmrMainEnabled = true;
            }
            const int mode = flip ? (i / 25 + i / 100) % 2 : 1;
            g.window->sectorIndex().literal = mode == 0;
            const auto t0 = std::chrono::steady_clock::now();
            const double c0 = processCpuMs();
            g.window->onMainTimer();
            benchmark::DoNotOptimize(g.window->composeFrame().pixels());
            cpu[mode].push_back(processCpuMs() - c0);
            wall[mode].push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
        if (!flip) {
            std::printf("%s: %d ticks with the frame, median %.3f ms wall, %.3f ms CPU\n", name.c_str(), ticks,
                        median(wall[1]), median(cpu[1]));
        } else {
            const double off = median(wall[0]), on = median(wall[1]);
            std::printf("%s: %d ticks with the frame, median without the index %.3f ms, with it %.3f ms (%+.1f %%)\n",
                        name.c_str(), ticks, off, on, off > 0 ? (on - off) / off * 100 : 0.0);
        }
        return 0;
    }
    std::fprintf(stderr, "no situation named %s\n", name.c_str());
    return 1;
}

}  // namespace

const std::string& programFolder() {
    static const std::string folder = [] {
        char buf[4096];
        const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
        std::string p = n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string("./x");
        return p.substr(0, p.rfind('/') + 1);
    }();
    return folder;
}

const std::vector<Situation>& situations() {
    static const std::vector<Situation> all = buildSituations(programFolder());
    return all;
}

void noteScreenSize(const std::string& benchmarkName, int width, int height) {
    sizes()[benchmarkName] = {width, height};
}

void noteFloorOf(const std::string& benchmarkName, const std::string& floorBenchmark) {
    floorOf()[benchmarkName] = floorBenchmark;
}

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--profile=", 10) == 0) return profileSituation(argv[i] + 10);
        // Only the situations' saved games, for the game to load (bench/window_cpu.sh).
        if (std::strcmp(argv[i], "--write-situations") == 0) {
            writeSituationFiles();
            return 0;
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    registerFrameBenchmarks();
    registerScanBenchmarks();
    registerSaveBenchmarks();
    registerRecordingBenchmarks();
    registerSeekBenchmarks();
    writeSituationFiles();
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\n%-44s %12s %12s %8s\n", "figure (median)", "wall (ms)", "CPU (ms)", "x floor");
    for (const std::string& name : reporter.names) {
        const double us = reporter.medians[name];
        const auto it = sizes().find(name);
        const auto own = floorOf().find(name);
        std::string floor;
        if (own != floorOf().end()) floor = own->second;
        else if (it != sizes().end()) floor = floorName(it->second.first, it->second.second);
        double ratio = 0;
        if (const auto f = reporter.medians.find(floor); f != reporter.medians.end() && f->second > 0)
            ratio = us / f->second;
        const double cpu = reporter.cpuMedians[name] / 1000.0;
        if (ratio > 0) std::printf("%-44s %12.3f %12.3f %8.2f\n", name.c_str(), us / 1000.0, cpu, ratio);
        else std::printf("%-44s %12.3f %12.3f %8s\n", name.c_str(), us / 1000.0, cpu, "-");
    }
    const auto lit = reporter.medians.find("scans/crowded/literal");
    const auto idx = reporter.medians.find("scans/crowded/indexed");
    if (lit != reporter.medians.end() && idx != reporter.medians.end() && idx->second > 0)
        std::printf("\nindexed scans are %.1f x faster than the literal ones\n", lit->second / idx->second);
    std::printf("\nThe situations were written beside the run as *.gma (load them in the game).\n");
    return 0;
}
