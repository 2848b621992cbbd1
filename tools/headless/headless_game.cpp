// HeadlessGame: the window, its services and its virtual timers together.
#include "tools/headless/headless_game.h"

#include <unistd.h>

#include <vector>

// Drives the window by hand on virtual time: start() runs first, then deliver() and step() in the
// caller's order, with afterEach, when set, called after the handlers.
HeadlessGame::HeadlessGame(int width, int height, uint64_t seed, const std::string& programFolder)
    : services_(programFolder), window_(services_, width, height, seed, programFolder), timers_(window_) {
    // The lambda holds this, so the object must stay at its address.
    services_.tickSource = [this] { return window_.mainTicks(); };
}

void HeadlessGame::start(const std::string& loadPath) {
    window_.FormCreate();
    window_.startFrom(loadPath);
    if (!window_.state().modern.startMenu) window_.onStartTimer();  // the start menu waits for a choice
    after();
    timers_.sync();
}

void HeadlessGame::deliver(const InputEvent& e, int scale) {
    deliverEvent(window_, e, scale);
    timers_.sync();
    after();
}

void HeadlessGame::step() {
    // The services advance the whole 50 ms before the timers run.
    services_.advanceMs(50);
    timers_.step([this] { after(); });
}

std::string programFolder() {
    std::vector<char> buf(4096);
    const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    if (n <= 0) return "./";
    // readlink writes no terminating zero, so the length must come from n.
    std::string path(buf.data(), static_cast<size_t>(n));
    const size_t slash = path.rfind('/');
    // Keeps the slash: "/opt/game/run" gives "/opt/game/".
    return slash == std::string::npos ? "./" : path.substr(0, slash + 1);
}
