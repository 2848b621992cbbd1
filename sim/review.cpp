// ReviewPass: guard posting and patrol, engagement in contested sectors,
// retaliation, the end-of-game counts, selection and drawing, and the wreck
// countdown.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "render/cruisers.h"
#include "sim/boxes.h"
#include "sim/combat.h"
#include "sim/computer.h"
#include "sim/passes.h"
#include "sim/review_ahead.h"
#include "sim/sector_index.h"
#include "state/helpers.h"

namespace {

int64_t distance(int32_t a, int32_t b) { return std::llabs(static_cast<int64_t>(a) - b); }

// 1.2. A guard patrols random points within 400 units of its planet. True
// when it draws a new point (done in order, patrolPoint).
bool guardPatrol(GameObject& o) {
    const bool guard = (o.owner != PlayerClan && o.guardPlanet != -1) || (o.owner == PlayerClan && o.guarding == 1);
    if (!guard) {
        o.guarding = 0;
        return false;
    }
    bool draws = false;
    if (o.engaged == 0) {
        draws = o.thrusting == 0 || distance(o.x, o.destX) >= 400 || distance(o.y, o.destY) >= 400;
        o.target = 0;
    }
    o.guarding = 1;
    return draws;
}

void patrolPoint(GameState& s, int i, int32_t planetX, int32_t planetY) {
    GameObject& o = s.obj(i);
    o.destX = wrapSub(wrapAdd(planetX, random(s, 800)), 400);
    o.destY = wrapSub(wrapAdd(planetY, random(s, 800)), 400);
}

// 2. In a contested sector a warship not hit this tick picks the first enemy
// within 400 units by itself.
void engagement(const GameState& s, int i, GameObject& o) {
    if (o.lastAttacker != 0 || o.orderTimer >= 5) return;
    if (s.sectorOwner[sectorIndexOf(o.x)][sectorIndexOf(o.y)] != 9) return;
    const int32_t j = findEngagementEnemy(s, i);
    o.target = j != 0 ? j : o.target;
    o.engaged = j != 0 ? 1 : 0;
}

// 3. Whoever hit the object this tick becomes its target, unless the order
// is fresh or the attacker is a wreck, a colonizer or a planet.
void retaliation(const GameState& s, GameObject& o) {
    if (o.damageTaken <= 0 || o.kind == kind::Rhydon || o.orderTimer >= 5) return;
    const GameObject& a = refObject(s, o.lastAttacker);
    if (a.kind == kind::Wreck || a.kind == kind::Planet || a.kind == kind::Rhydon) return;
    o.target = o.lastAttacker;
}

// The fog cell the minimap dot of an object will read, and its attacker.
void prefetchAhead(const GameState& s, int i) {
    if (i + PrefetchAhead >= MaxObjects) return;
    const GameObject& o = s.obj(i + PrefetchAhead);
    const int32_t cx = o.x / 64, cy = o.y / 64;
    if (cx >= 0 && cy >= 0 && cx <= 1023 && cy <= 1023) prefetchRead(&s.fog[cx][cy]);
    if (o.lastAttacker != 0) prefetchObject(s, o.lastAttacker);
}

// The steps of object i that depend on the order of the objects.
void reviewInOrder(GameState& s, int i, uint8_t task, const ReviewLeftovers& left) {
    if ((task & review_task::Wreck) != 0) {
        // 7. Wreck: its explosion frame, then the countdown.
        drawExplosion(s, i);
        wreckCountdown(s, i);
        return;
    }
    if ((task & review_task::Patrol) != 0) patrolPoint(s, i, left.patrolX, left.patrolY);
    if ((task & review_task::OnScreen) != 0) drawObjectOnScreen(s, i);
    if ((task & review_task::Dot) != 0) drawMinimapDot(s, left.dot);
}

}  // namespace

// Run for every object, in parts on several threads at once: it reads of
// other objects only what the pass changes in none (their kind, position,
// owner and life but for the wrecks' countdown, the planets), and writes
// object i alone.
uint8_t reviewAhead(GameState& s, int32_t i, ReviewLeftovers& left, ReviewPartSums& sums) {
    prefetchAhead(s, i);
    GameObject& o = s.obj(i);
    if (o.alive != 1) return 0;
    if (o.kind == kind::Wreck) return review_task::Wreck;
    uint8_t task = 0;
    const bool planetOrColonizer = o.kind == kind::Planet || o.kind == kind::Rhydon;
    if (!planetOrColonizer) {
        // 1.1. The computer clans post their warships anew every tick.
        if (o.owner != PlayerClan) computerGuardPosting(s, i);
        if (guardPatrol(o)) {
            const GameObject& p = refObject(s, o.guardPlanet);
            left.patrolX = p.x;
            left.patrolY = p.y;
            task |= review_task::Patrol;
        }
        engagement(s, i, o);
    }
    retaliation(s, o);
    // 4..6.
    countForEndOfGame(sums.counts, o);
    gatherSelection(sums.selection, o, i);
    if (inDrawnArea(s, o.x, o.y)) task |= review_task::OnScreen;
    if (hasMinimapDot(s, o)) {
        left.dot = minimapDotOf(s, o);
        task |= review_task::Dot;
    }
    return task;
}

void ReviewPass(GameState& s) {
    // Nothing moves in this pass: the objects are reviewed in parallel
    // first, and walked in order for the rest, part by part.
    const int parts = startReviewAhead(s, sectorIndexArmed(s));
    const uint8_t* const tasks = reviewTasks();
    const ReviewLeftovers* const left = reviewLeftovers();
    s.selectedCount = 0;
    for (int k = 0; k < parts; ++k) {
        const ReviewPartSums& sums = awaitReviewPart(k);
        // The first selected object is the focus from its own step on.
        const int32_t focus = s.selectedCount == 0 && sums.selection.count > 0 ? sums.selection.first : 0;
        const int32_t first = k == 0 ? 1 : k * ReviewPartSize, end = (k + 1) * ReviewPartSize;
        const int32_t stop = std::min({end, s.highestObject + 1, MaxObjects});
        // What the part's thread wrote, asked for all at once, so that the
        // walk does not wait for it line by line: what it left, and the
        // guards' records.
        const char* leftLines = reinterpret_cast<const char*>(left + first);
        for (size_t b = 0; b < sizeof(ReviewLeftovers) * static_cast<size_t>(std::max(0, stop - first)); b += 64)
            prefetchRead(leftLines + b);
        for (int32_t i = first; i < stop; ++i)
            if ((tasks[i] & review_task::Patrol) != 0) prefetchWrite(&s.obj(i).destX);
        // The countdown of a wreck at the very top lowers highestObject: the
        // walk ends there, as the pass does.
        for (int32_t i = first; i < stop && i <= s.highestObject; ++i) {
            if (i == focus) s.focusObject = focus;
            const uint8_t task = tasks[i];
            if (task != 0) reviewInOrder(s, i, task, left[i]);
        }
        addEndOfGameCount(s, sums.counts);
        addSelection(s, sums.selection);
    }
    finishReviewAhead();
}
