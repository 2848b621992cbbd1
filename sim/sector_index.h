// Objects by 1024-unit sector, for the two searches that would otherwise walk
// the whole object table: the engagement search and the planet gun's scan.
#pragma once

#include <cstdint>

#include "state/game_state.h"

// Test switch: when set, both searches walk the object table as written
// even while an index is armed (the differential test compares the two).
extern bool useLiteralScans;

// Files every object that either search can find (alive, not a wreck, not
// neutral) under the sector of its position as it stands now, with its owner,
// and arms the index for s. Valid while no filed object moves, changes owner
// or kind, or dies, and no other object comes alive except through
// noteObjectPlaced: true inside the planet pass and inside the review pass,
// for which the tick builds it.
void rebuildSectorIndex(const GameState& s);
// Disarms the index: the searches walk the table again.
void releaseSectorIndex();

// Builds the index for s for the lifetime of the scope.
class SectorIndexScope {
public:
    explicit SectorIndexScope(const GameState& s) { rebuildSectorIndex(s); }
    ~SectorIndexScope() { releaseSectorIndex(); }
    SectorIndexScope(const SectorIndexScope&) = delete;
    SectorIndexScope& operator=(const SectorIndexScope&) = delete;
};

// Object j has just come alive at its position (a finished cruiser): the
// armed index takes it in. Does nothing while no index is armed for s.
void noteObjectPlaced(const GameState& s, int32_t j);

// The index is armed for s and the searches read it: of the other objects
// they then read only the index, and the records of those placed since it
// was built, so they may run on several threads beside a pass that changes
// nothing of those.
bool sectorIndexArmed(const GameState& s);
// Asks the calling thread's cache for the whole index, line after line: a
// thread about to search it many times then reads from its own cache rather
// than wait on the builder's, one scattered line at a time.
void warmSectorIndex();

// Engagement search of object i: the first j = 1..highestObject with
// |x - xj| < 400, |y - yj| < 400, another owner, alive, j != i, not a wreck
// and not neutral; 0 when there is none.
int32_t findEngagementEnemy(const GameState& s, int i);
// The planet gun's scan of planet i: every object within 600 units (strictly,
// on both axes) of another owner, not neutral, alive, j != i and not a wreck
// becomes the target, and the scan stops at the first that is not a planet.
// So: the first such cruiser in index order, or else the last such planet.
int32_t findGunTarget(const GameState& s, int i);

// The same two searches as plain walks over the object table.
int32_t scanEngagementEnemy(const GameState& s, int i);
int32_t scanGunTarget(const GameState& s, int i);
