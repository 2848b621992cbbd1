// The game both fuzz targets play: a window on headless services in a scratch
// folder, set up once per process, with its state kept to restore after each input.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/window.h"
#include "platform/headless/headless_services.h"

struct FuzzGame {
    std::string folder;                     // scratch program folder
    std::unique_ptr<HeadlessServices> services;
    std::unique_ptr<TfrmZrStart> window;
    std::unique_ptr<GameState> pristine;    // the running game every input starts from
    std::vector<uint8_t> earlierSave;       // the same game saved 10 ticks before

    GameState& s() { return window->state(); }
    // Puts the game back as it was before the input and removes the files the
    // input saved into the scratch folder.
    void restore();
};

// The process's game: a new galaxy (seed 7, 800 x 600) played for a while with
// some of the player's cruisers selected and grouped, running in mid-game.
FuzzGame& fuzzGame();

// Reports a broken rule and aborts, so libFuzzer keeps the input as a crash.
[[noreturn]] void fuzzFail(const std::string& what);
