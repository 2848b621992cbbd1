// HeadlessGame: the game window over the headless services on virtual time,
// set up as the headless driver sets it up. The driver and the Python module
// both play through it, so an agent's game is the driver's game.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/events_file.h"
#include "app/window.h"
#include "platform/headless/headless_services.h"
#include "tools/headless/virtual_time.h"

class HeadlessGame {
public:
    // The window of the given game screen; throws StartupError when the game
    // cannot start. programFolder ends with '/'.
    HeadlessGame(int width, int height, uint64_t seed, const std::string& programFolder);
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    TfrmZrStart& window() { return window_; }
    const TfrmZrStart& window() const { return window_; }
    HeadlessServices& services() { return services_; }

    // As the program starts: the title, then the first galaxy at once (the
    // title's 2500 ms skipped), loaded from loadPath when it is not ""; with
    // the start menu on, the title waits for its events instead.
    void start(const std::string& loadPath);
    // One event to the window's handlers; positions are divided by scale.
    void deliver(const InputEvent& e, int scale = 1);
    // 50 ms of virtual time: the timers due on the way fire in order.
    void step();

    // Runs after every handler the game ran (a timer's or an event's).
    std::function<void()> afterEach;

private:
    HeadlessServices services_;
    TfrmZrStart window_;
    VirtualTimers timers_;
    void after() {
        if (afterEach) afterEach();
    }
};

// The folder of the running program, with a trailing '/'.
std::string programFolder();
