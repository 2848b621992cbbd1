// savedGameFault: the whole-file check that a load makes before it touches the
// running game. It refuses every value that the tick or the drawing would
// follow or index out of range, and leaves alone what they never read.
#include <cmath>

#include "persist/save_file.h"
#include "persist/save_record.h"
#include "state/codes.h"

namespace {

using namespace savefile;

bool isFlag(uint8_t v) { return v <= 1; }
bool isKindCode(int k) { return k == 1 || k == 2 || k == 3 || k == 5 || k == 6 || k == 7 || k == 8; }
// What a planet may build: nothing or a cruiser kind.
bool isBuildKind(int k) { return k == 0 || isCruiserKind(k); }
bool isPosition(int32_t x, int32_t y) { return inRange(range(0, 65535), x) && inRange(range(0, 65535), y); }

std::string at(const char* what, int i) { return std::string(what) + " of object " + std::to_string(i); }

// The header's ranges, from its table.
std::string headerFault(const uint8_t* b) {
#define CHECK_HEADER_FIELD(offset, field, type, range) \
    if (!inRange(range, get##type(b + (offset)))) return #field;
    SAVED_GAME_HEADER(CHECK_HEADER_FIELD)
#undef CHECK_HEADER_FIELD
    return {};
}

std::string recordFault(const GameObject& o, int i) {
    // The ranges every record keeps, from the record's table: the tick
    // follows the references in free records too (stale orders).
#define CHECK_RECORD_FIELD(offset, field, type, range) \
    if (!inRange(range, o.field)) return at(#field, i);
    GAME_OBJECT_RECORD(CHECK_RECORD_FIELD)
#undef CHECK_RECORD_FIELD
    if (!o.alive) {
        // A free planet slot comes back as a neutral planet, where it lies, at
        // the next planet pass.
        if (i <= PlanetCount && !isPosition(o.x, o.y)) return at("position", i);
        return {};
    }

    if (!isKindCode(o.kind)) return at("kind", i);
    const bool planetSlot = i <= PlanetCount;
    if (o.kind == kind::Planet && !planetSlot) return at("planet kind", i);
    if (isCruiserKind(o.kind) && planetSlot) return at("cruiser kind", i);
    // Only planets (and their wrecks) are ever neutral; per-clan tables of
    // cruisers stop at clan 8.
    if (!inRange(range(1, planetSlot ? NeutralOwner : 8), o.owner)) return at("owner", i);
    if (!isPosition(o.x, o.y)) return at("position", i);

    if (o.kind == kind::Planet) {
        if (!isBuildKind(o.buildKind)) return at("buildKind", i);
        if (!isBuildKind(o.repeatBuild)) return at("repeatBuild", i);
        if (!inRange(range(0, 3), o.factoryLevel)) return at("factoryLevel", i);  // picks the factory hint
        if (!inRange(range(0, 5), o.mineLevel)) return at("mineLevel", i);        // picks the mine digit sprite
        if (o.maxForceField <= 0) return at("maxForceField", i);                  // divides the planet's bar
    }
    // The tick makes a wreck with a countdown of 3 and frees it at 0; a larger
    // one would hold its slot (and so a clan's building) for ever.
    if (o.kind == kind::Wreck && !inRange(range(0, 3), o.forceField)) return at("wreck countdown", i);
    if (isCruiserKind(o.kind)) {
        if (!inRange(range(1, 16), o.direction)) return at("direction", i);  // indexes the sprite tables
        if (!std::isfinite(o.heading)) return at("heading", i);              // the move converts it to units
        // The player's guard patrol reads the guarded planet's position.
        if (o.owner == PlayerClan && o.guarding && o.guardPlanet < 0) return at("guardPlanet", i);
    }
    return {};
}

}  // namespace

std::string savedGameFault(const std::vector<uint8_t>& bytes) {
    if (bytes.size() != SavedGameSize) return "length";
    const uint8_t* b = bytes.data();
    if (std::string f = headerFault(b); !f.empty()) return f;
    for (int i = 1; i < MaxObjects; ++i) {
        const uint8_t* block = b + recordAt(i);
        if (std::string f = recordFault(decodeRecord(block), i); !f.empty()) return f;
        for (int g = 0; g < 10; ++g)
            if (!isFlag(block[RecordSize + g])) return at("group byte", i);
    }
    for (int k = 0; k < 100; ++k) {
        const int32_t x = getI32(b + Boxes + 8 * k), y = getI32(b + Boxes + 8 * k + 4);
        if (!inRange(range(1000, 60999), x) || !inRange(range(1000, 60999), y)) return "box " + std::to_string(k);
    }
    for (size_t c = 0; c < 1024 * 1024; ++c)
        if (!isFlag(b[Fog + c])) return "fog";
    return {};
}
