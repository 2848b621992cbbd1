// The sector index: a counting sort of the searchable objects by the sector of
// their position, each sector's objects in index order, plus the objects that
// came alive after the sort. The searches read only the sectors their range
// can reach, and each filed entry carries what they test, so they find the
// same object as a walk over the whole table.
#include "sim/sector_index.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "platform/worker_pool.h"
#include "sim/boxes.h"
#include "sim/combat.h"
#include "state/prefetch.h"

bool useLiteralScans = false;

namespace {

constexpr int GridSide = 65;             // cells 0..64 per axis; beyond the field clamps to the edge cells
constexpr int CellCount = GridSide * GridSide;

// An object filed under its cell, with what the searches ask of it. While the
// index is armed nothing moves, changes owner, dies or becomes a wreck (the
// passes that use it only add new cruisers, which are kept apart), so these
// copies answer for the record itself.
struct Entry {
    int32_t x, y;
    int32_t owner;
    int16_t index;
    uint8_t flags;  // AliveOne | IsPlanet
};
constexpr uint8_t AliveOne = 1;  // alive == 1 (a searchable object is alive; the files hold only 0 and 1)
constexpr uint8_t IsPlanet = 2;

int32_t searchEngagementEnemy(const GameState& s, int i);

struct SectorIndex {
    const GameState* armedFor = nullptr;                 // the state the index describes, or none
    std::array<int32_t, CellCount + 1> cellStart{};      // entries of cell c: [cellStart[c], cellStart[c + 1])
    std::array<Entry, MaxObjects> entries{};             // by cell, in index order per cell
    std::array<Entry, MaxObjects> staged{};              // scratch of the sort: the filed objects in index order
    std::array<int16_t, MaxObjects> stagedCell{};        // and their cells
    std::array<int32_t, CellCount + 1> cursor{};         // scratch of the sort: next free entry per cell
    std::array<int16_t, MaxObjects> placed{};            // objects that came alive after the sort
    int32_t placedCount = 0;
    // The highest object index the searches look at: highestObject when the
    // index was built or an object placed. Nothing else changes it while the
    // index is armed but the countdown of a wreck at the very top, after
    // every search of its pass; the searches that run beside that pass read
    // this copy.
    int32_t last = 0;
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

// Calls visitFiled(entry) for the filed candidates within reach - 1 of
// (x, y) on both axes of every cell that square touches, each cell in index
// order (false stops that cell); then visitPlaced(j) for every object placed
// since the sort, whose record must be checked in full.
template <typename VisitFiled, typename VisitPlaced>
void visitCandidates(int32_t x, int32_t y, int32_t reach, VisitFiled visitFiled, VisitPlaced visitPlaced) {
    const SectorIndex& ix = theIndex;
    const int x0 = cellOf(static_cast<int64_t>(x) - (reach - 1)), x1 = cellOf(static_cast<int64_t>(x) + (reach - 1));
    const int y0 = cellOf(static_cast<int64_t>(y) - (reach - 1)), y1 = cellOf(static_cast<int64_t>(y) + (reach - 1));
    for (int cx = x0; cx <= x1; ++cx) {
        for (int cy = y0; cy <= y1; ++cy) {
            const int c = cx * GridSide + cy;
            for (int32_t e = ix.cellStart[c]; e < ix.cellStart[c + 1]; ++e) {
                const Entry& en = ix.entries[e];
                if (distance(x, en.x) >= reach || distance(y, en.y) >= reach) continue;
                if (!visitFiled(en)) break;
            }
        }
    }
    for (int32_t k = 0; k < ix.placedCount; ++k) visitPlaced(static_cast<int32_t>(ix.placed[k]));
}

}  // namespace

void rebuildSectorIndex(const GameState& s) {
    SectorIndex& ix = theIndex;
    const int32_t last = lastIndex(s);
    ix.cellStart.fill(0);
    // One walk over the records: the searchable ones, in index order, with
    // their cells; the sort then reads only these.
    int32_t n = 0;
    // The entries' lines were read by the review's threads: they are asked
    // for to own while the walk goes on, a line every few objects (never more
    // entries than objects are filed).
    constexpr int32_t EntriesPerLine = 64 / sizeof(Entry);
    char* const entryLines = reinterpret_cast<char*>(ix.entries.data());
    for (int32_t j = 1; j <= last; ++j) {
        if (claimRecordsAhead && j % EntriesPerLine == 0)
            prefetchWrite(entryLines + static_cast<size_t>(j) * sizeof(Entry));
        const GameObject& o = s.obj(j);
        if (!searchable(o)) continue;
        const int c = cellOf(o.x) * GridSide + cellOf(o.y);
        Entry& en = ix.staged[n];
        en.x = o.x;
        en.y = o.y;
        en.owner = o.owner;
        en.index = static_cast<int16_t>(j);
        en.flags = static_cast<uint8_t>((o.alive == 1 ? AliveOne : 0) | (o.kind == kind::Planet ? IsPlanet : 0));
        ix.stagedCell[n] = static_cast<int16_t>(c);
        ix.cellStart[c + 1] += 1;
        ++n;
    }
    for (int c = 0; c < CellCount; ++c) ix.cellStart[c + 1] += ix.cellStart[c];
    // Filled in increasing index order, so each cell stays in index order.
    ix.cursor = ix.cellStart;
    for (int32_t k = 0; k < n; ++k) ix.entries[ix.cursor[ix.stagedCell[k]]++] = ix.staged[k];
    ix.placedCount = 0;
    ix.last = last;
    ix.armedFor = &s;
}

void releaseSectorIndex() { theIndex.armedFor = nullptr; }

bool sectorIndexArmed(const GameState& s) { return indexUsable(s); }

void warmSectorIndex() {
    const SectorIndex& ix = theIndex;
    const char* cells = reinterpret_cast<const char*>(ix.cellStart.data());
    for (size_t k = 0; k < sizeof ix.cellStart; k += 64) prefetchRead(cells + k);
    const char* entries = reinterpret_cast<const char*>(ix.entries.data());
    const size_t used = static_cast<size_t>(ix.cellStart[CellCount]) * sizeof(Entry);
    for (size_t k = 0; k < used; k += 64) prefetchRead(entries + k);
}


void noteObjectPlaced(const GameState& s, int32_t j) {
    SectorIndex& ix = theIndex;
    if (ix.armedFor != &s || j <= 0 || j >= MaxObjects) return;
    if (ix.placedCount >= MaxObjects) {
        ix.armedFor = nullptr;  // cannot happen with one placement per slot; walk the table rather than miss one
        return;
    }
    ix.placed[ix.placedCount++] = static_cast<int16_t>(j);
    ix.last = lastIndex(s);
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
    return searchEngagementEnemy(s, i);
}

namespace {

int32_t searchEngagementEnemy(const GameState& s, int i) {
    const GameObject& o = s.obj(i);
    const int32_t last = theIndex.last;
    int32_t best = 0;
    // Within reach by the filed position; the rest of the match from the entry.
    visitCandidates(
        o.x, o.y, 400,
        [&](const Entry& e) {
            const int32_t j = e.index;
            if (best != 0 && j >= best) return false;  // the cell holds nothing earlier from here on
            if (j > last) return false;
            if (e.owner == o.owner || (e.flags & AliveOne) == 0 || j == i) return true;
            best = j;
            return false;
        },
        [&](int32_t j) {
            if (j > last || (best != 0 && j >= best)) return;
            if (engagementMatch(o, s.obj(j), i, j)) best = j;
        });
    return best;
}

}  // namespace

int32_t findGunTarget(const GameState& s, int i) {
    if (!indexUsable(s)) return scanGunTarget(s, i);
    const GameObject& p = s.obj(i);
    const int32_t last = theIndex.last;
    int32_t firstCruiser = 0, lastPlanet = 0;
    auto take = [&](int32_t j, bool planet) {
        if (!planet) firstCruiser = j;
        else if (j > lastPlanet) lastPlanet = j;
    };
    visitCandidates(
        p.x, p.y, 600,
        [&](const Entry& e) {
            const int32_t j = e.index;
            if (firstCruiser != 0 && j >= firstCruiser) return false;
            if (j > last) return false;
            // Filed objects are alive, not wrecks and not neutral.
            if (e.owner == p.owner || j == i) return true;
            const bool planet = (e.flags & IsPlanet) != 0;
            take(j, planet);
            return planet;  // a cruiser is the first of its cell: stop there
        },
        [&](int32_t j) {
            if (j > last || (firstCruiser != 0 && j >= firstCruiser)) return;
            const GameObject& o = s.obj(j);
            if (gunMatch(p, o, i, j)) take(j, o.kind == kind::Planet);
        });
    return firstCruiser != 0 ? firstCruiser : lastPlanet;
}
