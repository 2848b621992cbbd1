// The per-clan caps on fuel and iron, and the fuel charge for flying.
#include <cstdint>

#include "sim/passes.h"
#include "state/helpers.h"

void applyClanCaps(GameState& s) {
    for (int c = 1; c <= 8; ++c) {
        const int32_t fuelCap = wrapAdd(wrapMul(s.clanPlanets[c], 40000), 8000);
        if (s.clanFuel[c] > fuelCap) s.clanFuel[c] = fuelCap;
        if (s.clanIron[c] > 25000) s.clanIron[c] = 25000;
    }
}

void chargeFlightFuel(GameState& s) {
    // Every 80 units flown cost one fuel; the rest carries over.
    for (int c = 1; c <= 8; ++c) {
        const uint32_t burn = static_cast<uint32_t>(s.clanFuelBurn[c]);
        if (burn <= 80u) continue;
        s.clanFuel[c] = wrapSub(s.clanFuel[c], static_cast<int32_t>(burn / 80u));
        s.clanFuelBurn[c] = static_cast<int32_t>(burn % 80u);
    }
}
