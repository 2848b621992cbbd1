// Fuzz target: the headless driver's events file. The text is parsed; when it
// parses, its events are delivered to the running game on the driver's
// virtual time for up to 40 steps, with the invariants checked after every
// tick. Typed text loses its slashes, so the load/save panel only ever reaches
// files of the scratch folder.
#include <algorithm>
#include <string>
#include <vector>

#include "fuzz/fuzz_game.h"
#include "tests/support/invariants.h"
#include "app/events_file.h"
#include "tools/headless/virtual_time.h"

namespace {

constexpr int MaxSteps = 40;

void deliver(TfrmZrStart& w, const InputEvent& e) {
    switch (e.type) {
    case InputEvent::Type::MouseDown: w.mouseDown(e.button, e.shift, e.x, e.y, e.doubleClick); break;
    case InputEvent::Type::MouseMove: w.mouseMove(e.shift, e.x, e.y); break;
    case InputEvent::Type::MouseUp: w.mouseUp(e.button, e.shift, e.x, e.y); break;
    case InputEvent::Type::KeyDown: w.keyDown(e.key, e.shift); break;
    case InputEvent::Type::KeyUp: w.keyUp(e.key, e.shift); break;
    case InputEvent::Type::Wheel: w.mouseWheel(e.delta); break;
    case InputEvent::Type::MouseLeave: w.mouseLeave(); break;
    case InputEvent::Type::FocusLost: w.focusLost(); break;
    case InputEvent::Type::FocusGained: w.focusGained(); break;
    case InputEvent::Type::Text: {
        std::string t = e.text;
        t.erase(std::remove(t.begin(), t.end(), '/'), t.end());
        w.textInput(t);
        break;
    }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<InputEvent> events;
    const EventsError err = parseEvents(text, events);
    if (err.line != 0) return 0;
    for (size_t k = 1; k < events.size(); ++k)
        if (events[k].at < events[k - 1].at) fuzzFail("events out of delivery order");

    FuzzGame& g = fuzzGame();
    TfrmZrStart& w = *g.window;
    VirtualTimers timers(w);
    timers.sync();
    int lastTicks = w.mainTicks();
    auto check = [&] {
        if (w.mainTicks() == lastTicks) return;  // a new galaxy alone is not a tick
        lastTicks = w.mainTicks();
        if (std::string f = checkInvariants(g.s()); !f.empty()) fuzzFail("after a tick: " + f);
    };
    const int steps = events.empty() ? 1 : std::min(std::max(events.back().at, 1), MaxSteps);
    size_t next = 0;
    for (int step = 0; step <= steps; ++step) {
        // Events due later than the last step come after it, in order.
        for (; next < events.size() && (events[next].at == step || step == steps); ++next) {
            deliver(w, events[next]);
            timers.sync();
        }
        if (step == steps) break;
        g.services->advanceMs(50);
        timers.step(check);
    }
    g.restore();
    return 0;
}
