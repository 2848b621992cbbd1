// A recording of a game played by RandomPlay, made headless as the window
// makes one: the start, the player's input, every tick, then the end.
#pragma once

#include <cstdint>
#include <string>

// Records `ticks` ticks of random play (long games: New only after 40,000
// ticks of a game, saves but no loads through the panel) into path. The game's files
// come from programFolder, its saves go to saveFolder (both end with '/').
// Returns "" or what went wrong.
std::string recordRandomGame(const std::string& path, const std::string& programFolder, const std::string& saveFolder,
                             uint64_t seed, int ticks);
