// Formations: Line, VLine, RoundForm and Square set new destinations for the
// selected objects around the selection's centre, 90 units apart.
#include "input/formations.h"

#include <cmath>

#include "state/helpers.h"

namespace {

constexpr int32_t Spacing = 90;

// Walks the alive selected objects in index order; point(k) gives the k-th
// object's place. Attack and escort orders end.
template <typename PointOf>
void formUp(GameState& s, PointOf point) {
    int32_t k = 0;
    for (int i = 1; i <= s.highestObject && i < MaxObjects; ++i) {
        GameObject& o = s.obj(i);
        if (o.alive == 0 || o.selected == 0) continue;
        int32_t px = 0, py = 0;
        point(k, px, py);
        o.target = 0;
        o.orderTarget = 0;
        o.guarding = 0;
        o.destX = o.orderX = px;
        o.destY = o.orderY = py;
        ++k;
    }
}

// A float result truncated toward zero into 32 bits; values beyond the range
// (only from absurd selection counts) are held at its ends.
int32_t truncToInt(double v) {
    if (!(v > -2147483648.0)) return INT32_MIN;
    if (v >= 2147483647.0) return INT32_MAX;
    return static_cast<int32_t>(v);
}

}  // namespace

void Line(GameState& s) {
    const int32_t cx = s.selCentreX, cy = s.selCentreY;
    formUp(s, [&](int32_t k, int32_t& x, int32_t& y) {
        x = wrapAdd(cx, wrapMul(Spacing, k));
        y = cy;
    });
}

void VLine(GameState& s) {
    const int32_t cx = s.selCentreX, cy = s.selCentreY;
    formUp(s, [&](int32_t k, int32_t& x, int32_t& y) {
        x = cx;
        y = wrapAdd(cy, wrapMul(Spacing, k));
    });
}

void RoundForm(GameState& s) {
    const int32_t cx = s.selCentreX, cy = s.selCentreY;
    const int32_t n = s.selectedCount;
    const double pi = 3.141592653589793;
    formUp(s, [&](int32_t k, int32_t& x, int32_t& y) {
        // n is the last tick's count; a zero (no tick since the selection) puts all on the centre.
        const double a = n != 0 ? k * pi * 2 / n : 0.0;
        x = truncToInt(std::cos(a) * 25 * n + cx);
        y = truncToInt(std::sin(a) * 25 * n + cy);
    });
}

void Square(GameState& s) {
    const int32_t cx = s.selCentreX, cy = s.selCentreY;
    int32_t side = s.selectedCount > 0 ? static_cast<int32_t>(std::sqrt(static_cast<double>(s.selectedCount))) : 0;
    if (side < 1) side = 1;  // a count of 0 (no tick yet) would divide by zero: one column then
    formUp(s, [&](int32_t k, int32_t& x, int32_t& y) {
        x = wrapAdd(cx, wrapMul(k / side, Spacing));
        y = wrapAdd(cy, wrapMul(k % side, Spacing));
    });
}
