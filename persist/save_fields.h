// The names of the saved game's fields at the bytes where two saved games
// differ: "objects[108].destX: 4512 (recorded) 4513 (replayed)".
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The first `most` fields in which recorded and replayed (two saved games'
// bytes) differ, in file order, one line each.
std::vector<std::string> savedGameDifferences(const std::vector<uint8_t>& recorded, const std::vector<uint8_t>& replayed,
                                              size_t most);
