// The saved-game file's layout: its sections, the header's table of fields
// (the record's is GAME_OBJECT_RECORD in state/game_object.h) and the ranges
// the load accepts, named as the tables name them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "state/codes.h"
#include "state/game_object.h"

// Offsets of the file's sections.
namespace savefile {
constexpr size_t Header = 0;          // camera, followed object, highestObject, score, calendar
constexpr size_t Bookmarks = 40;      // bookmarks 1..5, x then y (the end of the header's table)
constexpr size_t Objects = 80;        // objects 1..9999, each a block of BlockSize bytes
constexpr size_t RecordSize = sizeof(GameObject);  // the record, gaps included (GAME_OBJECT_RECORD)
constexpr size_t BlockSize = RecordSize + 10;      // record, then its ten group bytes
constexpr size_t Boxes = Objects + (MaxObjects - 1) * BlockSize;  // 1539926: boxes 0..99, x then y
constexpr size_t Clans = Boxes + 100 * 8;                           // 1540726: clans 1..8, fuel then iron
constexpr size_t Fog = Clans + 8 * 8;                               // 1540790: fog[a][b] at 1024 a + b
// Offset of the record of object i (1..9999).
constexpr size_t recordAt(int i) { return Objects + static_cast<size_t>(i - 1) * BlockSize; }

// The values of a field the load accepts.
struct Range {
    int64_t lo, hi;
};
constexpr Range range(int64_t lo, int64_t hi) { return {lo, hi}; }
// Every value: a field the tick and the drawing read as it comes (or whose
// rules depend on the object, checked apart).
constexpr Range Any = range(std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
constexpr Range Flag = range(0, 1);
// An object's number: 0 (none) or a record of the table.
constexpr Range ObjectNumber = range(0, MaxObjects - 1);
constexpr Range ObjectOrNone = range(-1, MaxObjects - 1);
// The camera and the bookmarks may lie far off the galaxy: a minimap drag
// puts the camera at 512 times the pointer's distance from the minimap, and
// the game can be saved before the next tick clamps it. Only values no
// pointer position can give are refused (|v| < 2^28 keeps every sum with
// screen coordinates far from overflow).
constexpr Range FarView = range(-(1 << 28), 1 << 28);

template <class T> constexpr bool inRange(Range r, T v) {
    if constexpr (std::is_floating_point_v<T>)
        return (r.lo == Any.lo && r.hi == Any.hi) || (v >= static_cast<T>(r.lo) && v <= static_cast<T>(r.hi));
    else
        return v >= r.lo && v <= r.hi;
}

}  // namespace savefile

// The header, rows as GAME_OBJECT_RECORD's: offset, the GameState field, how
// it is written and the range the load accepts.
#define SAVED_GAME_HEADER(X)                      \
    X(0, cameraX, I32, FarView)                   \
    X(4, cameraY, I32, FarView)                   \
    X(8, followedObject, I32, ObjectNumber)       \
    X(12, highestObject, I32, ObjectNumber)       \
    X(16, score, I32, Any)                        \
    X(20, minute, I32, range(0, 59))              \
    X(24, hour, I32, range(0, 23))                \
    X(28, day, I32, range(1, 30))                 \
    X(32, month, I32, range(1, 12))               \
    X(36, year, I32, Any)                         \
    X(Bookmarks + 0, bookmarkX[1], I32, FarView)  \
    X(Bookmarks + 4, bookmarkY[1], I32, FarView)  \
    X(Bookmarks + 8, bookmarkX[2], I32, FarView)  \
    X(Bookmarks + 12, bookmarkY[2], I32, FarView) \
    X(Bookmarks + 16, bookmarkX[3], I32, FarView) \
    X(Bookmarks + 20, bookmarkY[3], I32, FarView) \
    X(Bookmarks + 24, bookmarkX[4], I32, FarView) \
    X(Bookmarks + 28, bookmarkY[4], I32, FarView) \
    X(Bookmarks + 32, bookmarkX[5], I32, FarView) \
    X(Bookmarks + 36, bookmarkY[5], I32, FarView)

namespace savefile {
// The header's rows follow one another from 0 and end where the objects begin.
consteval bool headerRowsAreContiguous() {
    size_t next = Header;
#define SAVED_GAME_HEADER_ROW_FOLLOWS(offset, field, type, range) \
    if ((offset) != next) return false;                            \
    next += sizeof(record::type);
    SAVED_GAME_HEADER(SAVED_GAME_HEADER_ROW_FOLLOWS)
#undef SAVED_GAME_HEADER_ROW_FOLLOWS
    return next == Objects;
}
static_assert(headerRowsAreContiguous());
}  // namespace savefile
