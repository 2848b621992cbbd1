// UpkeepPass: exploring, orders and targets kept consistent, position and
// speed clamps, sector marking, box pickup, the order timer, the computer's
// target choice and damage with destruction.
#include <cstdint>

#include "sim/boxes.h"
#include "sim/combat.h"
#include "sim/computer.h"
#include "sim/passes.h"
#include "state/helpers.h"

namespace {

// The 4 x 4 fog cells around the object: two up and left, one down and right.
void explore(GameState& s, const GameObject& o) {
    const int32_t cx = o.x / 64, cy = o.y / 64;
    for (int a = -2; a <= 1; ++a) {
        for (int b = -2; b <= 1; ++b) {
            const int64_t c = static_cast<int64_t>(cx) + a, r = static_cast<int64_t>(cy) + b;
            if (c >= 0 && c < 1024 && r >= 0 && r < 1024) s.fog[c][r] = 0;
        }
    }
}

void markSector(GameState& s, int32_t px, int32_t py, int32_t owner) {
    int32_t& cell = s.sectorOwner[sectorIndexOf(px)][sectorIndexOf(py)];
    if (cell == 0) cell = owner;
    else if (cell != owner) cell = 9;
}

void keepOrders(GameState& s, GameObject& o) {
    // 2. A guard flies at its own top speed.
    if (o.guarding) o.speedLimit = o.maxSpeed;
    // 3, 4. A lost target ends the attack and the standing order's target.
    if (o.target != 0 && !isLiving(refObject(s, o.target))) {
        o.target = 0;
        o.orderTarget = 0;
        o.firing = 0;
        o.engaged = 0;
    }
    if (o.target == 0) o.engaged = 0;
}

void clampPosition(GameState& s, GameObject& o) {
    const int32_t maxX = 64530 - s.screenWidth, maxY = 64530 - s.screenHeight;
    if (o.x <= 1000) o.x = 1000;
    if (o.y <= 1000) o.y = 1000;
    if (o.x >= maxX) o.x = maxX;
    if (o.y >= maxY) o.y = maxY;
    if (o.speed > o.maxSpeed) o.speed = o.maxSpeed;
    if (o.speed < 0) o.speed = 0;
}

void standingOrder(GameState& s, GameObject& o) {
    // 7. The group move is over at the order point.
    if (o.thrusting == 0 && o.destX == o.orderX && o.destY == o.orderY) o.speedLimit = o.maxSpeed;
    // 8. The player's idle warships take up their standing order again.
    if (o.owner == PlayerClan && o.target == 0 && o.guarding == 0 && o.kind != kind::Planet &&
        o.kind != kind::Rhydon) {
        o.target = o.orderTarget;
        o.destX = o.orderX;
        o.destY = o.orderY;
    }
    // 9.
    if (!isLiving(refObject(s, o.orderTarget))) o.orderTarget = 0;
}

}  // namespace

void UpkeepPass(GameState& s) {
    for (int i = 1; i <= s.highestObject; ++i) {
        GameObject& o = s.obj(i);
        if (o.alive != 1 || o.owner < 0 || o.owner > 8 || o.kind == kind::Wreck) continue;
        // 1. Exploring.
        if (o.owner == PlayerClan) explore(s, o);
        keepOrders(s, o);
        // 5, 6. Inside the playing field, speed within 0..maxSpeed.
        clampPosition(s, o);
        standingOrder(s, o);
        // 10. Sector marking at the four corners 200 units out.
        markSector(s, o.x - 200, o.y - 200, o.owner);
        markSector(s, o.x + 200, o.y - 200, o.owner);
        markSector(s, o.x - 200, o.y + 200, o.owner);
        markSector(s, o.x + 200, o.y + 200, o.owner);
        // 11. Surprise boxes.
        pickUpBox(s, i);
        // 12. Order timer.
        if (o.orderTimer > 0) o.orderTimer -= 1;
        if (o.thrusting == 0 && o.orderTimer < 40) o.orderTimer = 0;
        // 13. The computer clans' target choice.
        if (o.owner != PlayerClan) computerTargetChoice(s, i);
        // 14, 15. Damage and destruction; the attacker is forgotten.
        applyDamage(s, i);
        o.lastAttacker = 0;
    }
}
