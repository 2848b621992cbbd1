// A game window with headless services for tests: constructed as the program
// does, with a fixed seed, and (unless asked not to) a new galaxy set up.
#pragma once

#include <memory>
#include <string>

#include "app/window.h"
#include "platform/headless/headless_services.h"
#include "render/game_art.h"

struct TestGame {
    explicit TestGame(uint64_t seed = 1, int width = 1024, int height = 768, bool startGalaxy = true);

    GameState& s() { return window->state(); }
    // Runs n main-timer ticks (only while the main timer is enabled, as the game does).
    void ticks(int n);

    std::unique_ptr<HeadlessServices> services;
    std::unique_ptr<TfrmZrStart> window;
};

// Gives the game an art of its own, a copy of the built-in pictures with its
// tables built anew, for a test that paints the pictures or swaps sprites.
std::shared_ptr<Art> ownArt(GameState& s);

// Folder of the built program (with a trailing '/'), where its files lie.
std::string buildDir();
// Folder of the sources (with a trailing '/').
std::string sourceDir();
