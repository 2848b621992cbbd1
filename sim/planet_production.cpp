// Cruiser production (planet pass steps 11 and 12): the start of a construction, its progress with the factory levels,
// and the finished cruiser with its first orders.
#include "sim/planet_steps.h"

#include "sim/sector_index.h"
#include "state/cruiser_kinds.h"
#include "state/helpers.h"

namespace {

bool hasPlantFor(const GameObject& p, int code) {
    switch (code) {
    case kind::Rhydon: return p.hasRhydonPlant != 0;
    case kind::Zerkovan: return p.hasZerkovanPlant != 0;
    case kind::Cloyster: return p.hasCloysterPlant != 0;
    case kind::Moltres: return p.hasMoltresPlant != 0;
    case kind::Gengar:
        return p.hasZerkovanPlant && p.hasRhydonPlant && p.hasMoltresPlant && p.hasCloysterPlant;
    default: return false;
    }
}

bool requirementsHold(const GameState& s, const GameObject& p, const CruiserKind& k) {
    const int c = p.owner;
    return s.clanFuel[c] >= k.fuel && s.clanIron[c] >= k.iron && p.people >= k.peopleNeeded &&
           hasPlantFor(p, k.code) && s.clanCruisers[c] < CruiserLimit &&
           (k.code != kind::Rhydon || s.clanPlanets[c] < PlanetCount);
}

void finishCruiser(GameState& s, int i, SectorIndex& index) {
    GameObject& p = s.obj(i);
    const int32_t j = allocateObject(s);
    if (j == 0) {
        postMessage(s, "Cannot create unit, max to 8999");
        return;
    }
    GameObject& c = s.obj(j);
    c.alive = 1;
    if (j > s.highestObject) s.highestObject = j;
    c.kind = p.buildKind;
    c.maxForceField = c.forceField = p.buildTotal;
    c.firing = 0;
    c.selected = 0;
    c.thrusting = 1;
    c.reserved5 = 0;
    c.direction = 7;
    c.owner = p.owner;
    c.damageTaken = 0;
    c.lastAttacker = 0;
    c.target = 0;
    c.orderTarget = 0;
    c.guarding = 0;
    c.engaged = 0;
    // The cruiser starts at rest and in no selection group: a reused slot
    // would otherwise keep its dead occupant's speed, order timer and groups.
    c.speed = 0;
    c.orderTimer = 0;
    for (auto& group : s.groupMembers) group[j] = 0;
    c.x = p.x;
    c.y = p.y;
    index.notePlaced(s, j);  // later guns of this pass can see it
    c.destX = p.destX;
    c.destY = p.destY;
    // Without a rally point the player's new cruiser guards its home planet.
    if (p.destX == p.x && p.destY == p.y && p.owner == PlayerClan) {
        c.guardPlanet = i;
        c.guarding = 1;
    }
    c.orderX = p.destX;
    c.orderY = p.destY;
    // A computer cruiser's first orders: a random point, and a random planet
    // for a colonizer.
    if (p.owner != PlayerClan) {
        c.destX = random(s, 60000) + 2000;
        c.destY = random(s, 60000) + 2000;
        if (c.kind == kind::Rhydon) c.target = random(s, 80) + 1;
    }
    if (p.people < 0) p.people = 0;
    c.attack = p.attack;
    c.maxSpeed = p.maxSpeed;
    c.speedLimit = c.maxSpeed;
    p.buildKind = 0;
    p.buildProgress = 0;
    if (p.hasLab) {
        c.attack = wrapMul(c.attack, 3) / 2;
        c.maxForceField = wrapMul(c.maxForceField, 4) / 3;
        c.forceField = c.maxForceField;
        c.maxSpeed = wrapMul(c.maxSpeed, 5) / 3;
        c.speedLimit = c.maxSpeed;
    }
}

}  // namespace

void startConstruction(GameState& s, int i) {
    GameObject& p = s.obj(i);
    for (const CruiserKind& k : cruiserKinds) {
        if (!requirementsHold(s, p, k)) continue;
        // The draw is made whenever the requirements hold; the player's planets
        // ignore it and follow their repeat order only.
        const bool drawn = random(s, k.drawRange) == k.drawHit;
        const bool ordered = (drawn && p.owner != PlayerClan) || p.repeatBuild == k.code;
        if (!ordered || p.buildKind != 0) continue;
        p.buildKind = static_cast<uint8_t>(k.code);
        p.buildProgress = 0;
        p.buildTotal = k.work;
        p.attack = k.attack;
        p.maxSpeed = k.topSpeed;
        p.people = wrapSub(p.people, k.peopleTaken);
        s.clanFuel[p.owner] = wrapSub(s.clanFuel[p.owner], k.fuel);
        s.clanIron[p.owner] = wrapSub(s.clanIron[p.owner], k.iron);
        return;
    }
}

void planetConstruction(GameState& s, int i, SectorIndex& index) {
    GameObject& p = s.obj(i);
    if (p.buildKind == 0) return;
    // Only a cruiser kind can be built. A saved game may hold any other code on
    // a planet's wreck or free slot, which still run this step: it is dropped.
    if (!isCruiserKind(p.buildKind)) {
        p.buildKind = 0;
        p.buildProgress = 0;
        return;
    }
    if (p.buildProgress < p.buildTotal) {
        static constexpr int32_t factoryBonus[4] = {0, 1, 2, 4};
        const int32_t level = p.factoryLevel;
        const int32_t bonus = level >= 1 && level <= 3 ? factoryBonus[level] : 0;
        p.buildProgress = wrapAdd(p.buildProgress, 1 + bonus);
    } else {
        finishCruiser(s, i, index);
    }
}
