// The GameObject record of the saved-game file, field by field at the offsets
// of its layout (state/game_object.h checks the same offsets).
#include "persist/save_record.h"

#include <bit>
#include <cstring>

namespace savefile {

// Turns a GameObject into a fixed 144-byte record and back, least significant byte first whatever
// the host's byte order. The integer helpers split and join values by shifts, and the float
// helpers pass the bit pattern through them unchanged. encodeRecord and decodeRecord are mirror
// images: each field has one offset, written in both, so a change to one must be made in the other
// or saved games read back wrongly. Nothing here checks lengths or values; the caller supplies a
// buffer of at least 144 bytes.
void putI32(uint8_t* p, int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    p[0] = static_cast<uint8_t>(u);
    p[1] = static_cast<uint8_t>(u >> 8);
    p[2] = static_cast<uint8_t>(u >> 16);
    p[3] = static_cast<uint8_t>(u >> 24);
}

// The bits are copied, not the value converted, so fractions survive: 1.0f is 0x3F800000 and is
// stored as 00 00 80 3F.
void putF32(uint8_t* p, float v) { putI32(p, static_cast<int32_t>(std::bit_cast<uint32_t>(v))); }

// Each byte is widened to unsigned before shifting, so a top byte of 0x80 or more does not shift
// into the sign of an int. Bytes FE FF FF FF join to 0xFFFFFFFE, which returns as -2.
int32_t getI32(const uint8_t* p) {
    const uint32_t u = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    return static_cast<int32_t>(u);
}

float getF32(const uint8_t* p) { return std::bit_cast<float>(static_cast<uint32_t>(getI32(p))); }

void encodeRecord(const GameObject& o, uint8_t* out) {
    // Clears the bytes no field covers (6-7, 87, 129-131 and 137-139), so equal fields always give
    // equal records, whatever the buffer held before; a hash of the saved bytes relies on that.
    std::memset(out, 0, 144);
    putU8(out + 0, o.headingReversed);
    putU8(out + 1, o.alive);
    putU8(out + 2, o.firing);
    putU8(out + 3, o.selected);
    putU8(out + 4, o.thrusting);
    putU8(out + 5, o.reserved5);
    // Bytes 6 and 7 are skipped so that this four-byte field starts at a multiple of four, as the
    // later ones do.
    putI32(out + 8, o.forceField);
    putI32(out + 12, o.maxForceField);
    putI32(out + 16, o.direction);
    putI32(out + 20, o.owner);
    putI32(out + 24, o.damageTaken);
    putI32(out + 28, o.maxSpeed);
    putI32(out + 32, o.speedLimit);
    putI32(out + 36, o.speed);
    putI32(out + 40, o.attack);
    putI32(out + 44, o.lastAttacker);
    putF32(out + 48, o.heading);
    putI32(out + 52, o.destX);
    putI32(out + 56, o.destY);
    putI32(out + 60, o.orderX);
    putI32(out + 64, o.orderY);
    putI32(out + 68, o.x);
    putI32(out + 72, o.y);
    putI32(out + 76, o.target);
    putI32(out + 80, o.orderTarget);
    putU8(out + 84, o.kind);
    putU8(out + 85, o.buildKind);
    putU8(out + 86, o.repeatBuild);
    putI32(out + 88, o.buildProgress);
    putI32(out + 92, o.buildTotal);
    putU8(out + 96, o.hasZerkovanPlant);
    putU8(out + 97, o.hasRhydonPlant);
    putU8(out + 98, o.hasMoltresPlant);
    putU8(out + 99, o.hasCloysterPlant);
    putU8(out + 100, o.hasGun);
    putU8(out + 101, o.hasLab);
    putU8(out + 102, o.hasShield);
    putU8(out + 103, o.hasSuperShield);
    putI32(out + 104, o.factoryLevel);
    putI32(out + 108, o.mineLevel);
    putI32(out + 112, o.fuelRichness);
    putI32(out + 116, o.ironRichness);
    putI32(out + 120, o.fertility);
    putI32(out + 124, o.people);
    putU8(out + 128, o.guarding);
    putI32(out + 132, o.orderTimer);
    putU8(out + 136, o.engaged);
    // Fills bytes 140 to 143, the end of the record; a further field would need a larger size in
    // the memset and in every caller's buffer.
    putI32(out + 140, o.guardPlanet);
}

// Values are taken as stored, with no range check, so indices and kinds from a damaged file reach
// the caller unchanged.
GameObject decodeRecord(const uint8_t* in) {
    GameObject o{};
    o.headingReversed = getU8(in + 0);
    o.alive = getU8(in + 1);
    o.firing = getU8(in + 2);
    o.selected = getU8(in + 3);
    o.thrusting = getU8(in + 4);
    o.reserved5 = getU8(in + 5);
    o.forceField = getI32(in + 8);
    o.maxForceField = getI32(in + 12);
    o.direction = getI32(in + 16);
    o.owner = getI32(in + 20);
    o.damageTaken = getI32(in + 24);
    o.maxSpeed = getI32(in + 28);
    o.speedLimit = getI32(in + 32);
    o.speed = getI32(in + 36);
    o.attack = getI32(in + 40);
    o.lastAttacker = getI32(in + 44);
    o.heading = getF32(in + 48);
    o.destX = getI32(in + 52);
    o.destY = getI32(in + 56);
    o.orderX = getI32(in + 60);
    o.orderY = getI32(in + 64);
    o.x = getI32(in + 68);
    o.y = getI32(in + 72);
    o.target = getI32(in + 76);
    o.orderTarget = getI32(in + 80);
    o.kind = getU8(in + 84);
    o.buildKind = getU8(in + 85);
    o.repeatBuild = getU8(in + 86);
    o.buildProgress = getI32(in + 88);
    o.buildTotal = getI32(in + 92);
    o.hasZerkovanPlant = getU8(in + 96);
    o.hasRhydonPlant = getU8(in + 97);
    o.hasMoltresPlant = getU8(in + 98);
    o.hasCloysterPlant = getU8(in + 99);
    o.hasGun = getU8(in + 100);
    o.hasLab = getU8(in + 101);
    o.hasShield = getU8(in + 102);
    o.hasSuperShield = getU8(in + 103);
    o.factoryLevel = getI32(in + 104);
    o.mineLevel = getI32(in + 108);
    o.fuelRichness = getI32(in + 112);
    o.ironRichness = getI32(in + 116);
    o.fertility = getI32(in + 120);
    o.people = getI32(in + 124);
    o.guarding = getU8(in + 128);
    o.orderTimer = getI32(in + 132);
    o.engaged = getU8(in + 136);
    o.guardPlanet = getI32(in + 140);
    return o;
}

}  // namespace savefile
