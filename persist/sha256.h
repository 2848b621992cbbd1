// SHA-256 (FIPS 180-4) of a byte string, for the checkpoints of a recording:
// the hash of a saved game's bytes names the state of the game at a tick.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

using Sha256Digest = std::array<uint8_t, 32>;

Sha256Digest sha256(const uint8_t* data, size_t size);
// The digest as 64 lowercase hexadecimal digits.
std::string sha256Hex(const uint8_t* data, size_t size);
