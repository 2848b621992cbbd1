// What the benchmarks share: the situations built once per run, the program
// folder, the floor, and the table of figures printed at the end.
#pragma once

#include <string>
#include <vector>

#include "tests/perf/situations.h"

// Folder of the benchmark program, where the game's files lie (trailing '/').
const std::string& programFolder();
// The situations, built on first use.
const std::vector<Situation>& situations();

// A figure of the summary: the benchmark's name and the screen size whose
// floor it is compared with.
void noteScreenSize(const std::string& benchmarkName, int width, int height);
int noteFloor(int width, int height);  // registers the floor benchmark for a size (once)
// The figure's ratio is taken to that floor benchmark instead.
void noteFloorOf(const std::string& benchmarkName, const std::string& floorBenchmark);

// Registration of each group of benchmarks.
void registerFrameBenchmarks();
void registerScanBenchmarks();
void registerSaveBenchmarks();
void registerRecordingBenchmarks();
void registerSeekBenchmarks();
