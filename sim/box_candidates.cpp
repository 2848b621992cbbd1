// The box masks: built from the boxes as they stand, and kept in step by
// comparing with a copy of the coordinates they were built from, so a load,
// a new game or a test that moves a box by hand never leaves them stale.
#include "sim/box_candidates.h"

#include <array>
#include <cstring>

namespace {

constexpr int CellShift = 10;                 // 1024-unit cells
constexpr int GridSide = 64;                  // cells of 0..65535 per axis
constexpr int64_t FieldEnd = int64_t{GridSide} << CellShift;  // first coordinate off the grid
constexpr int32_t Reach = 29;                 // a box is within reach 29 units out, on both axes

struct BoxMasks {
    bool built = false;
    std::array<BoxPoint, 100> builtFrom{};                       // the boxes the masks describe
    std::array<std::array<BoxMask, GridSide>, GridSide> cell{};  // [x cell][y cell]
    BoxMask offGrid{};  // boxes whose square reaches off the grid: candidates everywhere
};

// Scratch that lives for the program, like the sector index: one tick at a time uses it.
BoxMasks theMasks;

static_assert(sizeof(BoxPoint) == 8, "box coordinates compared as bytes");

bool onGrid(int64_t lo, int64_t hi) { return lo >= 0 && hi < FieldEnd; }

// Sets (on) or clears box k's bit in the cells its square at b touches.
void fileBox(BoxMasks& m, int k, BoxPoint b, bool on) {
    const uint64_t bit = uint64_t{1} << (k & 63);
    auto apply = [&](BoxMask& mask) {
        if (on) mask.word[k >> 6] |= bit;
        else mask.word[k >> 6] &= ~bit;
    };
    const int64_t x0 = int64_t{b.x} - Reach, x1 = int64_t{b.x} + Reach;
    const int64_t y0 = int64_t{b.y} - Reach, y1 = int64_t{b.y} + Reach;
    if (!onGrid(x0, x1) || !onGrid(y0, y1)) {
        apply(m.offGrid);
        return;
    }
    for (int64_t cx = x0 >> CellShift; cx <= x1 >> CellShift; ++cx)
        for (int64_t cy = y0 >> CellShift; cy <= y1 >> CellShift; ++cy) apply(m.cell[cx][cy]);
}

void bringInStep(BoxMasks& m, const GameState& s) {
    if (m.built && std::memcmp(m.builtFrom.data(), s.boxes.data(), sizeof(m.builtFrom)) == 0) return;
    if (!m.built) {
        for (auto& col : m.cell) col.fill(BoxMask{});
        m.offGrid = BoxMask{};
        for (int k = 0; k < 100; ++k) fileBox(m, k, s.boxes[k], true);
        m.builtFrom = s.boxes;
        m.built = true;
        return;
    }
    // Only the boxes that moved (usually the one just picked up) are refiled.
    for (int k = 0; k < 100; ++k) {
        const BoxPoint was = m.builtFrom[k], now = s.boxes[k];
        if (was.x == now.x && was.y == now.y) continue;
        fileBox(m, k, was, false);
        fileBox(m, k, now, true);
        m.builtFrom[k] = now;
    }
}

}  // namespace

BoxMask boxCandidates(const GameState& s, int32_t x, int32_t y) {
    // Off the grid a point can only reach boxes filed as off the grid, but
    // such points are rare: they simply try every box.
    if (!onGrid(x, x) || !onGrid(y, y)) return AllBoxes;
    BoxMasks& m = theMasks;
    bringInStep(m, s);
    const BoxMask& c = m.cell[x >> CellShift][y >> CellShift];
    return BoxMask{{c.word[0] | m.offGrid.word[0], c.word[1] | m.offGrid.word[1]}};
}
