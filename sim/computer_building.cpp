// The computer clans' building program (planet pass step 10): sixteen
// purchases tried once each, in order, each keeping the clan's fuel reserve.
#include "sim/planet_steps.h"

#include <cstdint>

#include "state/helpers.h"

namespace {

// The fuel condition of a purchase, compared as signed numbers.
bool affords(const GameState& s, int c, int32_t price) {
    return static_cast<int64_t>(s.clanFuel[c]) >= static_cast<int64_t>(s.clanFuelReserve[c]) + price;
}

void pay(GameState& s, GameObject& p, int32_t fuel, int32_t people, int32_t iron = 0) {
    s.clanFuel[p.owner] = wrapSub(s.clanFuel[p.owner], fuel);
    s.clanIron[p.owner] = wrapSub(s.clanIron[p.owner], iron);
    p.people = wrapSub(p.people, people);
}

}  // namespace

void computerBuildingProgram(GameState& s, int i) {
    GameObject& p = s.obj(i);
    const int c = p.owner;
    // 1. Gun; its draw comes last in the row.
    if (affords(s, c, 2000) && !p.hasGun && p.people > 55 && random(s, 2) == 1) {
        pay(s, p, 2000, 5);
        p.hasGun = 1;
    }
    // 2, 3. Zerkovan and Cloyster plants.
    if (affords(s, c, 5000) && !p.hasZerkovanPlant && p.people > 100) {
        pay(s, p, 5000, 50);
        p.hasZerkovanPlant = 1;
    }
    if (affords(s, c, 5000) && !p.hasCloysterPlant && p.hasZerkovanPlant && p.people > 100) {
        pay(s, p, 5000, 50);
        p.hasCloysterPlant = 1;
    }
    // 4, 5. Moltres plant and laboratory test the iron first.
    if (s.clanIron[c] > 2000 && affords(s, c, 10000) && !p.hasMoltresPlant && p.hasZerkovanPlant &&
        p.people > 100) {
        pay(s, p, 10000, 50, 2000);
        p.hasMoltresPlant = 1;
    }
    if (s.clanIron[c] >= 2000 && affords(s, c, 5500) && !p.hasLab && p.people > 150) {
        pay(s, p, 5500, 100, 2000);
        p.hasLab = 1;
    }
    // 6, 7. Shield, and super shields at the computer's price of 4800.
    if (affords(s, c, 2400) && !p.hasShield) {
        pay(s, p, 2400, 0);
        p.hasShield = 1;
    }
    if (affords(s, c, 4800) && !p.hasSuperShield && p.hasShield) {
        pay(s, p, 4800, 0);
        p.hasSuperShield = 1;
    }
    // 8. Rhydon plant.
    if (affords(s, c, 20000) && !p.hasRhydonPlant && p.people > 100) {
        pay(s, p, 20000, 50);
        p.hasRhydonPlant = 1;
    }
    // 9..13. Mine levels, one after the other.
    static constexpr int32_t minePrices[5] = {2000, 5000, 12000, 20000, 50000};
    for (int level = 1; level <= 5; ++level) {
        if (affords(s, c, minePrices[level - 1]) && p.mineLevel == level - 1 && p.people > 60) {
            pay(s, p, minePrices[level - 1], 10);
            p.mineLevel = level;
        }
    }
    // 14..16. Factory levels.
    static constexpr int32_t factoryPrices[3] = {2000, 4500, 7000};
    for (int level = 1; level <= 3; ++level) {
        if (affords(s, c, factoryPrices[level - 1]) && p.factoryLevel == level - 1 && p.people > 70) {
            pay(s, p, factoryPrices[level - 1], 20);
            p.factoryLevel = level;
        }
    }
}
