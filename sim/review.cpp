// ReviewPass: guard posting and patrol, engagement in contested sectors,
// retaliation, the end-of-game counts, selection and drawing, and the wreck
// countdown.
#include <cstdint>
#include <cstdlib>

#include "render/cruisers.h"
#include "sim/boxes.h"
#include "sim/combat.h"
#include "sim/computer.h"
#include "sim/passes.h"
#include "sim/sector_index.h"
#include "state/helpers.h"

namespace {


void guardPatrol(GameState& s, int i) {
    GameObject& o = s.obj(i);
    // 1.1. The computer clans post their warships anew every tick.
    if (o.owner != PlayerClan) computerGuardPosting(s, i);
    // 1.2. A guard patrols random points within 400 units of its planet.
    const bool guard = (o.owner != PlayerClan && o.guardPlanet != -1) || (o.owner == PlayerClan && o.guarding == 1);
    if (!guard) {
        o.guarding = 0;
        return;
    }
    if (o.engaged == 0) {
        if (o.thrusting == 0 || distance(o.x, o.destX) >= 400 || distance(o.y, o.destY) >= 400) {
            const GameObject& p = refObject(s, o.guardPlanet);
            o.destX = wrapSub(wrapAdd(p.x, random(s, 800)), 400);
            o.destY = wrapSub(wrapAdd(p.y, random(s, 800)), 400);
        }
        o.target = 0;
    }
    o.guarding = 1;
}

// 2. In a contested sector a warship not hit this tick picks the first enemy
// within 400 units by itself.
void engagement(GameState& s, int i, const SectorIndex& index) {
    GameObject& o = s.obj(i);
    if (o.lastAttacker != 0 || o.orderTimer >= 5) return;
    if (s.sectorOwner[sectorIndexOf(o.x)][sectorIndexOf(o.y)] != 9) return;
    const int32_t j = index.engagementEnemy(s, i);
    if (j != 0) o.target = j;
    o.engaged = j != 0 ? 1 : 0;
}

// 3. Whoever hit the object this tick becomes its target, unless the order
// is fresh or the attacker is a wreck, a colonizer or a planet.
void retaliation(GameState& s, int i) {
    GameObject& o = s.obj(i);
    if (o.damageTaken <= 0 || o.kind == kind::Rhydon || o.orderTimer >= 5) return;
    const GameObject& a = refObject(s, o.lastAttacker);
    if (a.kind == kind::Wreck || a.kind == kind::Rhydon || a.kind == kind::Planet) return;
    o.target = o.lastAttacker;
}

}  // namespace

void ReviewPass(GameState& s, SectorIndex& index) {
    // Nothing moves in this pass, so the engagement search can read the
    // objects by sector.
    SectorIndexScope bySector(index, s);
    s.selectedCount = 0;
    for (int i = 1; i <= s.highestObject; ++i) {
        GameObject& o = s.obj(i);
        if (o.alive != 1) continue;
        if (o.kind == kind::Wreck) {
            // 7. Wreck: its explosion frame, then the countdown.
            drawExplosion(s, i);
            wreckCountdown(s, i);
            continue;
        }
        const bool planetOrColonizer = o.kind == kind::Planet || o.kind == kind::Rhydon;
        if (!planetOrColonizer) {
            guardPatrol(s, i);
            engagement(s, i, index);
        }
        retaliation(s, i);
        // 4..6.
        countForEndOfGame(s, i);
        gatherSelection(s, i);
        drawObject(s, i);
    }
}
