// savedGameDifferences: the file's layout as a table of fields (offset, name,
// type), walked where the bytes differ. The sections' offsets are those of
// persist/save_file.h; the record's fields those persist/save_record.cpp writes.
#include "persist/save_fields.h"

#include <cstdio>

#include "persist/save_file.h"
#include "persist/save_record.h"

namespace {

enum class Type { U8, I32, F32 };

struct Field {
    size_t offset;
    const char* name;
    Type type;
};

constexpr Field HeaderFields[] = {
    {0, "cameraX", Type::I32},  {4, "cameraY", Type::I32}, {8, "followedObject", Type::I32},
    {12, "highestObject", Type::I32}, {16, "score", Type::I32}, {20, "minute", Type::I32},
    {24, "hour", Type::I32},    {28, "day", Type::I32},    {32, "month", Type::I32},
    {36, "year", Type::I32},
};

constexpr Field RecordFields[] = {
    {0, "headingReversed", Type::U8}, {1, "alive", Type::U8},          {2, "firing", Type::U8},
    {3, "selected", Type::U8},        {4, "thrusting", Type::U8},      {5, "reserved5", Type::U8},
    {8, "forceField", Type::I32},     {12, "maxForceField", Type::I32}, {16, "direction", Type::I32},
    {20, "owner", Type::I32},         {24, "damageTaken", Type::I32},  {28, "maxSpeed", Type::I32},
    {32, "speedLimit", Type::I32},    {36, "speed", Type::I32},        {40, "attack", Type::I32},
    {44, "lastAttacker", Type::I32},  {48, "heading", Type::F32},      {52, "destX", Type::I32},
    {56, "destY", Type::I32},         {60, "orderX", Type::I32},       {64, "orderY", Type::I32},
    {68, "x", Type::I32},             {72, "y", Type::I32},            {76, "target", Type::I32},
    {80, "orderTarget", Type::I32},   {84, "kind", Type::U8},          {85, "buildKind", Type::U8},
    {86, "repeatBuild", Type::U8},    {88, "buildProgress", Type::I32}, {92, "buildTotal", Type::I32},
    {96, "hasZerkovanPlant", Type::U8}, {97, "hasRhydonPlant", Type::U8}, {98, "hasMoltresPlant", Type::U8},
    {99, "hasCloysterPlant", Type::U8}, {100, "hasGun", Type::U8},     {101, "hasLab", Type::U8},
    {102, "hasShield", Type::U8},     {103, "hasSuperShield", Type::U8}, {104, "factoryLevel", Type::I32},
    {108, "mineLevel", Type::I32},    {112, "fuelRichness", Type::I32}, {116, "ironRichness", Type::I32},
    {120, "fertility", Type::I32},    {124, "people", Type::I32},      {128, "guarding", Type::U8},
    {132, "orderTimer", Type::I32},   {136, "engaged", Type::U8},      {140, "guardPlanet", Type::I32},
};

size_t width(Type t) { return t == Type::U8 ? 1 : 4; }

std::string value(const uint8_t* p, Type t) {
    using namespace savefile;
    if (t == Type::U8) return std::to_string(getU8(p));
    if (t == Type::I32) return std::to_string(getI32(p));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(getF32(p)));
    return buf;
}

// The field that holds byte `at` of the file: its name, offset and type;
// false for a gap between fields.
bool fieldAt(size_t at, std::string& name, size_t& offset, Type& type) {
    using namespace savefile;
    auto in = [&](const Field* fields, size_t n, size_t base, const std::string& prefix) {
        for (size_t k = 0; k < n; ++k)
            if (at >= base + fields[k].offset && at < base + fields[k].offset + width(fields[k].type)) {
                name = prefix + fields[k].name;
                offset = base + fields[k].offset;
                type = fields[k].type;
                return true;
            }
        return false;
    };
    type = Type::I32;
    if (at < Bookmarks) return in(HeaderFields, std::size(HeaderFields), 0, "");
    if (at < Objects) {
        const size_t k = (at - Bookmarks) / 4;
        name = std::string(k % 2 == 0 ? "bookmarkX[" : "bookmarkY[") + std::to_string(k / 2 + 1) + "]";
        offset = Bookmarks + 4 * k;
        return true;
    }
    if (at < Boxes) {
        const size_t i = (at - Objects) / BlockSize + 1, inBlock = (at - Objects) % BlockSize;
        const std::string prefix = "objects[" + std::to_string(i) + "].";
        if (inBlock >= RecordSize) {
            name = "groupMembers[" + std::to_string(inBlock - RecordSize) + "][" + std::to_string(i) + "]";
            offset = at;
            type = Type::U8;
            return true;
        }
        return in(RecordFields, std::size(RecordFields), recordAt(static_cast<int>(i)), prefix);
    }
    if (at < Clans) {
        const size_t k = (at - Boxes) / 4;
        name = "boxes[" + std::to_string(k / 2) + "]." + (k % 2 == 0 ? "x" : "y");
        offset = Boxes + 4 * k;
        return true;
    }
    if (at < Fog) {
        const size_t k = (at - Clans) / 4;
        name = std::string(k % 2 == 0 ? "clanFuel[" : "clanIron[") + std::to_string(k / 2 + 1) + "]";
        offset = Clans + 4 * k;
        return true;
    }
    name = "fog[" + std::to_string((at - Fog) / 1024) + "][" + std::to_string((at - Fog) % 1024) + "]";
    offset = at;
    type = Type::U8;
    return true;
}

}  // namespace

std::vector<std::string> savedGameDifferences(const std::vector<uint8_t>& recorded, const std::vector<uint8_t>& replayed,
                                              size_t most) {
    std::vector<std::string> out;
    if (recorded.size() != SavedGameSize || replayed.size() != SavedGameSize) return out;
    for (size_t at = 0; at < SavedGameSize && out.size() < most; ++at) {
        if (recorded[at] == replayed[at]) continue;
        std::string name;
        size_t offset = 0;
        Type type = Type::U8;
        if (!fieldAt(at, name, offset, type)) {
            out.push_back("the gap at byte " + std::to_string(at) + ": " + std::to_string(recorded[at]) + " (recorded) " +
                          std::to_string(replayed[at]) + " (replayed)");
            continue;
        }
        out.push_back(name + ": " + value(recorded.data() + offset, type) + " (recorded) " +
                      value(replayed.data() + offset, type) + " (replayed)");
        at = offset + width(type) - 1;  // a field once
    }
    return out;
}
