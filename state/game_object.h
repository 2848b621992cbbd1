// GameObject: the 144-byte record of the object table. Its byte layout is also
// the record of the saved-game file, so every offset is checked below.
#pragma once

#include <cstddef>
#include <cstdint>

struct GameObject {
    uint8_t headingReversed;   // 1: the move subtracts the heading vector instead of adding it
    uint8_t alive;             // 1 = record in use, 0 = free slot
    uint8_t firing;            // 1 on a tick in which the cruiser fires
    uint8_t selected;          // selected by the player
    uint8_t thrusting;         // engine on this tick
    uint8_t reserved5;         // always 0, never read
    uint8_t gap6[2];           // unused, 0 in files we write
    int32_t forceField;        // hit points; for a wreck the explosion countdown 3, 2, 1
    int32_t maxForceField;     // regeneration stops here
    int32_t direction;         // sprite direction 1..16, 1 up, clockwise by 22.5 degrees
    int32_t owner;             // 1..8 clan, 9 neutral (planets only)
    int32_t damageTaken;       // damage collected since the last damage step
    int32_t maxSpeed;          // top speed; on a planet the top speed of the cruiser being built
    int32_t speedLimit;        // group-move speed cap of the player's cruisers
    int32_t speed;             // current speed 0..maxSpeed
    int32_t attack;            // damage per shot; on a planet the attack of the cruiser being built
    int32_t lastAttacker;      // last object that damaged this one this tick
    float heading;             // direction of motion in radians (single precision)
    int32_t destX;             // cruiser: destination; planet: rally point
    int32_t destY;
    int32_t orderX;            // standing order point, restored into dest when the target is lost
    int32_t orderY;
    int32_t x;                 // position
    int32_t y;
    int32_t target;            // object attacked, escorted or colonised; planet: the gun's target
    int32_t orderTarget;       // standing-order target, restored into target
    uint8_t kind;              // kind code (state/codes.h)
    uint8_t buildKind;         // planet: kind under construction, 0 = nothing
    uint8_t repeatBuild;       // planet: kind started again whenever idle, 0 = none
    uint8_t gap87;
    int32_t buildProgress;     // planet: work done
    int32_t buildTotal;        // planet: work needed, also the new cruiser's force field
    uint8_t hasZerkovanPlant;
    uint8_t hasRhydonPlant;
    uint8_t hasMoltresPlant;
    uint8_t hasCloysterPlant;
    uint8_t hasGun;
    uint8_t hasLab;
    uint8_t hasShield;
    uint8_t hasSuperShield;
    int32_t factoryLevel;      // 0..3
    int32_t mineLevel;         // 0..5
    int32_t fuelRichness;      // 0..100
    int32_t ironRichness;      // 0..100
    int32_t fertility;         // 0..100
    int32_t people;            // population
    uint8_t guarding;          // patrols around guardPlanet
    uint8_t gap129[3];
    int32_t orderTimer;        // ticks during which a fresh order overrides automatic targeting
    uint8_t engaged;           // picked an enemy by itself in a contested sector
    uint8_t gap137[3];
    int32_t guardPlanet;       // planet guarded, -1 = none
};

static_assert(sizeof(GameObject) == 144);
static_assert(offsetof(GameObject, headingReversed) == 0);
static_assert(offsetof(GameObject, alive) == 1);
static_assert(offsetof(GameObject, firing) == 2);
static_assert(offsetof(GameObject, selected) == 3);
static_assert(offsetof(GameObject, thrusting) == 4);
static_assert(offsetof(GameObject, reserved5) == 5);
static_assert(offsetof(GameObject, forceField) == 8);
static_assert(offsetof(GameObject, maxForceField) == 12);
static_assert(offsetof(GameObject, direction) == 16);
static_assert(offsetof(GameObject, owner) == 20);
static_assert(offsetof(GameObject, damageTaken) == 24);
static_assert(offsetof(GameObject, maxSpeed) == 28);
static_assert(offsetof(GameObject, speedLimit) == 32);
static_assert(offsetof(GameObject, speed) == 36);
static_assert(offsetof(GameObject, attack) == 40);
static_assert(offsetof(GameObject, lastAttacker) == 44);
static_assert(offsetof(GameObject, heading) == 48);
static_assert(offsetof(GameObject, destX) == 52);
static_assert(offsetof(GameObject, destY) == 56);
static_assert(offsetof(GameObject, orderX) == 60);
static_assert(offsetof(GameObject, orderY) == 64);
static_assert(offsetof(GameObject, x) == 68);
static_assert(offsetof(GameObject, y) == 72);
static_assert(offsetof(GameObject, target) == 76);
static_assert(offsetof(GameObject, orderTarget) == 80);
static_assert(offsetof(GameObject, kind) == 84);
static_assert(offsetof(GameObject, buildKind) == 85);
static_assert(offsetof(GameObject, repeatBuild) == 86);
static_assert(offsetof(GameObject, buildProgress) == 88);
static_assert(offsetof(GameObject, buildTotal) == 92);
static_assert(offsetof(GameObject, hasZerkovanPlant) == 96);
static_assert(offsetof(GameObject, hasRhydonPlant) == 97);
static_assert(offsetof(GameObject, hasMoltresPlant) == 98);
static_assert(offsetof(GameObject, hasCloysterPlant) == 99);
static_assert(offsetof(GameObject, hasGun) == 100);
static_assert(offsetof(GameObject, hasLab) == 101);
static_assert(offsetof(GameObject, hasShield) == 102);
static_assert(offsetof(GameObject, hasSuperShield) == 103);
static_assert(offsetof(GameObject, factoryLevel) == 104);
static_assert(offsetof(GameObject, mineLevel) == 108);
static_assert(offsetof(GameObject, fuelRichness) == 112);
static_assert(offsetof(GameObject, ironRichness) == 116);
static_assert(offsetof(GameObject, fertility) == 120);
static_assert(offsetof(GameObject, people) == 124);
static_assert(offsetof(GameObject, guarding) == 128);
static_assert(offsetof(GameObject, orderTimer) == 132);
static_assert(offsetof(GameObject, engaged) == 136);
static_assert(offsetof(GameObject, guardPlanet) == 140);
