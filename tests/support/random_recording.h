// A recording of a game played by RandomPlay, made headless as the window
// makes one: the start, the player's input, every tick, then the end.
#pragma once

#include <cstdint>
#include <string>

struct RandomGame {
    uint64_t seed = 1;
    int ticks = 0;
    int width = 1024, height = 768;
    std::string load;              // a saved game the first game starts from (as --load), or ""
    int newGameAfterTicks = 40000; // New only once a game has run this long
};

// Records g.ticks ticks of random play (long games, saves but no loads
// through the panel) into path. The game's files come from programFolder,
// its saves go to saveFolder (both end with '/'). Returns "" or what went wrong.
std::string recordRandomGame(const std::string& path, const std::string& programFolder, const std::string& saveFolder,
                             const RandomGame& g);
