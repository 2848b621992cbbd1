// vekorath-agent-allocations: the heap allocations of the agent interface's
// C++ part per step after the first, counted by a replacement of the global
// allocator (it counts only while asked). Prints one line per case:
//   CASE STEPS ALLOCATIONS
// bench/agents.sh runs it. Argument: the game's folder (with '/').
#include <cstdio>
#include <string>

#include "python/src/vec_env.h"
#include "tests/support/counting_allocator.h"

namespace {

template <typename F>
void report(const char* name, int steps, F&& step) {
    step(0);  // the first step may make what later ones reuse
    allocationsCounted = 0;
    countingAllocations = true;
    for (int k = 1; k <= steps; ++k) step(k);
    countingAllocations = false;
    std::printf("%s %d %ld\n", name, steps, allocationsCounted);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : "./";
    {
        AgentGame g(1, 1024, 768, {}, {}, folder);
        report("game-step-1-tick", 2000, [&](int) { g.step(1); });
    }
    EnvConfig c;
    c.folder = folder;
    {
        EnvCore e(c);
        e.reset(2);
        report("env-step-noop", 500, [&](int) { e.step(Action{}); });
    }
    // Every kind of action in turn (the HUD's Home, a formation, a group, the
    // camera, a selection and an order over the fleet's corner of the galaxy).
    {
        EnvCore e(c);
        e.reset(3);
        const GameState& s = e.game()->state();
        const int x = s.obj(89).x, y = s.obj(89).y;
        const Action actions[] = {{1, x - 300, y - 300, x + 300, y + 300}, {2, x + 500, y}, {3, 5}, {5, 1},
                                  {6, 2, 1}, {6, 2, 0}, {7, x, y}, {0}};
        report("env-step-actions", 800, [&](int k) { e.step(actions[k % 8]); });
    }
    {
        EnvCore e(c);
        e.reset(4);
        ObsBuffers b{};
        std::vector<int32_t> ent(static_cast<size_t>(c.entities) * EntityFields), clans(8 * ClanFields), game(GameFields);
        int32_t count = 0;
        std::vector<uint8_t> km(ActionKinds), cm(CommandCodes);
        b = ObsBuffers{ent.data(), &count, clans.data(), game.data(), km.data(), cm.data(), nullptr};
        report("env-observe", 500, [&](int) {
            e.step(Action{});
            e.observe(b);
        });
    }
    return 0;
}
