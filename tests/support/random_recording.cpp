// A random game recorded headless.
#include "tests/support/random_recording.h"

#include "app/recorder.h"
#include "platform/headless/headless_services.h"
#include "tests/support/random_play.h"

// Plays a seeded random game in a headless window, with a recorder attached before FormCreate and
// detached after FormDestroy so that it spans the whole run. RandomPlay draws from a seed derived
// from the window's, and PlayClock steps both. A fault found by the play is returned ahead of a
// recorder failure.
std::string recordRandomGame(const std::string& path, const std::string& programFolder, const std::string& saveFolder,
                             const RandomGame& g) {
    const uint64_t seed = g.seed;
    const int ticks = g.ticks;
    HeadlessServices services(programFolder);
    TfrmZrStart w(services, g.width, g.height, seed, programFolder);
    services.tickSource = [&w] { return w.mainTicks(); };
    w.state().saveFolder = saveFolder;
    Recorder recorder(path, RecordingHeader{seed, g.width, g.height, 1, 1});
    w.record(&recorder);
    w.startFrom(g.load);
    w.FormCreate();
    RandomPlay play(w, seed * 31 + 7, saveFolder);
    play.newGameAfterTicks = g.newGameAfterTicks;
    play.keepPlaying = true;
    play.loads = false;  // a two-hour recording stays well within the file limit
    PlayClock clock(w, services);
    // Steps without a tick count too, so the cap bounds a paused run: 1000 ticks allow 24000
    // steps.
    for (long steps = 0; w.mainTicks() < ticks && steps < 4L * ticks + 20000 && !w.state().terminate; ++steps)
        clock.step(play);
    w.FormDestroy();
    w.record(nullptr);
    if (!play.fault.empty()) return play.fault;
    return recorder.takeFailure();
}
