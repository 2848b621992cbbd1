// PlanetPass: the fourteen steps of every planet, 1..80 in index order, and the
// small steps (fog, regeneration, the clan's planet list, the attacker record).
#include "sim/passes.h"

#include "render/world.h"
#include "sim/planet_steps.h"

namespace {

// Step 1: a 10 x 10 block of fog cells around the player's planet is explored.
void exploreAround(GameState& s, const GameObject& p) {
    const int cx = p.x / 64, cy = p.y / 64;
    for (int a = -5; a <= 4; ++a) {
        const int gx = cx + a;
        if (gx < 0 || gx >= static_cast<int>(s.fog.size())) continue;
        for (int b = -5; b <= 4; ++b) {
            const int gy = cy + b;
            if (gy < 0 || gy >= static_cast<int>(s.fog[gx].size())) continue;
            s.fog[gx][gy] = 0;
        }
    }
}

// Steps 1 to 12, for a planet owned by a clan (whatever its kind).
void ownedPlanetSteps(GameState& s, int i, SectorIndex& index) {
    GameObject& p = s.obj(i);
    if (p.owner == PlayerClan) exploreAround(s, p);
    planetGun(s, i, index);
    // 6. Regeneration.
    if (p.forceField < p.maxForceField && s.tickCounter % 8 == 2) p.forceField += 1;
    // 7. The clan's planet list, in index order.
    s.clanPlanetList[p.owner][s.clanPlanets[p.owner]] = i;
    s.clanPlanets[p.owner] += 1;
    planetGrowth(s, i);
    planetIncome(s, i);
    // The clans' attacker record: only a gun that fired earlier in this pass can
    // have hit the planet. The next tick's upkeep pass reads it.
    if (p.owner != PlayerClan && p.damageTaken > 0) s.attackerRecord[p.owner] = p.lastAttacker;
    if (p.owner != PlayerClan && s.tickCounter % 10 == 9 && p.buildKind == 0) computerBuildingProgram(s, i);
    startConstruction(s, i);
    planetConstruction(s, i, index);
}

}  // namespace

void PlanetPass(GameState& s, SectorIndex& index) {
    // Nothing moves in this pass, so the guns' scans can read the objects by sector.
    SectorIndexScope bySector(index, s);
    for (int i = 1; i <= PlanetCount; ++i) {
        const int owner = s.obj(i).owner;
        if (owner >= 1 && owner <= 8) ownedPlanetSteps(s, i, index);
        drawPlanet(s, i);
        if (s.obj(i).alive == 0) revivePlanet(s, i);
    }
}

void revivePlanet(GameState& s, int i) {
    GameObject& p = s.obj(i);
    p.alive = 1;
    p.people = 0;
    p.kind = kind::Planet;
    p.owner = NeutralOwner;
    p.buildKind = 0;
    p.buildProgress = 0;
    p.buildTotal = 0;
    p.forceField = 1500;
    p.maxForceField = 1500;
    p.hasZerkovanPlant = p.hasRhydonPlant = p.hasMoltresPlant = p.hasCloysterPlant = 0;
    p.hasLab = p.hasGun = p.hasShield = p.hasSuperShield = 0;
    p.mineLevel = 0;
    p.factoryLevel = 0;
}
