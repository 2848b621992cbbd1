// Rank: the square root of the 32-bit product of the fighting values.
#include "state/rank.h"

#include <cmath>
#include <cstdint>

#include "state/codes.h"
#include "state/helpers.h"

int rankIndex(const GameObject& o) {
    if (o.kind == kind::Cloyster) return -1;
    const int32_t product = wrapMul(wrapMul(o.maxForceField, o.attack), o.maxSpeed);
    // Magnitude as unsigned, so that the lowest 32-bit value has one too.
    const uint32_t magnitude = product < 0 ? 0u - static_cast<uint32_t>(product) : static_cast<uint32_t>(product);
    const auto r = static_cast<uint32_t>(std::sqrt(static_cast<double>(magnitude)));
    return static_cast<int>(r / 69u);
}
