// GameObject: the 144-byte record of the object table. Its byte layout is also
// the record of the saved-game file, whose table (GAME_OBJECT_RECORD) follows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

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

// The record as the saved-game file holds it, one row a field: its offset,
// the field, how it is written (U8, I32, F32: little-endian) and the range the
// load accepts in every record, whatever its object (the ranges are named in
// persist/save_layout.h; the rules that depend on the object's kind are in
// persist/save_check.cpp). Bytes 6-7, 87, 129-131 and 137-139 are gaps: zero
// in files we write, ignored when read. This one table drives the encoding,
// the decoding, the load's range checks and the layout checks below.
#define GAME_OBJECT_RECORD(X)                 \
    X(0, headingReversed, U8, Flag)           \
    X(1, alive, U8, Flag)                     \
    X(2, firing, U8, Flag)                    \
    X(3, selected, U8, Flag)                  \
    X(4, thrusting, U8, Flag)                 \
    X(5, reserved5, U8, Flag)                 \
    X(8, forceField, I32, Any)                \
    X(12, maxForceField, I32, Any)            \
    X(16, direction, I32, Any)                \
    X(20, owner, I32, Any)                    \
    X(24, damageTaken, I32, Any)              \
    X(28, maxSpeed, I32, Any)                 \
    X(32, speedLimit, I32, Any)               \
    X(36, speed, I32, Any)                    \
    X(40, attack, I32, Any)                   \
    X(44, lastAttacker, I32, ObjectNumber)    \
    X(48, heading, F32, Any)                  \
    X(52, destX, I32, Any)                    \
    X(56, destY, I32, Any)                    \
    X(60, orderX, I32, Any)                   \
    X(64, orderY, I32, Any)                   \
    X(68, x, I32, Any)                        \
    X(72, y, I32, Any)                        \
    X(76, target, I32, ObjectNumber)          \
    X(80, orderTarget, I32, ObjectNumber)     \
    X(84, kind, U8, Any)                      \
    X(85, buildKind, U8, Any)                 \
    X(86, repeatBuild, U8, Any)               \
    X(88, buildProgress, I32, Any)            \
    X(92, buildTotal, I32, Any)               \
    X(96, hasZerkovanPlant, U8, Flag)         \
    X(97, hasRhydonPlant, U8, Flag)           \
    X(98, hasMoltresPlant, U8, Flag)          \
    X(99, hasCloysterPlant, U8, Flag)         \
    X(100, hasGun, U8, Flag)                  \
    X(101, hasLab, U8, Flag)                  \
    X(102, hasShield, U8, Flag)               \
    X(103, hasSuperShield, U8, Flag)          \
    X(104, factoryLevel, I32, Any)            \
    X(108, mineLevel, I32, Any)               \
    X(112, fuelRichness, I32, Any)            \
    X(116, ironRichness, I32, Any)            \
    X(120, fertility, I32, Any)               \
    X(124, people, I32, Any)                  \
    X(128, guarding, U8, Flag)                \
    X(132, orderTimer, I32, Any)              \
    X(136, engaged, U8, Flag)                 \
    X(140, guardPlanet, I32, ObjectOrNone)

// The C++ type of each way a field is written.
namespace record {
using U8 = uint8_t;
using I32 = int32_t;
using F32 = float;
}  // namespace record

// The struct is laid out as the file's record: 144 bytes, every field at its
// row's offset and of its row's type.
static_assert(sizeof(GameObject) == 144);
#define GAME_OBJECT_FIELD_IS_LAID_OUT(offset, field, type, range)                     \
    static_assert(offsetof(GameObject, field) == (offset), "offset of " #field);     \
    static_assert(std::is_same_v<decltype(GameObject::field), record::type>, "type of " #field);
GAME_OBJECT_RECORD(GAME_OBJECT_FIELD_IS_LAID_OUT)
#undef GAME_OBJECT_FIELD_IS_LAID_OUT
// Every byte is a row's or a gap's: no field is left out of the file.
#define GAME_OBJECT_FIELD_SIZE(offset, field, type, range) +sizeof(record::type)
static_assert(0 GAME_OBJECT_RECORD(GAME_OBJECT_FIELD_SIZE) + sizeof(GameObject::gap6) + sizeof(GameObject::gap87) +
                  sizeof(GameObject::gap129) + sizeof(GameObject::gap137) ==
              sizeof(GameObject));
#undef GAME_OBJECT_FIELD_SIZE
