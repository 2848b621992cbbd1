// Surprise boxes: the pickup test, the ten effects and their messages.
#include "sim/boxes.h"

#include <cstdint>
#include <cstdlib>

#include "state/helpers.h"


namespace {

// Gives an object the effect of a surprise box it touches. pickUpBox leaves early when the
// object's sector holds no box, otherwise takes the first box in reach, draws an effect number and
// hands it to applyBoxEffect. The same number picks the message, so the cases here and
// s.boxMessages must keep the same order.
void applyBoxEffect(GameState& s, int i, int e) {
    GameObject& o = s.obj(i);
    switch (e) {
    case 0: o.forceField = 1; break;
    case 1: s.clanFuel[o.owner] = wrapAdd(s.clanFuel[o.owner], 5000); break;
    case 2: o.attack = wrapAdd(o.attack, 2); break;
    case 3: o.maxSpeed = wrapAdd(o.maxSpeed, 2); break;
    case 4:
        o.maxForceField = wrapAdd(o.maxForceField, 2);
        o.forceField = wrapAdd(o.forceField, 2);
        break;
    case 5: o.forceField = o.maxForceField; break;
    case 6: o.attack = wrapSub(o.attack, 1); break;
    case 7: o.maxSpeed = wrapSub(o.maxSpeed, 1); break;
    case 8:
        o.x = random(s, 60000) + 1000;
        o.y = random(s, 60000) + 1000;
        // Destination and target are reset too, so no order from the old place outlives the jump.
        o.destX = o.x;
        o.destY = o.y;
        o.target = 0;
        // The player sees the object 100 pixels up and left of the centre.
        if (o.owner == PlayerClan) {
            s.cameraX = o.x - s.screenWidth / 2 + 100;
            s.cameraY = o.y - s.screenHeight / 2 + 100;
        }
        break;
    default: break;  // 9: no effect
    }
}

}  // namespace

void pickUpBox(GameState& s, int i) {
    GameObject& o = s.obj(i);
    if (s.boxSectors[sectorIndexOf(o.x)][sectorIndexOf(o.y)] == 0) return;
    for (int k = 0; k < 100; ++k) {
        BoxPoint& b = s.boxes[k];
        // A gap of 29 on both axes is in reach; 30 on either is not.
        if (distance(b.x, o.x) >= 30 || distance(b.y, o.y) >= 30)
            continue;
        const int e = random(s, 10);
        applyBoxEffect(s, i, e);
        b.x = random(s, 60000) + 1000;
        b.y = random(s, 60000) + 1000;
        postMessage(s,
                    o.owner == PlayerClan ? "Your cruiser found surprise box. "
                                          : "One of enemy cruisers found surprise box. ",
                    s.boxMessages[e]);
        // One box per call, even where several overlap.
        return;
    }
}
