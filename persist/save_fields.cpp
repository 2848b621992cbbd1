// savedGameDifferences: the file's layout walked where the bytes differ. The
// header's and the record's fields are the rows of their tables
// (SAVED_GAME_HEADER, GAME_OBJECT_RECORD); the sections after them are arrays,
// named by index.
#include "persist/save_fields.h"

#include <cstdio>

#include "persist/save_file.h"
#include "persist/save_record.h"

namespace {

using namespace savefile;

// Compares two saved games byte by byte and turns each differing byte into a line naming its field
// with both values. The header and record tables become arrays of offset, name and type, which
// fieldAt searches; for the later sections it works the name out from the byte's position. The
// loop at the end reads both values at the field's start, then jumps past the field.
enum class Type { U8, I32, F32 };

struct Field {
    size_t offset;
    const char* name;
    Type type;
};

// The row's range is dropped, and #field keeps the table's spelling, index included, so a row can
// read "bookmarkX[1]".
#define FIELD_ROW(offset, field, type, range) {offset, #field, Type::type},
constexpr Field HeaderFields[] = {SAVED_GAME_HEADER(FIELD_ROW)};
constexpr Field RecordFields[] = {GAME_OBJECT_RECORD(FIELD_ROW)};
#undef FIELD_ROW

size_t width(Type t) { return t == Type::U8 ? 1 : 4; }

std::string value(const uint8_t* p, Type t) {
    if (t == Type::U8) return std::to_string(getU8(p));
    if (t == Type::I32) return std::to_string(getI32(p));
    char buf[32];
    // Nine significant digits are enough to tell any two different finite floats apart.
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(getF32(p)));
    return buf;
}

// The field that holds byte `at` of the file: its name, offset and type;
// false for a gap between fields.
bool fieldAt(size_t at, std::string& name, size_t& offset, Type& type) {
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
    // Boxes and clans rely on this default; the table lookup and the byte sections set their own
    // type.
    type = Type::I32;
    if (at < Objects) return in(HeaderFields, std::size(HeaderFields), Header, "");
    if (at < Boxes) {
        // Objects count from 1 and a block is 154 bytes, so byte 234 (80 + 154) is the first of
        // objects[2].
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
        // Four-byte numbers, two to a box: 13 bytes into the section gives k = 3, boxes[1].y,
        // starting at byte 12.
        const size_t k = (at - Boxes) / 4;
        name = "boxes[" + std::to_string(k / 2) + "]." + (k % 2 == 0 ? "x" : "y");
        offset = Boxes + 4 * k;
        return true;
    }
    if (at < Fog) {
        const size_t k = (at - Clans) / 4;
        // Clans count from 1, hence the + 1: k = 3 is clanIron[2].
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
    // An empty result therefore means equal files or a wrong length; past this check every index
    // below is in bounds.
    if (recorded.size() != SavedGameSize || replayed.size() != SavedGameSize) return out;
    for (size_t at = 0; at < SavedGameSize && out.size() < most; ++at) {
        if (recorded[at] == replayed[at]) continue;
        std::string name;
        size_t offset = 0;
        Type type = Type::U8;
        if (!fieldAt(at, name, offset, type)) {
            // Gap bytes are reported singly, each counting towards `most`.
            out.push_back("the gap at byte " + std::to_string(at) + ": " + std::to_string(recorded[at]) + " (recorded) " +
                          std::to_string(replayed[at]) + " (replayed)");
            continue;
        }
        out.push_back(name + ": " + value(recorded.data() + offset, type) + " (recorded) " +
                      value(replayed.data() + offset, type) + " (replayed)");
        // The loop's ++at adds the last one: a difference at byte 9 in the field at 8 sets at to
        // 11, and the search resumes at 12.
        at = offset + width(type) - 1;  // a field once
    }
    return out;
}
