// The five kinds a planet builds: what a start needs and takes, and what the
// finished cruiser is. The player's build commands and the computer clans'
// production read the same rows.
#pragma once

#include <array>
#include <cstdint>

#include "state/codes.h"

// No clan has more living cruisers than this: a start needs fewer.
inline constexpr int32_t CruiserLimit = 800;

struct CruiserKind {
    int code;                    // kind::...
    int32_t fuel, iron;          // paid at the start
    int32_t peopleNeeded;        // on the planet at the start (0: none)
    int32_t peopleTaken;         // off the planet at the start
    int32_t work;                // buildTotal: the finished cruiser's force field
    int32_t attack, topSpeed;
    int32_t drawRange, drawHit;  // a computer planet takes the kind when random(drawRange) = drawHit
};

// In the order a computer planet tries them.
inline constexpr std::array<CruiserKind, 5> cruiserKinds = {{
    {kind::Rhydon, 1500, 0, 400, 200, 500, 0, 8, 10, 3},
    {kind::Zerkovan, 200, 0, 3, 2, 200, 2, 12, 15, 2},
    {kind::Gengar, 1000, 100, 3, 2, 500, 3, 18, 9, 2},
    {kind::Cloyster, 1000, 0, 0, 0, 100, 199, 24, 30, 2},
    {kind::Moltres, 400, 500, 6, 4, 400, 5, 10, 15, 2},
}};

// The row of a kind code; nullptr for a kind no planet builds.
constexpr const CruiserKind* cruiserKindOf(int code) {
    for (const CruiserKind& k : cruiserKinds)
        if (k.code == code) return &k;
    return nullptr;
}
