// Little-endian field codec of the saved-game file, and the 144-byte
// GameObject record written and read one field at a time.
#pragma once

#include <cstdint>

#include "persist/save_layout.h"

namespace savefile {

inline void putU8(uint8_t* p, uint8_t v) { p[0] = v; }
void putI32(uint8_t* p, int32_t v);
void putF32(uint8_t* p, float v);
inline uint8_t getU8(const uint8_t* p) { return p[0]; }
int32_t getI32(const uint8_t* p);
float getF32(const uint8_t* p);

// The record's 144 bytes at out, gaps zero.
void encodeRecord(const GameObject& o, uint8_t* out);
// The record read from 144 bytes; gaps come back as zero.
GameObject decodeRecord(const uint8_t* in);

}  // namespace savefile
