// Objects by 1024-unit sector, for the two searches that would otherwise walk
// the whole object table: the engagement search and the planet gun's scan.
// The index serves speed alone: it is scratch owned by the game window and
// handed to the tick, never part of the game.
#pragma once

#include <array>
#include <cstdint>

#include "state/game_state.h"

class SectorIndex {
public:
    // The searches walk the object table as written even while the index is
    // built (the differential tests compare the two).
    bool literal = false;

    // Files every object that either search can find (alive, not a wreck, not
    // neutral) under the sector of its position as it stands now, for s. Valid
    // while no object moves and no other object comes alive except through
    // notePlaced: true inside the planet pass and inside the review pass, for
    // which the tick builds it.
    void build(const GameState& s);
    // The searches walk the table again.
    void release() { builtFor_ = nullptr; }

    // Object j has just come alive at its position (a finished cruiser): the
    // index takes it in. Does nothing while the index is not built for s.
    void notePlaced(const GameState& s, int32_t j);

    // Engagement search of object i: the first j = 1..highestObject with
    // |x - xj| < 400, |y - yj| < 400, another owner, alive, j != i, not a wreck
    // and not neutral; 0 when there is none.
    int32_t engagementEnemy(const GameState& s, int i) const;
    // The planet gun's scan of planet i: every object within 600 units
    // (strictly, on both axes) of another owner, not neutral, alive, j != i
    // and not a wreck becomes the target, and the scan stops at the first that
    // is not a planet. So: the first such cruiser in index order, or else the
    // last such planet.
    int32_t gunTarget(const GameState& s, int i) const;

private:
    static constexpr int GridSide = 65;  // cells 0..64 per axis; beyond the field clamps to the edge cells
    static constexpr int CellCount = GridSide * GridSide;

    bool usable(const GameState& s) const { return !literal && builtFor_ == &s; }
    template <typename Visit>
    void visitCandidates(int32_t x, int32_t y, int32_t reach, Visit visit) const;

    const GameState* builtFor_ = nullptr;                  // the state the index describes, or none
    std::array<int32_t, CellCount + 1> cellStart_{};       // entries of cell c: [cellStart_[c], cellStart_[c + 1])
    std::array<int16_t, MaxObjects> entries_{};            // object indices, by cell, in index order per cell
    std::array<int32_t, MaxObjects> entryX_{}, entryY_{};  // their positions at the build, to skip far ones cheaply
    std::array<int16_t, MaxObjects> cellOfObject_{};       // scratch of the build: each object's cell, -1 = not filed
    std::array<int32_t, CellCount + 1> cursor_{};          // scratch of the build: next free entry per cell
    std::array<int16_t, MaxObjects> placed_{};             // objects that came alive after the build
    int32_t placedCount_ = 0;
};

// Builds the index for s for the lifetime of the scope.
class SectorIndexScope {
public:
    SectorIndexScope(SectorIndex& index, const GameState& s) : index_(index) { index_.build(s); }
    ~SectorIndexScope() { index_.release(); }
    SectorIndexScope(const SectorIndexScope&) = delete;
    SectorIndexScope& operator=(const SectorIndexScope&) = delete;

private:
    SectorIndex& index_;
};

// The same two searches as plain walks over the object table.
int32_t scanEngagementEnemy(const GameState& s, int i);
int32_t scanGunTarget(const GameState& s, int i);
