// checkInvariants: object references, the object table's shape, the counts,
// the planet lists, the selection and the focus, as the passes and the drawing
// index them.
#include "tests/support/invariants.h"

#include <sstream>

namespace {

bool ref(int32_t v) { return v >= 0 && v < MaxObjects; }
bool validKind(int k) { return k == 1 || k == 2 || k == 3 || k == 5 || k == 6 || k == 7 || k == 8; }

// The record's own faults ("" when it holds).
std::string recordFault(const GameObject& o, int i) {
    std::ostringstream err;
    if (!ref(o.target) || !ref(o.orderTarget) || !ref(o.lastAttacker) || !(o.guardPlanet == -1 || ref(o.guardPlanet)))
        err << "object " << i << " has a reference out of range";
    else if (o.alive > 1 || o.selected > 1 || o.firing > 1 || o.thrusting > 1 || o.guarding > 1 || o.engaged > 1 ||
             o.headingReversed > 1)
        err << "object " << i << " has a flag other than 0/1";
    const bool planetSlot = i <= PlanetCount;
    // A free planet slot comes back where it lies at the next planet pass.
    if (err.str().empty() && planetSlot && (o.x < 0 || o.x > 65535 || o.y < 0 || o.y > 65535))
        err << "planet " << i << " lies outside the galaxy at " << o.x << "," << o.y;
    if (!err.str().empty() || !o.alive) return err.str();
    const int k = o.kind;
    if (!validKind(k) || (planetSlot && k != kind::Planet && k != kind::Wreck) || (!planetSlot && k == kind::Planet))
        err << "object " << i << " has kind " << k;
    else if (o.owner < 1 || o.owner > NeutralOwner || (!planetSlot && o.owner == NeutralOwner && k != kind::Wreck))
        err << "object " << i << " has owner " << o.owner;
    else if (o.x < 0 || o.x > 65535 || o.y < 0 || o.y > 65535)
        err << "object " << i << " lies outside the galaxy at " << o.x << "," << o.y;
    else if (!planetSlot && k != kind::Wreck && (o.direction < 1 || o.direction > 16))
        err << "object " << i << " has direction " << o.direction;
    else if (k == kind::Planet && (o.factoryLevel < 0 || o.factoryLevel > 3 || o.mineLevel < 0 || o.mineLevel > 5))
        err << "planet " << i << " has factory " << o.factoryLevel << ", mines " << o.mineLevel;
    return err.str();
}

}  // namespace

std::string checkInvariants(const GameState& s, bool afterTick, bool ownTable) {
    std::ostringstream err;
    if (s.highestObject < 0 || s.highestObject > (afterTick ? HighestObjectCap : MaxObjects - 1))
        err << "highestObject " << s.highestObject << " out of range";
    else if (!ref(s.followedObject))
        err << "followedObject " << s.followedObject;
    else if (!ref(s.focusObject))
        err << "focusObject " << s.focusObject;
    // The focus is made by the tick: a load keeps the running game's until then.
    else if (afterTick && s.focusObject != 0 && s.obj(s.focusObject).alive == 0)
        err << "focusObject " << s.focusObject << " is not alive";
    if (!err.str().empty()) return err.str();

    int cruisers[9] = {}, selected = 0, firstSelected = 0;
    for (int i = 1; i < MaxObjects; ++i) {
        const GameObject& o = s.obj(i);
        if (std::string f = recordFault(o, i); !f.empty()) return f;
        if (!o.alive) continue;
        // Index 9000 may stay alive above the cap of 8999; every loop ignores it.
        const bool aboveCap = i == HighestObjectCap + 1 && s.highestObject == HighestObjectCap;
        if (ownTable && afterTick && i > s.highestObject && !aboveCap)
            return "object " + std::to_string(i) + " alive above highestObject " + std::to_string(s.highestObject);
        if (i > s.highestObject || o.kind == kind::Wreck) continue;
        if (i > PlanetCount) ++cruisers[o.owner];
        if (o.selected) {
            ++selected;
            if (firstSelected == 0) firstSelected = i;
        }
    }
    if (!afterTick) return {};

    int listed = 0;
    for (int c = 1; c <= 8; ++c) {
        // The cruisers are counted in the cruiser pass: a colonizer counted
        // there may be used up later in the tick, never the other way round.
        if (s.clanCruisers[c] < cruisers[c])
            return "clan " + std::to_string(c) + " counted " + std::to_string(s.clanCruisers[c]) +
                   " cruisers but has " + std::to_string(cruisers[c]);
        // The planets are listed in the planet pass, in index order. A listed
        // planet may have changed hands since: freed and back as neutral, or
        // taken by a colonizer of any other clan in the cruiser pass. A planet
        // colonised later in the tick is not listed yet.
        if (s.clanPlanets[c] < 0 || s.clanPlanets[c] > PlanetCount)
            return "clanPlanets[" + std::to_string(c) + "] is " + std::to_string(s.clanPlanets[c]);
        listed += s.clanPlanets[c];
        int32_t last = 0;
        for (int k = 0; k < s.clanPlanets[c]; ++k) {
            const int32_t p = s.clanPlanetList[c][static_cast<size_t>(k)];
            if (p <= last || p > PlanetCount)
                return "clan " + std::to_string(c) + " planet list entry " + std::to_string(k) + " is " +
                       std::to_string(p);
            last = p;
        }
    }
    if (listed > PlanetCount) return "the clans list " + std::to_string(listed) + " planets";
    // The selection aggregates are made in the review pass, after which nothing
    // is freed or selected.
    if (s.selectedCount != selected)
        err << "selectedCount " << s.selectedCount << " but " << selected << " selected";
    else if (s.focusObject != firstSelected)
        err << "focusObject " << s.focusObject << " but the first selected is " << firstSelected;
    return err.str();
}
