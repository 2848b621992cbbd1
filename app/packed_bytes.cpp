// packSavedGame: zlib at its fastest level; a saved game is mostly zeros and
// the fog's runs, so it shrinks many times over in a few milliseconds.
#include "app/packed_bytes.h"

#include <zlib.h>

#include "persist/save_file.h"

std::vector<uint8_t> packSavedGame(const std::vector<uint8_t>& bytes) {
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::vector<uint8_t> out(size);
    if (compress2(out.data(), &size, bytes.data(), static_cast<uLong>(bytes.size()), 1) != Z_OK) return {};
    out.resize(size);
    return out;
}

bool unpackSavedGame(const std::vector<uint8_t>& packed, std::vector<uint8_t>& bytes) {
    bytes.assign(SavedGameSize, 0);
    uLongf size = static_cast<uLongf>(bytes.size());
    uLong used = static_cast<uLong>(packed.size());
    const int r = uncompress2(bytes.data(), &size, packed.data(), &used);
    if (r != Z_OK || size != SavedGameSize || used != packed.size()) {
        bytes.clear();
        return false;
    }
    return true;
}
