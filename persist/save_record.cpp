// The GameObject record of the saved-game file, field by field as its table
// (GAME_OBJECT_RECORD) lays it out, and the little-endian codec.
#include "persist/save_record.h"

#include <bit>
#include <cstring>

namespace savefile {

// Shifts rather than copies memory, so the order is low byte first on any host: 0x01020304 becomes
// 04 03 02 01.
void putI32(uint8_t* p, int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    p[0] = static_cast<uint8_t>(u);
    p[1] = static_cast<uint8_t>(u >> 8);
    p[2] = static_cast<uint8_t>(u >> 16);
    p[3] = static_cast<uint8_t>(u >> 24);
}

// Stores the bit pattern, not a converted number: 1.0f goes out as 00 00 80 3F.
void putF32(uint8_t* p, float v) { putI32(p, static_cast<int32_t>(std::bit_cast<uint32_t>(v))); }

int32_t getI32(const uint8_t* p) {
    // Widened before shifting: a promoted int shifted by 24 could reach the sign bit.
    const uint32_t u = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    return static_cast<int32_t>(u);
}

float getF32(const uint8_t* p) { return std::bit_cast<float>(static_cast<uint32_t>(getI32(p))); }

void encodeRecord(const GameObject& o, uint8_t* out) {
    // Clears what the buffer held, since the rows below write only their own bytes.
    std::memset(out, 0, RecordSize);
#define PUT_RECORD_FIELD(offset, field, type, range) put##type(out + (offset), o.field);
    GAME_OBJECT_RECORD(PUT_RECORD_FIELD)
#undef PUT_RECORD_FIELD
}

GameObject decodeRecord(const uint8_t* in) {
    GameObject o{};
// Uses encodeRecord's table, so offsets and types match in both directions.
#define GET_RECORD_FIELD(offset, field, type, range) o.field = get##type(in + (offset));
    GAME_OBJECT_RECORD(GET_RECORD_FIELD)
#undef GET_RECORD_FIELD
    return o;
}

}  // namespace savefile
