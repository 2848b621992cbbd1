// builtinAtlas, builtinExplosionSheet and builtinCursor: the bytes assembled
// into the program by art_data.S, checked whole as they are decoded.
#include "resources/builtin/builtin_art.h"

#include <stdexcept>
#include <string>

#include "resources/art_codec.h"

extern "C" {
// Turns the art bytes linked into the program into bitmaps and cursors. Nothing is cached here:
// each call decodes again and returns its own result, or throws if the bytes do not decode.
extern const uint8_t vekArtAtlas[], vekArtExplosions[], vekArtCursors[];
extern const uint64_t vekArtAtlasSize, vekArtExplosionsSize, vekArtCursorsSize;
}

namespace {

platform::Bitmap decoded(const uint8_t* bytes, uint64_t size, const char* what) {
    platform::Bitmap b;
    if (!decodeBitmap({bytes, static_cast<size_t>(size)}, b))
        throw std::runtime_error(std::string("The built-in ") + what + " is damaged.");
    return b;
}

}  // namespace

platform::Bitmap builtinAtlas() { return decoded(vekArtAtlas, vekArtAtlasSize, "sprite atlas"); }

platform::Bitmap builtinExplosionSheet() {
    return decoded(vekArtExplosions, vekArtExplosionsSize, "explosion sheet");
}

CursorImage builtinCursor(int slot) {
    CursorImages all;
    // The cursors are stored as one block, so all are decoded even to return one.
    if (!decodeCursors({vekArtCursors, static_cast<size_t>(vekArtCursorsSize)}, all))
        throw std::runtime_error("The built-in cursors are damaged.");
    // Slots count from 1 and the array from 0: slot 3 gives all[2], while 0 or 9 falls back to
    // all[5].
    return all[static_cast<size_t>(slot >= 1 && slot <= 6 ? slot - 1 : 5)];
}
