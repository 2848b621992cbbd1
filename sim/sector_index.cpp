// The sector index: a counting sort of the searchable objects by the sector of
// their position, each sector's objects in index order, plus the objects that
// came alive after the sort. The searches read only the sectors their range
// can reach and check every candidate's current fields, so they find the same
// object as a walk over the whole table.
#include "sim/sector_index.h"

#include "state/helpers.h"

namespace {

// Cell of a world coordinate by floor division, clamped into 0..64, so that
// the cells of a coordinate range are the cells between those of its ends.
int cellOf(int64_t v) {
    if (v < 0) return 0;
    const int64_t c = v >> 10;
    return c > 64 ? 64 : static_cast<int>(c);
}

bool searchable(const GameObject& o) { return o.alive != 0 && o.kind != kind::Wreck && o.owner != NeutralOwner; }

bool engagementMatch(const GameObject& o, const GameObject& e, int i, int j) {
    return distance(o.x, e.x) < 400 && distance(o.y, e.y) < 400 && e.owner != o.owner && e.alive == 1 && j != i &&
           e.kind != kind::Wreck && e.owner != NeutralOwner;
}

bool gunMatch(const GameObject& p, const GameObject& o, int i, int j) {
    return distance(p.x, o.x) < 600 && distance(p.y, o.y) < 600 && o.owner != p.owner && o.owner != NeutralOwner &&
           o.alive != 0 && j != i && o.kind != kind::Wreck;
}

}  // namespace

// Calls visit(j) for the candidates within reach - 1 of (x, y) on both axes
// (by the positions at the build, which nothing has changed since) of every
// cell that square touches, each cell in index order; visit returns false to
// stop that cell. Then for every object placed since the build.
template <typename Visit>
void SectorIndex::visitCandidates(int32_t x, int32_t y, int32_t reach, Visit visit) const {
    const int x0 = cellOf(int64_t(x) - (reach - 1)), x1 = cellOf(int64_t(x) + (reach - 1));
    const int y0 = cellOf(int64_t(y) - (reach - 1)), y1 = cellOf(int64_t(y) + (reach - 1));
    for (int cx = x0; cx <= x1; ++cx) {
        for (int cy = y0; cy <= y1; ++cy) {
            const int c = cx * GridSide + cy;
            for (int32_t e = cellStart_[c]; e < cellStart_[c + 1]; ++e) {
                if (distance(x, entryX_[e]) >= reach || distance(y, entryY_[e]) >= reach) continue;
                if (!visit(static_cast<int32_t>(entries_[e]))) break;
            }
        }
    }
    for (int32_t k = 0; k < placedCount_; ++k) visit(static_cast<int32_t>(placed_[k]));
}

void SectorIndex::build(const GameState& s) {
    const int32_t last = lastIndex(s);
    cellStart_.fill(0);
    for (int32_t j = 1; j <= last; ++j) {
        const GameObject& o = s.obj(j);
        cellOfObject_[j] = -1;
        if (!searchable(o)) continue;
        const int c = cellOf(o.x) * GridSide + cellOf(o.y);
        cellOfObject_[j] = static_cast<int16_t>(c);
        cellStart_[c + 1] += 1;
    }
    for (int c = 0; c < CellCount; ++c) cellStart_[c + 1] += cellStart_[c];
    // Filled in increasing index order, so each cell stays in index order.
    cursor_ = cellStart_;
    for (int32_t j = 1; j <= last; ++j) {
        const int c = cellOfObject_[j];
        if (c < 0) continue;
        const int32_t e = cursor_[c]++;
        entries_[e] = static_cast<int16_t>(j);
        entryX_[e] = s.obj(j).x;
        entryY_[e] = s.obj(j).y;
    }
    placedCount_ = 0;
    builtFor_ = &s;
}

void SectorIndex::notePlaced(const GameState& s, int32_t j) {
    if (builtFor_ != &s || j <= 0 || j >= MaxObjects) return;
    if (placedCount_ >= MaxObjects) {
        builtFor_ = nullptr;  // cannot happen with one placement per slot; walk the table rather than miss one
        return;
    }
    placed_[placedCount_++] = static_cast<int16_t>(j);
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

int32_t SectorIndex::engagementEnemy(const GameState& s, int i) const {
    if (!usable(s)) return scanEngagementEnemy(s, i);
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

int32_t SectorIndex::gunTarget(const GameState& s, int i) const {
    if (!usable(s)) return scanGunTarget(s, i);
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
