// Start: resets the world tables, places the planets, the eight starting
// fleets and the boxes, and puts the camera on the player's colonizer.
#include "app/new_game.h"

#include "state/helpers.h"

namespace {

void resetRecord(GameState& s, int i) {
    GameObject& o = s.obj(i);
    o.alive = o.reserved5 = o.selected = o.firing = o.thrusting = 0;
    o.damageTaken = o.lastAttacker = o.target = o.orderTarget = o.orderTimer = 0;
    o.speed = o.attack = o.buildProgress = o.factoryLevel = o.mineLevel = 0;
    o.buildKind = o.repeatBuild = o.guarding = o.engaged = 0;
    o.hasZerkovanPlant = o.hasRhydonPlant = o.hasMoltresPlant = o.hasCloysterPlant = 0;
    o.hasGun = o.hasLab = o.hasShield = o.hasSuperShield = 0;
    o.forceField = o.maxForceField = 500;
    o.maxSpeed = o.speedLimit = 8;
    for (int g = 0; g < 10; ++g) s.groupMembers[g][i] = 0;
}

void placeCruiser(GameObject& o, int clan, int kindCode, int x, int y) {
    o.alive = 1;
    o.kind = static_cast<uint8_t>(kindCode);
    o.x = x;
    o.y = y;
    o.direction = 7;
    o.owner = clan;
}

void placePlanetCommon(GameObject& p, int x, int y) {
    p.alive = 1;
    p.people = 0;
    p.kind = kind::Planet;
    p.x = x;
    p.y = y;
    p.destX = p.orderX = x;
    p.destY = p.orderY = y;
    p.owner = NeutralOwner;
    p.forceField = p.maxForceField = 1500;
}

}  // namespace

void Start(GameState& s) {
    // 1. The title stops; later games start 100 ms after they are asked for.
    s.idleHookInstalled = false;
    s.tmrStartEnabled = false;
    s.tmrStartInterval = 100;
    // 2, 3. Score and a random date.
    s.score = 0;
    s.minute = random(s, 60);
    s.hour = random(s, 24);
    s.day = random(s, 30) + 1;
    s.month = random(s, 12) + 1;
    s.year = random(s, 512) + 3123;
    // 4. Everything unexplored.
    for (auto& col : s.fog) col.fill(1);
    // 5. Stocks.
    for (int c = 1; c <= 10; ++c) {
        s.clanFuel[c] = 8000;
        s.clanIron[c] = 0;
    }
    for (int c = 1; c <= 8; ++c) s.clanFuelReserve[c] = 400;
    s.attackerRecord.fill(0);  // it names objects of the galaxy that ended
    // 6. Boxes.
    for (auto& b : s.boxes) {
        b.x = random(s, 60000) + 1000;
        b.y = random(s, 60000) + 1000;
    }
    // 7. Every record back to its new-game values.
    for (int i = 1; i < MaxObjects; ++i) resetRecord(s, i);
    // 8. Starting fleets: a colonizer and two battle cruisers per clan.
    for (int c = 1; c <= 8; ++c) {
        const int i = 80 + c;
        GameObject& col = s.obj(i);
        const int X = random(s, 60000) + 2000;
        const int Y = random(s, 60000) + 2000;
        placeCruiser(col, c, kind::Rhydon, X, Y);
        col.target = c;

        GameObject& b1 = s.obj(i + 8);
        placeCruiser(b1, c, kind::Zerkovan, X + 100, Y - 100);
        b1.destX = b1.orderX = X + 200;
        b1.destY = b1.orderY = Y;
        b1.attack = 4;
        b1.forceField = b1.maxForceField = 400;
        b1.maxSpeed = 15;

        GameObject& b2 = s.obj(i + 16);
        placeCruiser(b2, c, kind::Zerkovan, X - 100, Y + 100);
        b2.destX = b2.orderX = X;
        b2.destY = b2.orderY = Y + 200;
        b2.attack = 3;
        b2.forceField = b2.maxForceField = 300;
        b2.maxSpeed = 14;
    }
    // 9. Home planets near each colonizer, still neutral.
    for (int c = 1; c <= 8; ++c) {
        GameObject& p = s.obj(c);
        const int x = random(s, 600) + s.obj(80 + c).x - 300;
        const int y = random(s, 600) + s.obj(80 + c).y - 300;
        placePlanetCommon(p, x, y);
        p.fuelRichness = random(s, 51) + 25;
        p.ironRichness = 0;
        p.fertility = random(s, 26) + 25;
    }
    // 10. Free planets.
    for (int i = 9; i <= PlanetCount; ++i) {
        GameObject& p = s.obj(i);
        const int x = random(s, 60000) + 2000;
        const int y = random(s, 60000) + 2000;
        placePlanetCommon(p, x, y);
        p.fuelRichness = random(s, 101);
        p.ironRichness = random(s, 3) == 1 ? random(s, 101) : 0;
        p.fertility = random(s, 101);
    }
    // 11.
    s.highestObject = 104;
    // 12. Camera a quarter screen from the player's colonizer; home bookmark.
    s.cameraX = s.obj(81).x - s.screenWidth / 4;
    s.cameraY = s.obj(81).y - s.screenHeight / 4;
    s.bookmarkX[1] = s.cameraX;
    s.bookmarkY[1] = s.cameraY;
    // 13. The tick starts.
    s.tmrMainEnabled = true;
    s.gamesStarted += 1;
}
