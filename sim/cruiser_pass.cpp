// CruiserPass: braking, regeneration, steering to the target, the heading,
// thrust or fire or the kamikaze check, colonising, the fuel limit, the step,
// the fuel burn and the Moltres-72 laser.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "render/cruisers.h"
#include "sim/combat.h"
#include "sim/heading.h"
#include "sim/passes.h"
#include "state/helpers.h"

namespace {


// A coordinate plus a movement step, truncated toward zero and kept inside
// the 32-bit range.
int32_t stepCoordinate(int32_t v, double step) {
    const double r = std::trunc(static_cast<double>(v) + step);
    if (!(r > -2147483648.0)) return INT32_MIN;
    if (!(r < 2147483647.0)) return INT32_MAX;
    return static_cast<int32_t>(r);
}

// The colonizer i takes over planet p: no wreck, no message, no score.
void colonise(GameState& s, int i, GameObject& planet) {
    GameObject& c = s.obj(i);
    c.selected = 0;
    if (s.focusObject == i) s.focusObject = 0;
    // The slot will be reused: it leaves every group as a wreck would.
    for (int g = 0; g < 10; ++g) s.groupMembers[g][i] = 0;
    freeObject(s, i);
    planet.owner = c.owner;
    planet.people = wrapAdd(planet.people, 200);
    planet.damageTaken = 0;
    planet.repeatBuild = 0;
}

void manoeuvre(GameState& s, int i) {
    GameObject& o = s.obj(i);
    const int64_t dx = distance(o.x, o.destX), dy = distance(o.y, o.destY);
    const int32_t braking = Fact(o.speed);
    const int64_t reach = static_cast<int64_t>(braking) + 150;
    const int64_t brake = braking > 20 ? braking : 20;
    GameObject& t = refObject(s, o.target);
    if (dx < reach && dy < reach && o.target != 0 && t.owner != o.owner && o.kind != kind::Cloyster) {
        if (o.kind == kind::Rhydon) {
            if (t.kind == kind::Planet) colonise(s, i, t);
        } else {
            fireShot(s, i);
        }
    } else if (brake < dx || brake < dy) {
        if (o.speed < o.maxSpeed) o.speed += 1;
        // The group cap never makes a speed negative: a group whose slowest
        // member has a top speed below 0 (boxes lower it without a bound)
        // stays still like that member, rather than flying backwards away
        // from its destination and burning negative fuel.
        if (o.owner == PlayerClan && o.speed > o.speedLimit) o.speed = o.speedLimit > 0 ? o.speedLimit : 0;
        o.firing = 0;
        o.thrusting = 1;
    } else if (o.kind == kind::Cloyster) {
        kamikazeCheck(s, i);
    }
}

}  // namespace

void CruiserPass(GameState& s) {
    for (int i = FirstCruiser; i <= s.highestObject; ++i) {
        GameObject& o = s.obj(i);
        if (o.alive != 1 || o.owner < 0 || o.owner > 8 || o.kind == kind::Wreck) continue;
        // 1.
        s.clanCruisers[o.owner] += 1;
        // 2. The engine was off in the last tick: one speed less.
        if (o.thrusting == 0 && o.speed > 0) o.speed -= 1;
        // 3. Regeneration.
        if (s.tickCounter % 30 == 27 && o.forceField < o.maxForceField) o.forceField += 1;
        // 4.
        o.thrusting = 0;
        // 5. Steer to a living target; a dead one leaves the cruiser where it is.
        if (o.target != 0) {
            const GameObject& t = refObject(s, o.target);
            if (t.alive == 1) {
                o.destX = t.x;
                o.destY = t.y;
            } else {
                o.target = 0;
                o.firing = 0;
                o.destX = o.x;
                o.destY = o.y;
            }
        }
        // 6, 7.
        computeHeading(o);
        manoeuvre(s, i);
        // 8. No clan flies faster than its fuel.
        if (s.clanFuel[o.owner] < o.speed) o.speed = s.clanFuel[o.owner] > 0 ? s.clanFuel[o.owner] : 0;
        // 9. The step along the heading vector.
        const double sx = std::cos(static_cast<double>(o.heading)) * o.speed;
        const double sy = std::sin(static_cast<double>(o.heading)) * o.speed;
        o.x = stepCoordinate(o.x, o.headingReversed ? -sx : sx);
        o.y = stepCoordinate(o.y, o.headingReversed ? -sy : sy);
        // 10.
        s.clanFuelBurn[o.owner] = wrapAdd(s.clanFuelBurn[o.owner], o.speed);
        s.clanFuelReserve[o.owner] = wrapAdd(s.clanFuelReserve[o.owner], 150);
        // 11.
        if (o.kind == kind::Moltres && o.firing == 1) drawLaser(s, i);
    }
}
