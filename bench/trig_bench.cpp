// The arc tangent of the heading and the step along it, with the library
// alone and by the fast paths, over the slopes and moves of the cruisers of
// the crowded galaxy in its first ticks.
#include <benchmark/benchmark.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "bench/bench_support.h"
#include "sim/heading_atan.h"
#include "sim/heading_step.h"
#include "state/codes.h"
#include "state/helpers.h"

namespace {

struct Samples {
    std::vector<float> slopes;     // ey / ex of every cruiser that is not on an axis of its destination
    std::vector<GameObject> moves;  // every cruiser as the step finds it (heading, speed, position)
};

// Built on the first call and kept, so the library and fast variants run over identical inputs.
// Both benchmarks fetch it ahead of their timed loop, which keeps the ticks played here out of the
// figures.
const Samples& samples() {
    static const Samples all = [] {
        Samples out;
        const Situation* crowded = nullptr;
        for (const Situation& sit : situations())
            if (sit.name.rfind("crowded", 0) == 0) crowded = &sit;
        SituationGame g(programFolder(), crowded->width, crowded->height);
        loadSituation(g, *crowded);
        // Sampling follows each tick, so one cruiser can appear up to 20 times, with the values it
        // held after each.
        for (int tick = 0; tick < 20; ++tick) {
            g.window->onMainTimer();
            const GameState& s = g.s();
            for (int i = FirstCruiser; i <= s.highestObject; ++i) {
                const GameObject& o = s.obj(i);
                if (o.alive != 1 || o.kind == kind::Wreck || o.kind == kind::Planet) continue;
                out.moves.push_back(o);
                // The move is already stored, so a cruiser on an axis still counts as a step but
                // gives no slope; ex = 0 would also divide by zero. With ex = 300 and ey = -150
                // the slope is -0.5.
                const int32_t ex = wrapSub(o.destX, o.x), ey = wrapSub(o.destY, o.y);
                if (ex != 0 && ey != 0) out.slopes.push_back(static_cast<float>(ey) / static_cast<float>(ex));
            }
        }
        return out;
    }();
    return all;
}

void runAtan(benchmark::State& state, bool fast) {
    const std::vector<float>& slopes = samples().slopes;
    for (auto _ : state) {
        // Summing the bit patterns makes every result needed, and unsigned overflow simply wraps.
        uint32_t sum = 0;
        if (fast)
            for (const float q : slopes) sum += std::bit_cast<uint32_t>(headingAtan(q));
        else
            for (const float q : slopes)
                sum += std::bit_cast<uint32_t>(static_cast<float>(std::atan(static_cast<double>(q))));
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * slopes.size()));
    if (fast) {
        // Counted after the timed loop, so it costs the figure nothing. A false return means the
        // fast path declined the slope: 5 declined of 200 gives 2.5.
        int declined = 0;
        for (const float q : slopes) {
            float a;
            declined += !headingAtanFast(q, a);
        }
        state.counters["library %"] = 100.0 * declined / static_cast<double>(slopes.size());
    }
}

// Works in double, with the heading in radians. A reversed heading negates both parts: heading 0
// at speed 4 steps by 4 along x, or by -4 when reversed.
void libraryStep(GameObject& o) {
    const double sx = std::cos(static_cast<double>(o.heading)) * o.speed;
    const double sy = std::sin(static_cast<double>(o.heading)) * o.speed;
    o.x = stepCoordinate(o.x, o.headingReversed ? -sx : sx);
    o.y = stepCoordinate(o.y, o.headingReversed ? -sy : sy);
}

void runStep(benchmark::State& state, bool fast) {
    const std::vector<GameObject>& moves = samples().moves;
    for (auto _ : state) {
        int32_t sum = 0;
        // The loop variable is a copy, so the samples stay unmoved and every iteration repeats the
        // same steps; both variants pay for the copying.
        for (GameObject o : moves) {
            if (fast) stepAlongHeading(o);
            else libraryStep(o);
            sum = wrapAdd(sum, wrapAdd(o.x, o.y));
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * moves.size()));
    if (fast) {
        // A second, untimed pass. Cruisers at speed 0 are left out of the declined share: of 200
        // moves with 150 moving and 3 declined, the counters show 75 and 2. The last division is
        // guarded for the case where nothing moves.
        int moving = 0, declined = 0;
        for (GameObject o : moves) {
            if (o.speed == 0) continue;
            ++moving;
            declined += !stepAlongHeadingFast(o);
        }
        state.counters["moving %"] = 100.0 * moving / static_cast<double>(moves.size());
        state.counters["library % of moving"] = moving ? 100.0 * declined / moving : 0.0;
    }
}

}  // namespace

void registerTrigBenchmarks() {
    // Registers both library variants first, then both fast ones. Times are in microseconds, and
    // no screen size or floor is noted for these names here.
    for (bool fast : {false, true}) {
        benchmark::RegisterBenchmark(fast ? "trig/crowded/atan fast" : "trig/crowded/atan library", runAtan, fast)
            ->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true)->MinTime(0.2)->UseRealTime();
        benchmark::RegisterBenchmark(fast ? "trig/crowded/step fast" : "trig/crowded/step library", runStep, fast)
            ->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true)->MinTime(0.2)->UseRealTime();
    }
}
