/*
 * Wires a game window to headless services and steps its main timer by hand, so a test decides
 * when ticks happen.
 */
#include "tests/support/test_game.h"

std::string buildDir() { return std::string(VEK_BUILD_DIR) + "/"; }
std::string sourceDir() { return std::string(VEK_SOURCE_DIR) + "/"; }

TestGame::TestGame(uint64_t seed, int width, int height, bool startGalaxy) {
    services = std::make_unique<HeadlessServices>(buildDir());
    window = std::make_unique<TfrmZrStart>(*services, width, height, seed, buildDir());
    // The lambda captures this, so the TestGame has to stay at its address while it is in use.
    services->tickSource = [this] { return window->mainTicks(); };
    window->FormCreate();
    if (startGalaxy) window->onStartTimer();
}

std::shared_ptr<Art> ownArt(GameState& s) {
    auto art = makeArt(gameArt()->atlas, gameArt()->boomSheet);
    s.art = art;
    return art;
}

void TestGame::ticks(int n) {
    for (int k = 0; k < n; ++k)
        if (s().tmrMainEnabled) window->onMainTimer();
}
