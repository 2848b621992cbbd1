// Population growth and income (planet pass steps 8 and 9). The income keeps
// the single-precision rounding of the fuel value after every factor.
#include "sim/planet_steps.h"

#include <cmath>
#include <cstdint>

#include "state/helpers.h"

namespace {

// Truncation toward zero, held inside the 32-bit range.
int32_t truncToInt(long double v) {
    if (!(v > -2147483648.0L)) return INT32_MIN;
    if (!(v < 2147483648.0L)) return INT32_MAX;
    return static_cast<int32_t>(v);
}

// Fuel for one income step, in single precision as the clan receives it.
float planetFuelIncome(const GameObject& p) {
    // A population below zero yields nothing (no root of a negative number).
    const long double people = p.people > 0 ? static_cast<long double>(p.people) : 0.0L;
    float base = static_cast<float>(std::sqrt(std::sqrt(people)) * 153 * 0.125L * p.fuelRichness * 0.02L);
    switch (p.mineLevel) {
    case 1: base = static_cast<float>(static_cast<long double>(base) * 3 * 0.5L); break;
    case 2: base = static_cast<float>(static_cast<long double>(base) * 2); break;
    case 3: base = static_cast<float>(static_cast<long double>(base) * 3); break;
    case 4: base = static_cast<float>(static_cast<long double>(base) * 5); break;
    case 5: base = static_cast<float>(static_cast<long double>(base) * 10); break;
    default: break;
    }
    if (p.hasLab) base = static_cast<float>(static_cast<long double>(base) - 20);
    return base;
}

}  // namespace

void planetGrowth(GameState& s, int i) {
    GameObject& p = s.obj(i);
    if (s.tickCounter % 300 != 150 || p.people >= 990000) return;
    const int32_t g = random(s, p.fertility / 5) + 101;
    const int32_t extra = random(s, 10);
    p.people = wrapAdd(extra, wrapMul(p.people, g) / 100);
}

void planetIncome(GameState& s, int i) {
    GameObject& p = s.obj(i);
    if (s.tickCounter % 40 != 30) return;
    const float base = planetFuelIncome(p);
    s.clanFuel[p.owner] = truncToInt(static_cast<long double>(s.clanFuel[p.owner]) + base);
    if (p.mineLevel > 0) s.clanIron[p.owner] = wrapAdd(s.clanIron[p.owner], random(s, p.ironRichness));
}
