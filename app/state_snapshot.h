// StateSnapshot: the whole game state at one moment, kept in memory for a
// replay's seek. The big tables (objects, groups, planet lists, fog, sector
// grids) are kept zlib-compressed; the rest is a copy of the state whose pages
// under those tables are handed back to the system. The frame and the
// minimap, which every tick draws anew, are not kept.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "state/game_state.h"

class StateSnapshot {
public:
    explicit StateSnapshot(const GameState& s);
    ~StateSnapshot();
    StateSnapshot(const StateSnapshot&) = delete;
    StateSnapshot& operator=(const StateSnapshot&) = delete;

    // Puts the state back into s; s keeps its own bitmaps, services and save access.
    void restoreInto(GameState& s) const;
    // The memory it holds: the compressed tables and the copy's pages still kept.
    size_t bytes() const;

private:
    GameState* rest_ = nullptr;  // in pages of its own (mmap)
    size_t restBytes_ = 0;       // of those pages, those kept
    std::vector<uint8_t> tables_;
};
