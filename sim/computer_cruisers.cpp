// The computer clans' cruiser decisions: the target choice of the upkeep pass
// (with the answer to an attack on the clan's planets) and the guard posting
// of the review pass.
#include "sim/computer.h"

#include "state/helpers.h"

namespace {

bool computerClan(int owner) { return owner >= 2 && owner <= 8; }
bool validIndex(int32_t j) { return j > 0 && j < MaxObjects; }

}  // namespace

// Rules 1 and 2 make their draws first, exactly as they stand; the answer to
// an attack comes after them, with its own random(10) = 4, so when it fires it
// replaces whatever rule 1 just drew. The attacker record it reads was filled
// by the previous tick's planet pass.
void computerTargetChoice(GameState& s, int i) {
    GameObject& o = s.obj(i);
    if (!computerClan(o.owner)) return;
    if (isWarshipKind(o.kind)) {
        const bool neutralTarget = validIndex(o.target) && s.obj(o.target).owner == NeutralOwner;
        if ((o.target == 0 || neutralTarget) && o.guarding == 0) {
            o.target = random(s, s.highestObject);
            if (s.obj(o.target).owner == o.owner) o.target = 0;
        }
        const int32_t attacker = s.attackerRecord[o.owner];
        if (attacker > 0 && attacker < MaxObjects && random(s, 10) == 4) o.target = attacker;
    } else if (o.kind == kind::Rhydon) {
        const bool ownTarget = validIndex(o.target) && s.obj(o.target).owner == o.owner;
        if (o.target == 0 || ownTarget) o.target = random(s, 80) + 1;
    }
}

// g is the smallest integer not below 1.2 n (1 for n = 0): warships whose
// index leaves a remainder k < n guard the clan's k-th planet, the rest roam.
void computerGuardPosting(GameState& s, int i) {
    GameObject& o = s.obj(i);
    if (!computerClan(o.owner) || !isWarshipKind(o.kind)) return;
    const int32_t n = s.clanPlanets[o.owner];
    const int32_t g = n <= 0 ? 1 : (6 * n + 4) / 5;
    const int32_t k = i % g;
    o.guardPlanet = k >= n ? -1 : s.clanPlanetList[o.owner][k];
}
