// Surprise boxes: each of the ten effects with its message, one effect per
// pickup even with two boxes in reach, and the teleport moving the camera.
#include "sim/boxes.h"
#include "tests/sim/cruisers_fixture.h"

namespace {

struct BoxArena : Arena {
    int cruiser = 0;
    // A cruiser on box 0; the sector knows a box is near.
    void setUp(int owner) {
        reset();
        cruiser = placeCruiser(s, 0, owner, kind::Zerkovan, 5000, 5000);
        GameObject& c = o(cruiser);
        c.forceField = 300;
        c.maxForceField = 500;
        c.attack = 4;
        c.maxSpeed = 10;
        s.boxes[0] = {5029, 4971};
        s.boxSectors[sectorIndexOf(5000)][sectorIndexOf(5000)] = 1;
    }
};

TEST(CombatBoxes, EachEffectAndItsMessage) {
    BoxArena a;
    for (int e = 0; e < 10; ++e) {
        a.setUp(PlayerClan);
        a.s.rng.setState(stateForDraw(10, e));
        pickUpBox(a.s, a.cruiser);
        const GameObject& c = a.o(a.cruiser);
        SCOPED_TRACE(e);
        EXPECT_EQ(a.s.messageText, "Your cruiser found surprise box. " + a.s.boxMessages[e]);
        EXPECT_EQ(a.s.messageTime, 600);
        EXPECT_EQ(c.forceField, e == 0 ? 1 : e == 4 ? 302 : e == 5 ? 500 : 300);
        EXPECT_EQ(c.maxForceField, e == 4 ? 502 : 500);
        EXPECT_EQ(c.attack, e == 2 ? 6 : e == 6 ? 3 : 4);
        EXPECT_EQ(c.maxSpeed, e == 3 ? 12 : e == 7 ? 9 : 10);
        EXPECT_EQ(a.s.clanFuel[1], e == 1 ? 13000 : 8000);
        EXPECT_EQ(c.x == 5000 && c.y == 5000, e != 8);
        // The box has jumped to a new place inside 1000..60999.
        EXPECT_FALSE(a.s.boxes[0].x == 5029 && a.s.boxes[0].y == 4971);
        EXPECT_GE(a.s.boxes[0].x, 1000);
        EXPECT_LE(a.s.boxes[0].y, 60999);
    }
}

TEST(CombatBoxes, OutOfReachOrOutsideAMarkedSector) {
    BoxArena a;
    a.setUp(PlayerClan);
    a.s.boxes[0] = {5030, 5000};  // 30 units: not within reach
    pickUpBox(a.s, a.cruiser);
    EXPECT_EQ(a.s.messageText, "");
    a.s.boxes[0] = {5010, 5000};
    a.s.boxSectors[4][4] = 0;     // the sector holds no box this tick
    pickUpBox(a.s, a.cruiser);
    EXPECT_EQ(a.s.messageText, "");
}

TEST(CombatBoxes, OneEffectEvenWithTwoBoxesInReach) {
    BoxArena a;
    a.setUp(2);
    a.s.boxes[1] = {4990, 5010};
    a.s.rng.setState(stateForDraw(10, 2));
    pickUpBox(a.s, a.cruiser);
    EXPECT_EQ(a.o(a.cruiser).attack, 6);
    EXPECT_EQ(a.s.boxes[1].x, 4990);  // the second box stays
    EXPECT_EQ(a.s.boxes[1].y, 5010);
    EXPECT_EQ(a.s.messageText, "One of enemy cruisers found surprise box. Their attack increased");
}

TEST(CombatBoxes, TeleportMovesTheCameraInATick) {
    Arena a;
    const int c = a.mine(kind::Zerkovan, 5000, 5000);
    a.o(c).target = 0;
    a.s.boxes[0] = {5010, 5010};
    // The box pickup makes the tick's first draws: the effect, then x and y.
    a.s.rng.setState(stateForDraw(10, 8));
    a.tick();
    const GameObject& o = a.o(c);
    EXPECT_EQ(a.s.messageText, "Your cruiser found surprise box. It's teleported to new place");
    EXPECT_TRUE(o.x != 5000 || o.y != 5000);
    EXPECT_EQ(o.destX, o.x);
    EXPECT_EQ(o.destY, o.y);
    EXPECT_EQ(a.s.cameraX, o.x - 1024 / 2 + 100);
    EXPECT_EQ(a.s.cameraY, o.y - 768 / 2 + 100);
    // The camera stays there in the next tick (the cruiser heads home again).
    const int32_t cx = a.s.cameraX, cy = a.s.cameraY;
    a.tick();
    EXPECT_EQ(a.s.cameraX, cx);
    EXPECT_EQ(a.s.cameraY, cy);
    EXPECT_EQ(o.destX, 5000);
}

TEST(CombatBoxes, PlanetsPickUpBoxesToo) {
    Arena a;
    const int p = placePlanet(a.s, 4, 3, 5000, 5000);
    a.s.boxes[0] = {5020, 5020};
    a.s.boxSectors[4][4] = 1;
    a.s.rng.setState(stateForDraw(10, 9));
    pickUpBox(a.s, p);
    EXPECT_EQ(a.s.messageText, "One of enemy cruisers found surprise box. Box is no effect");
}

}  // namespace
