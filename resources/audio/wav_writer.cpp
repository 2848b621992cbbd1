// writeWav: RIFF header, then the samples little-endian.
#include "resources/audio/wav_writer.h"

#include <algorithm>
#include <cstdint>
#include <fstream>

namespace {
// Writes the header and samples byte by byte, low byte first, so the file is the same whatever the
// machine's byte order.
void put32(std::ofstream& o, uint32_t v) {
    for (int k = 0; k < 4; ++k) o.put(static_cast<char>((v >> (8 * k)) & 255));
}
void put16(std::ofstream& o, uint16_t v) {
    o.put(static_cast<char>(v & 255));
    o.put(static_cast<char>(v >> 8));
}
}  // namespace

bool writeWav(const std::string& path, const std::vector<float>& samples) {
    std::ofstream o(path, std::ios::binary | std::ios::trunc);
    if (!o) return false;
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    o.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 + 24 + 8 = 36, plus the data.
    put32(o, 36 + dataBytes);
    o.write("WAVEfmt ", 8);
    put32(o, 16);
    put16(o, 1);  // PCM
    put16(o, 1);  // mono
    put32(o, SampleRate);
    put32(o, SampleRate * 2);
    put16(o, 2);
    put16(o, 16);
    o.write("data", 4);
    put32(o, dataBytes);
    for (float s : samples) {
        const float c = std::clamp(s, -1.0f, 1.0f);
        // Goes through int16_t because converting a negative float straight to unsigned is
        // undefined; -1 becomes -32000, stored as 0x8300.
        put16(o, static_cast<uint16_t>(static_cast<int16_t>(c * 32000.0f)));
    }
    return static_cast<bool>(o);
}
