// checkInvariants: object references, the object table's shape, the counts
// and the focus, as the passes and the drawing index them.
#include "tests/support/invariants.h"

#include <sstream>

namespace {

bool ref(int32_t v) { return v >= 0 && v < MaxObjects; }

}  // namespace

std::string checkInvariants(const GameState& s, bool afterTick) {
    std::ostringstream err;
    if (s.highestObject < 0 || s.highestObject > (afterTick ? HighestObjectCap + 1 : MaxObjects - 1))
        err << "highestObject " << s.highestObject << " out of range";
    else if (!ref(s.followedObject))
        err << "followedObject " << s.followedObject;
    else if (!ref(s.focusObject))
        err << "focusObject " << s.focusObject;
    else if (s.focusObject != 0 && (s.obj(s.focusObject).alive == 0))
        err << "focusObject " << s.focusObject << " is not alive";
    if (!err.str().empty()) return err.str();
    int cruisers[9] = {}, planets[9] = {};
    for (int i = 1; i < MaxObjects; ++i) {
        const GameObject& o = s.obj(i);
        if (!ref(o.target) || !ref(o.orderTarget) || !ref(o.lastAttacker) ||
            !(o.guardPlanet == -1 || ref(o.guardPlanet))) {
            err << "object " << i << " has a reference out of range";
            break;
        }
        if (o.alive > 1 || o.selected > 1 || o.firing > 1 || o.thrusting > 1 || o.guarding > 1 || o.engaged > 1 ||
            o.headingReversed > 1) {
            err << "object " << i << " has a flag other than 0/1";
            break;
        }
        if (!o.alive) continue;
        // Index 9000 may stay alive above the cap of 8999; every loop ignores it.
        if (afterTick && i > s.highestObject && !(i == HighestObjectCap + 1 && s.highestObject == HighestObjectCap)) {
            err << "object " << i << " alive above highestObject " << s.highestObject;
            break;
        }
        const bool planetSlot = i <= PlanetCount;
        const int k = o.kind;
        const bool validKind = k == 1 || k == 2 || k == 3 || k == 5 || k == 6 || k == 7 || k == 8;
        if (!validKind || (planetSlot && k != 1 && k != 8) || (!planetSlot && k == 1)) {
            err << "object " << i << " has kind " << k;
            break;
        }
        if (o.owner < 1 || o.owner > 9 || (!planetSlot && o.owner == 9 && k != 8)) {
            err << "object " << i << " has owner " << o.owner;
            break;
        }
        if (o.x < 0 || o.x > 65535 || o.y < 0 || o.y > 65535) {
            err << "object " << i << " lies outside the galaxy at " << o.x << "," << o.y;
            break;
        }
        if (!planetSlot && k != 8 && (o.direction < 1 || o.direction > 16)) {
            err << "object " << i << " has direction " << o.direction;
            break;
        }
        if (k == 8 || i > s.highestObject) continue;
        if (o.owner >= 1 && o.owner <= 8) {
            if (planetSlot) ++planets[o.owner];
            else ++cruisers[o.owner];
        }
    }
    if (!err.str().empty()) return err.str();
    if (afterTick) {
        for (int c = 1; c <= 8; ++c) {
            // The counts were made during the tick: objects freed by later steps
            // of the same tick may still be counted, never the other way round.
            if (s.clanPlanets[c] < 0 || s.clanPlanets[c] > PlanetCount) err << "clanPlanets[" << c << "]";
            if (s.clanCruisers[c] < cruisers[c])
                err << "clan " << c << " counted " << s.clanCruisers[c] << " cruisers but has " << cruisers[c];
        }
        (void)planets;
    }
    return err.str();
}
