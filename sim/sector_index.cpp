// The sector index: a counting sort of the searchable objects by the sector of
// their position, each sector's objects in index order, plus the objects that
// came alive after the sort. The searches read only the sectors their range
// can reach and check every candidate's current fields, so they find the same
// object as a walk over the whole table.
#include "sim/sector_index.h"

#include <array>
#include <cstdlib>

bool useLiteralScans = false;

namespace {

constexpr int GridSide = 65;             // cells 0..64 per axis; beyond the field clamps to the edge cells
constexpr int CellCount = GridSide * GridSide;

struct SectorIndex {
    const GameState* armedFor = nullptr;                 // the state the index describes, or none
    std::array<int32_t, CellCount + 1> cellStart{};      // entries of cell c: [cellStart[c], cellStart[c + 1])
    std::array<int16_t, MaxObjects> entries{};           // object indices, by cell, in index order per cell
    std::array<int32_t, MaxObjects> entryX{}, entryY{};  // their positions at the sort, to skip far ones cheaply
    std::array<int16_t, MaxObjects> cellOfObject{};      // scratch of the sort: each object's cell, -1 = not filed
    std::array<int32_t, CellCount + 1> cursor{};         // scratch of the sort: next free entry per cell
    std::array<int16_t, MaxObjects> placed{};            // objects that came alive after the sort
    int32_t placedCount = 0;
};

// Scratch that lives for the program: one pass at a time uses it.
SectorIndex theIndex;

int64_t distance(int64_t a, int64_t b) { return std::llabs(a - b); }

// Cell of a world coordinate by floor division, clamped into 0..64, so that
// the cells of a coordinate range are the cells between those of its ends.
int cellOf(int64_t v) {
    if (v < 0) return 0;
    const int64_t c = v >> 10;
    return c > GridSide - 1 ? GridSide - 1 : static_cast<int>(c);
}

bool searchable(const GameObject& o) { return o.alive != 0 && o.kind != kind::Wreck && o.owner != NeutralOwner; }

int32_t lastIndex(const GameState& s) { return s.highestObject < MaxObjects ? s.highestObject : MaxObjects - 1; }

bool engagementMatch(const GameObject& o, const GameObject& e, int i, int j) {
    return distance(o.x, e.x) < 400 && distance(o.y, e.y) < 400 && e.owner != o.owner && e.alive == 1 && j != i &&
           e.kind != kind::Wreck && e.owner != NeutralOwner;
}

bool gunMatch(const GameObject& p, const GameObject& o, int i, int j) {
    return distance(p.x, o.x) < 600 && distance(p.y, o.y) < 600 && o.owner != p.owner && o.owner != NeutralOwner &&
           o.alive != 0 && j != i && o.kind != kind::Wreck;
}

bool indexUsable(const GameState& s) { return !useLiteralScans && theIndex.armedFor == &s; }

// Calls visit(j) for the candidates within reach - 1 of (x, y) on both axes
// (by the positions at the sort, which nothing has changed since) of every
// cell that square touches, each cell in index order; visit returns false to
// stop that cell. Then for every object placed since the sort.
template <typename Visit>
void visitCandidates(int32_t x, int32_t y, int32_t reach, Visit visit) {
    const SectorIndex& ix = theIndex;
    const int x0 = cellOf(static_cast<int64_t>(x) - (reach - 1)), x1 = cellOf(static_cast<int64_t>(x) + (reach - 1));
    const int y0 = cellOf(static_cast<int64_t>(y) - (reach - 1)), y1 = cellOf(static_cast<int64_t>(y) + (reach - 1));
    for (int cx = x0; cx <= x1; ++cx) {
        for (int cy = y0; cy <= y1; ++cy) {
            const int c = cx * GridSide + cy;
            for (int32_t e = ix.cellStart[c]; e < ix.cellStart[c + 1]; ++e) {
                if (distance(x, ix.entryX[e]) >= reach || distance(y, ix.entryY[e]) >= reach) continue;
                if (!visit(static_cast<int32_t>(ix.entries[e]))) break;
            }
        }
    }
    for (int32_t k = 0; k < ix.placedCount; ++k) visit(static_cast<int32_t>(ix.placed[k]));
}

}  // namespace

void rebuildSectorIndex(const GameState& s) {
    SectorIndex& ix = theIndex;
    const int32_t last = lastIndex(s);
    ix.cellStart.fill(0);
    for (int32_t j = 1; j <= last; ++j) {
        const GameObject& o = s.obj(j);
        ix.cellOfObject[j] = -1;
        if (!searchable(o)) continue;
        const int c = cellOf(o.x) * GridSide + cellOf(o.y);
        ix.cellOfObject[j] = static_cast<int16_t>(c);
        ix.cellStart[c + 1] += 1;
    }
    for (int c = 0; c < CellCount; ++c) ix.cellStart[c + 1] += ix.cellStart[c];
    // Filled in increasing index order, so each cell stays in index order.
    ix.cursor = ix.cellStart;
    for (int32_t j = 1; j <= last; ++j) {
        const int c = ix.cellOfObject[j];
        if (c < 0) continue;
        const int32_t e = ix.cursor[c]++;
        ix.entries[e] = static_cast<int16_t>(j);
        ix.entryX[e] = s.obj(j).x;
        ix.entryY[e] = s.obj(j).y;
    }
    ix.placedCount = 0;
    ix.armedFor = &s;
}

void releaseSectorIndex() { theIndex.armedFor = nullptr; }

void noteObjectPlaced(const GameState& s, int32_t j) {
    SectorIndex& ix = theIndex;
    if (ix.armedFor != &s || j <= 0 || j >= MaxObjects) return;
    if (ix.placedCount >= MaxObjects) {
        ix.armedFor = nullptr;  // cannot happen with one placement per slot; walk the table rather than miss one
        return;
    }
    ix.placed[ix.placedCount++] = static_cast<int16_t>(j);
}

int32_t scanEngagementEnemy(const GameState& s, int i) {
    const GameObject& o = s.obj(i);
    const int32_t last = lastIndex(s);
    for (int32_t j = 1; j <= last; ++j)
        if (engagementMatch(o, s.obj(j), i, j)) return j;
    return 0;
}

int32_t scanGunTarget(const GameState& s, int i) {
    const GameObject& p = s.obj(i);
    const int32_t last = lastIndex(s);
    int32_t found = 0;
    for (int32_t j = 1; j <= last; ++j) {
        const GameObject& o = s.obj(j);
        if (gunMatch(p, o, i, j)) {
            found = j;
            if (o.kind != kind::Planet) break;
        }
    }
    return found;
}

int32_t findEngagementEnemy(const GameState& s, int i) {
    if (!indexUsable(s)) return scanEngagementEnemy(s, i);
    const GameObject& o = s.obj(i);
    const int32_t last = lastIndex(s);
    int32_t best = 0;
    visitCandidates(o.x, o.y, 400, [&](int32_t j) {
        if (best != 0 && j >= best) return false;  // the cell holds nothing earlier from here on
        if (j > last) return false;
        if (!engagementMatch(o, s.obj(j), i, j)) return true;
        best = j;
        return false;
    });
    return best;
}

int32_t findGunTarget(const GameState& s, int i) {
    if (!indexUsable(s)) return scanGunTarget(s, i);
    const GameObject& p = s.obj(i);
    const int32_t last = lastIndex(s);
    int32_t firstCruiser = 0, lastPlanet = 0;
    visitCandidates(p.x, p.y, 600, [&](int32_t j) {
        if (firstCruiser != 0 && j >= firstCruiser) return false;
        if (j > last) return false;
        const GameObject& o = s.obj(j);
        if (!gunMatch(p, o, i, j)) return true;
        if (o.kind != kind::Planet) {
            firstCruiser = j;
            return false;
        }
        if (j > lastPlanet) lastPlanet = j;
        return true;
    });
    return firstCruiser != 0 ? firstCruiser : lastPlanet;
}
