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
#include <fstream>
#include <map>
#include <set>

#include "bench/bench_support.h"
#include "platform/draw_list.h"
#include "sim/boxes.h"
#include "sim/combat.h"
#include "sim/sector_index.h"
#include "render/fog.h"
#include "sim/tick.h"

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

// The switches a profile run can weigh: the fast way (on) against the plain one.
struct Switch {
    const char* name;
    void (*set)(bool fast);
};
const Switch Switches[] = {
    {"index", [](bool fast) { useLiteralScans = !fast; }},
    {"boxes", [](bool fast) { useLiteralBoxWalk = !fast; }},
    {"stream", [](bool fast) { platform::streamDrawing = fast; }},
    {"deferred", [](bool fast) { useDeferredWorldDrawing = fast; }},
    {"cover", [](bool fast) { coverFogAhead = fast; }},
    {"claim", [](bool fast) { claimRecordsAhead = fast; }},
};

double median(std::vector<double>& v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// --profile=NAME[,TICKS[,SWITCH]]: runs TICKS ticks with the frame of one
// situation and nothing else, so a profiler sees only the tick (the art is
// built before). With a SWITCH (index, boxes, stream, deferred, cover, claim)
// it is turned off and on every 25 ticks, balanced against the reload of the
// situation every 100 ticks, and both medians are printed: the machine's
// drift then weighs on both alike.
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
    const Switch* sw = nullptr;
    for (const Switch& candidate : Switches)
        if (switchName == candidate.name) sw = &candidate;
    if (!switchName.empty() && sw == nullptr) {
        std::fprintf(stderr, "no switch named %s (index, boxes, stream, deferred, cover, claim)\n",
                     switchName.c_str());
        return 1;
    }
    for (const Situation& sit : situations()) {
        if (sit.name != name) continue;
        SituationGame g(programFolder(), sit.width, sit.height);
        if (!loadSituation(g, sit)) return 1;
        std::vector<double> times[2];
        for (int i = 0; i < ticks; ++i) {
            if (i % 100 == 0 || !g.s().tmrMainEnabled) {
                loadSituation(g, sit);
                g.s().tmrMainEnabled = true;
            }
            const int mode = sw == nullptr ? 1 : (i / 25 + i / 100) % 2;
            if (sw != nullptr) sw->set(mode == 1);
            const auto t0 = std::chrono::steady_clock::now();
            g.window->onMainTimer();
            benchmark::DoNotOptimize(g.window->composeFrame().pixels());
            times[mode].push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
        if (sw != nullptr) sw->set(true);
        if (sw == nullptr) {
            const double fastest = times[1].empty() ? 0 : *std::min_element(times[1].begin(), times[1].end());
            std::printf("%s: %d ticks with the frame, median %.3f ms, fastest %.3f ms\n", name.c_str(), ticks,
                        median(times[1]), fastest);
        } else {
            const double off = median(times[0]), on = median(times[1]);
            std::printf("%s: %d ticks with the frame, median with %s off %.3f ms, on %.3f ms (%+.1f %%)\n",
                        name.c_str(), ticks, sw->name, off, on, off > 0 ? (on - off) / off * 100 : 0.0);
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
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--profile=", 10) == 0) return profileSituation(argv[i] + 10);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    registerFrameBenchmarks();
    registerScanBenchmarks();
    registerSaveBenchmarks();
    registerTrigBenchmarks();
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
