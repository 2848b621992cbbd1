// A saved game's bytes compressed for a recording (zlib), and back.
#pragma once

#include <cstdint>
#include <vector>

std::vector<uint8_t> packSavedGame(const std::vector<uint8_t>& bytes);
// False when packed is not a compressed saved game (of exactly its size).
bool unpackSavedGame(const std::vector<uint8_t>& packed, std::vector<uint8_t>& bytes);
