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
bool inRange(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }
bool isKindCode(int k) { return k == 1 || k == 2 || k == 3 || k == 5 || k == 6 || k == 7 || k == 8; }
// What a planet may build: nothing or a cruiser kind.
bool isBuildKind(int k) { return k == 0 || isCruiserKind(k); }

std::string at(const char* what, int i) { return std::string(what) + " of object " + std::to_string(i); }

std::string headerFault(const uint8_t* b) {
    const int32_t followed = getI32(b + 8), highest = getI32(b + 12);
    const int32_t minute = getI32(b + 20), hour = getI32(b + 24), day = getI32(b + 28), month = getI32(b + 32);
    // The camera and the bookmarks may lie far off the galaxy: a minimap drag
    // puts the camera at 512 times the pointer's distance from the minimap,
    // and the game can be saved before the next tick clamps it. Only values no
    // pointer position can give are refused (|v| < 2^28 keeps every sum with
    // screen coordinates far from overflow).
    constexpr int32_t FarView = 1 << 28;
    for (size_t at : {size_t(0), size_t(4)})
        if (!inRange(getI32(b + at), -FarView, FarView)) return "camera";
    for (size_t at = Bookmarks; at < Objects; at += 4)
        if (!inRange(getI32(b + at), -FarView, FarView)) return "bookmark";
    if (!inRange(followed, 0, MaxObjects - 1)) return "followedObject";
    if (!inRange(highest, 0, MaxObjects - 1)) return "highestObject";
    if (!inRange(minute, 0, 59)) return "minute";
    if (!inRange(hour, 0, 23)) return "hour";
    if (!inRange(day, 1, 30)) return "day";
    if (!inRange(month, 1, 12)) return "month";
    return {};
}

std::string recordFault(const GameObject& o, int i) {
    const uint8_t flags[] = {o.headingReversed, o.alive, o.firing, o.selected, o.thrusting, o.reserved5,
                             o.hasZerkovanPlant, o.hasRhydonPlant, o.hasMoltresPlant, o.hasCloysterPlant,
                             o.hasGun, o.hasLab, o.hasShield, o.hasSuperShield, o.guarding, o.engaged};
    for (uint8_t f : flags)
        if (!isFlag(f)) return at("flag byte", i);
    // The tick follows these references in free records too (stale orders).
    if (!inRange(o.target, 0, MaxObjects - 1)) return at("target", i);
    if (!inRange(o.orderTarget, 0, MaxObjects - 1)) return at("orderTarget", i);
    if (!inRange(o.lastAttacker, 0, MaxObjects - 1)) return at("lastAttacker", i);
    if (!inRange(o.guardPlanet, -1, MaxObjects - 1)) return at("guardPlanet", i);
    if (!o.alive) {
        // A free planet slot comes back as a neutral planet, where it lies, at
        // the next planet pass.
        if (i <= PlanetCount && (!inRange(o.x, 0, 65535) || !inRange(o.y, 0, 65535))) return at("position", i);
        return {};
    }

    if (!isKindCode(o.kind)) return at("kind", i);
    const bool planetSlot = i <= PlanetCount;
    if (o.kind == kind::Planet && !planetSlot) return at("planet kind", i);
    if (isCruiserKind(o.kind) && planetSlot) return at("cruiser kind", i);
    // Only planets (and their wrecks) are ever neutral; per-clan tables of
    // cruisers stop at clan 8.
    if (!inRange(o.owner, 1, planetSlot ? NeutralOwner : 8)) return at("owner", i);
    if (!inRange(o.x, 0, 65535) || !inRange(o.y, 0, 65535)) return at("position", i);

    if (o.kind == kind::Planet) {
        if (!isBuildKind(o.buildKind)) return at("buildKind", i);
        if (!isBuildKind(o.repeatBuild)) return at("repeatBuild", i);
        if (!inRange(o.factoryLevel, 0, 3)) return at("factoryLevel", i);    // picks the factory hint
        if (!inRange(o.mineLevel, 0, 5)) return at("mineLevel", i);          // picks the mine digit sprite
        if (o.maxForceField <= 0) return at("maxForceField", i);             // divides the planet's bar
    }
    // The tick makes a wreck with a countdown of 3 and frees it at 0; a larger
    // one would hold its slot (and so a clan's building) for ever.
    if (o.kind == kind::Wreck && !inRange(o.forceField, 0, 3)) return at("wreck countdown", i);
    if (isCruiserKind(o.kind)) {
        if (!inRange(o.direction, 1, 16)) return at("direction", i);         // indexes the sprite tables
        if (!std::isfinite(o.heading)) return at("heading", i);             // the move converts it to units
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
        if (!inRange(x, 1000, 60999) || !inRange(y, 1000, 60999)) return "box " + std::to_string(k);
    }
    for (size_t c = 0; c < 1024 * 1024; ++c)
        if (!isFlag(b[Fog + c])) return "fog";
    return {};
}
