// Shots, the kamikaze blast, damage application with shields and super
// shields, destruction with its rewards, and the wreck countdown.
#include "sim/combat.h"

#include <cstdint>
#include <cstdlib>

#include "state/helpers.h"

namespace {

// A clan table index for an owner code: out-of-range owners touch nothing.
bool isClanIndex(int32_t owner) { return owner >= 0 && owner <= 10; }


void hit(GameState& s, int target, int shooter) {
    GameObject& t = refObject(s, target);
    if (&t == &s.obj(0)) return;  // the empty record is never written
    t.damageTaken = wrapAdd(t.damageTaken, s.obj(shooter).attack);
    t.lastAttacker = shooter;
}

void postDestructionMessage(GameState& s, const GameObject& o) {
    const bool planet = o.kind == kind::Planet;
    const bool mine = o.owner == PlayerClan;
    if (!planet && mine && s.messageTime < 400) postMessage(s, "One of YOUR cruisers has been destroyed");
    else if (!planet && !mine && s.messageTime < 300) postMessage(s, "One of enemy cruisers has been destroyed");
    else if (planet && mine) postMessage(s, "One of YOUR PLANETS has been destroyed");
    else if (planet && !mine) postMessage(s, "One of enemy PLANETS has been destroyed");
}

// The reward's draws are made for every killer; only one that still fights
// has its fields changed.
void rewardKiller(GameState& s, GameObject& k) {
    const bool fights = isLiving(k);
    if (fights) {
        k.forceField = wrapAdd(k.forceField, 1);
        k.maxForceField = wrapAdd(k.maxForceField, 1);
    }
    if (random(s, 10) == 4) {
        if (fights) k.maxSpeed = wrapAdd(k.maxSpeed, 1);
    } else if (random(s, 10) == 4) {
        if (fights) k.attack = wrapAdd(k.attack, 1);
    }
}

}  // namespace

void fireShot(GameState& s, int i) {
    GameObject& o = s.obj(i);
    o.firing = o.firing ? 0 : 1;
    if (o.firing == 1) hit(s, o.target, i);
}

void kamikazeCheck(GameState& s, int i) {
    GameObject& o = s.obj(i);
    if (o.target == 0 || refObject(s, o.target).alive != 1) return;
    if (distance(o.x, o.destX) < o.speed && distance(o.y, o.destY) < o.speed) {
        hit(s, o.target, i);
        makeWreck(s, i);
    }
}

void makeWreck(GameState& s, int i) {
    for (int g = 0; g < 10; ++g) s.groupMembers[g][i] = 0;
    s.obj(i).kind = kind::Wreck;
    s.obj(i).forceField = 3;
}

void applyDamage(GameState& s, int i) {
    GameObject& o = s.obj(i);
    const bool planet = o.kind == kind::Planet;
    if (planet && o.hasSuperShield) o.damageTaken /= 2;
    o.forceField = wrapSub(o.forceField, o.damageTaken);
    if (planet && !o.hasShield) {
        o.people = wrapSub(o.people, o.damageTaken / 2);
        if (o.people < 50) o.people = 50;
    } else if (planet && o.damageTaken > 0) {
        s.clanFuel[o.owner] = wrapSub(s.clanFuel[o.owner], 1);
    }
    if ((o.owner == PlayerClan && planet && o.damageTaken > 0 && s.alertPlanetAttacked == 0) ||
        s.attackSeenThisTick == 1) {
        s.alertPlanetAttacked = 1;
        s.attackSeenThisTick = 1;
    } else {
        s.alertPlanetAttacked = 0;
    }
    o.damageTaken = 0;
    if (o.forceField <= 0) destroyObject(s, i);
}

void destroyObject(GameState& s, int i) {
    GameObject& o = s.obj(i);
    const int32_t killerIndex = o.lastAttacker;
    GameObject& k = refObject(s, killerIndex);
    // 1, 2. Message and the loss alert.
    postDestructionMessage(s, o);
    if (o.owner == PlayerClan) s.alertLoss = 1;
    // 3. The explosion sound, for a loss on screen or any planet.
    const int64_t left = static_cast<int64_t>(s.cameraX) - 100, top = static_cast<int64_t>(s.cameraY) - 100;
    const int64_t right = static_cast<int64_t>(s.cameraX) + s.screenWidth + 100;
    const int64_t bottom = static_cast<int64_t>(s.cameraY) + s.screenHeight + 100;
    if ((left < o.x && o.x < right && top < o.y && o.y < bottom) || o.kind == kind::Planet)
        s.destructionRequest = true;
    // 4. Score for the player's kills.
    if (k.owner == PlayerClan) s.score = wrapAdd(s.score, 1);
    // 5. Fuel passes from the loser's clan to the killer's.
    const int32_t f = wrapMul(o.maxForceField, 2) / 5;
    if (killerIndex != 0 && isClanIndex(k.owner)) s.clanFuel[k.owner] = wrapAdd(s.clanFuel[k.owner], f);
    if (isClanIndex(o.owner)) {
        s.clanFuel[o.owner] = wrapSub(s.clanFuel[o.owner], f);
        if (s.clanFuel[o.owner] < 0) s.clanFuel[o.owner] = 0;
    }
    // 6. The killer's reward. A killer that has itself become a wreck (a
    // Cloyster-13's blast, or destroyed earlier in this pass) keeps its
    // fields, else only its explosion countdown would be lengthened; its
    // draws are still made, so the sequence of draws stays the rule's.
    if (killerIndex != 0) rewardKiller(s, k);
    // 7, 8. Out of every group, and a wreck.
    makeWreck(s, i);
}

void wreckCountdown(GameState& s, int i) {
    GameObject& o = s.obj(i);
    o.selected = 0;  // a wreck is no longer part of the selection
    o.forceField = wrapSub(o.forceField, 1);
    if (o.forceField <= 0) freeObject(s, i);
}
