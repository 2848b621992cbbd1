// Fuzz target: loading a saved game. The input is either a whole file, or a
// recipe of changes to a real saved game (so every input has the real size or
// one near it). A refused file must leave the running game exactly as it was;
// an accepted one must hold every value the tick relies on, before and after
// one tick.
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz/fuzz_game.h"
#include "persist/save_file.h"
#include "persist/save_record.h"
#include "tests/support/invariants.h"

namespace {

using namespace savefile;

// Byte offset named by a section code, a slot and a byte within it.
size_t patchOffset(uint16_t where, uint8_t byte) {
    const int slot = where % 10003;
    if (slot == 0) return byte % Objects;                                  // header and bookmarks
    if (slot < MaxObjects) return recordAt(slot) + byte % BlockSize;       // object block
    if (slot == 10000) return Boxes + (byte * 4u) % 800;                   // boxes
    if (slot == 10001) return Clans + byte % 64;                           // clans
    return Fog + (static_cast<size_t>(where) * 257u + byte) % (1024 * 1024);  // fog
}

// The file an input stands for.
//   size == SavedGameSize: the input itself.
//   first byte % 4 == 0:   the rest of the input, as it is (any length).
//   first byte % 4 == 1:   the earlier save with 4-byte writes: {u16 where, u8 byte, i32 value}...
//   first byte % 4 == 2:   the same with 1-byte writes: {u16 where, u8 byte, u8 value}...
//   first byte % 4 == 3:   the earlier save cut or extended to a length (u24, up
//                          to the size + 2), then 4-byte writes.
std::vector<uint8_t> fileOf(const uint8_t* data, size_t size, const std::vector<uint8_t>& base) {
    if (size == SavedGameSize) return {data, data + size};
    if (size == 0) return {};
    const int mode = data[0] % 4;
    if (mode == 0) return {data + 1, data + size};
    std::vector<uint8_t> file = base;
    size_t k = 1;
    if (mode == 3 && size >= 4) {
        const size_t len = (data[1] | data[2] << 8 | data[3] << 16) % (SavedGameSize + 3);
        file.resize(len, 0);
        k = 4;
    }
    const size_t width = mode == 2 ? 1 : 4;
    for (; k + 3 + width <= size; k += 3 + width) {
        const size_t at = patchOffset(static_cast<uint16_t>(data[k] | data[k + 1] << 8), data[k + 2]);
        for (size_t b = 0; b < width && at + b < file.size(); ++b) file[at + b] = data[k + 3 + b];
    }
    return file;
}

// Every field the file holds, compared table by table (the tables are plain
// bytes, and a refused file must not have touched a single one of them).
bool sameSavedFields(const GameState& a, const GameState& b) {
    auto same = [](const auto& x, const auto& y) { return std::memcmp(&x, &y, sizeof x) == 0; };
    return a.cameraX == b.cameraX && a.cameraY == b.cameraY && a.followedObject == b.followedObject &&
           a.highestObject == b.highestObject && a.score == b.score && a.minute == b.minute && a.hour == b.hour &&
           a.day == b.day && a.month == b.month && a.year == b.year && same(a.bookmarkX, b.bookmarkX) &&
           same(a.bookmarkY, b.bookmarkY) && same(a.objects, b.objects) && same(a.groupMembers, b.groupMembers) &&
           same(a.boxes, b.boxes) && same(a.clanFuel, b.clanFuel) && same(a.clanIron, b.clanIron) &&
           same(a.fog, b.fog) && a.selectionMinSpeed == b.selectionMinSpeed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzGame& g = fuzzGame();
    const std::vector<uint8_t> file = fileOf(data, size, g.earlierSave);
    GameState& s = g.s();
    if (!decodeSavedGame(s, file)) {
        if (!sameSavedFields(s, *g.pristine))
            fuzzFail("a refused file (" + savedGameFault(file) + ") changed the running game");
    } else {
        // What a load brings in: no cap applied yet, and a table the game did not build.
        if (std::string f = checkInvariants(s, false, false); !f.empty()) fuzzFail("after the load: " + f);
        if (s.tmrMainEnabled) g.window->onMainTimer();
        if (std::string f = checkInvariants(s, true, false); !f.empty()) fuzzFail("after one tick: " + f);
    }
    g.restore();
    return 0;
}
