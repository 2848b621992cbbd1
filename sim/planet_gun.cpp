// The planet gun (planet pass steps 2 to 5): the target is kept while it stays
// a live enemy within 600 units, searched for in contested sectors, and hit
// for 2 every tick.
#include "sim/planet_steps.h"

#include "sim/sector_index.h"
#include "state/helpers.h"

#include <cstdint>
#include <cstdlib>

namespace {


bool validIndex(int32_t j) { return j > 0 && j < MaxObjects; }

bool keepsTarget(const GameState& s, const GameObject& p) {
    if (!validIndex(p.target)) return false;
    const GameObject& t = s.obj(p.target);
    return t.alive != 0 && t.kind != kind::Wreck && t.owner != p.owner && distance(p.x, t.x) <= 600 &&
           distance(p.y, t.y) <= 600;
}

bool sectorContested(const GameState& s, const GameObject& p) {
    const int32_t sx = p.x / 1024, sy = p.y / 1024;
    if (sx < 0 || sy < 0 || sx >= 65 || sy >= 65) return false;
    return s.sectorOwner[sx][sy] == 9;
}

}  // namespace

void planetGun(GameState& s, int i, const SectorIndex& index) {
    GameObject& p = s.obj(i);
    // 2. Keep the target.
    if (!keepsTarget(s, p)) p.target = 0;
    // 3. Find one: only with fuel above 1, in a contested sector.
    if (p.hasGun && s.clanFuel[p.owner] > 1 && p.target == 0 && sectorContested(s, p)) p.target = index.gunTarget(s, i);
    // 4.
    if (!p.hasGun) p.target = 0;
    // 5. Fire; no fuel is spent per shot.
    if (p.target != 0) {
        GameObject& t = s.obj(p.target);
        t.damageTaken = wrapAdd(t.damageTaken, 2);
        t.lastAttacker = i;
    }
}
