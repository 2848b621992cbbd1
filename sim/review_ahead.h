// The review pass in two walks. Most of an object's review reads and writes
// only that object, or what the pass changes in no object: it runs first, on
// the worker pool in parts of consecutive objects. The pass then walks each
// part in order, as soon as it is done, for what depends on that order: the
// random draws, the drawing, the minimap dots, the wrecks' countdown.
#pragma once

#include <cstdint>

#include "render/cruisers.h"
#include "sim/computer.h"
#include "state/game_state.h"

// What the ordered walk still has to do for an object.
namespace review_task {
constexpr uint8_t Patrol = 1;    // a guard draws a new patrol point
constexpr uint8_t Wreck = 2;     // a wreck's explosion frame and countdown
constexpr uint8_t OnScreen = 4;  // drawn in the drawn area
constexpr uint8_t Dot = 8;       // a minimap dot
}  // namespace review_task

// What a part gathers for the game's totals.
struct ReviewPartSums {
    EndOfGameCount counts;
    SelectionGather selection;
};

// What the ordered walk needs of an object besides its tasks, kept apart
// from the record so that the walk reads none of the records the parts wrote.
struct ReviewLeftovers {
    MinimapDot dot;               // with review_task::Dot
    int32_t patrolX = 0, patrolY = 0;  // with review_task::Patrol: the guarded planet's position
};

// The review of object i done ahead, with the pass's rules (sim/review):
// its tasks for the ordered walk, what that walk needs in left, its counts in
// sums.
uint8_t reviewAhead(GameState& s, int32_t i, ReviewLeftovers& left, ReviewPartSums& sums);

// Objects per part.
constexpr int32_t ReviewPartSize = 256;

// Starts the parts for every object of s, on the worker pool when parallel
// (the searches then read the sector index alone), else each one on the
// caller's thread when awaited. Gives the number of parts.
int startReviewAhead(GameState& s, bool parallel);
// Returns when part k is done (helping with the parts meanwhile), with its sums.
const ReviewPartSums& awaitReviewPart(int k);
// The tasks, and what goes with them, that the parts left, by object index.
const uint8_t* reviewTasks();
const ReviewLeftovers* reviewLeftovers();
// Returns when every part is done: nothing of the work ahead runs after.
void finishReviewAhead();
