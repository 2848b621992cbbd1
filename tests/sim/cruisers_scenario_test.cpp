// Battles saved as small situations and played by the headless driver: the
// volleys, the kill with its message and sounds, the wreck's three frames and
// the freed slot, and a kamikaze blast, as the real program runs them.
#include "tests/sim/cruisers_fixture.h"

namespace {

// Saves the arena's situation with the mouse parked mid-screen, runs it for
// `ticks` ticks and returns the driver's report.
HeadlessResult play(Arena& a, int ticks, const std::string& name) {
    const std::string game = tempPath(name + ".gma"), events = tempPath(name + ".events");
    EXPECT_TRUE(saveTo(a.s, game));
    EXPECT_TRUE(writeText(events, "at 0 mouse-move 512 600\n"));
    const HeadlessResult r = runHeadless({"--seed", "5", "--load", game, "--events", events, "--ticks",
                                          std::to_string(ticks), "--save", tempPath(name + "-after.gma"),
                                          "--frame", tempPath(name + ".bmp")});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    return r;
}

// Reads the driver's 24-bit bottom-up frame; false when it is not one.
bool readBmp(const std::string& path, platform::Bitmap& out) {
    const std::vector<uint8_t> b = readBytes(path);
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return false;
    const auto u32 = [&](size_t at) { return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24; };
    const int w = static_cast<int>(u32(18)), h = static_cast<int>(u32(22));
    const size_t stride = (static_cast<size_t>(w) * 3 + 3) & ~size_t(3), offset = u32(10);
    if (b.size() < offset + stride * static_cast<size_t>(h)) return false;
    out.setSize(w, h);
    for (int y = 0; y < h; ++y) {
        const uint8_t* row = &b[offset + stride * static_cast<size_t>(h - 1 - y)];
        for (int x = 0; x < w; ++x) out.setPixel(x, y, platform::rgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]));
    }
    return true;
}

// The ticks (counted from 1) during which a log entry was made. A sound is
// logged as it starts, with the ticks completed before it; a message when
// its tick is over.
std::vector<int> ticksOf(const std::vector<JsonValue>& log, const std::string& key, const std::string& value) {
    std::vector<int> out;
    for (const auto& e : log)
        if (e.str(key) == value) out.push_back(static_cast<int>(e.integer("tick")) + (key == "file" ? 1 : 0));
    return out;
}

TEST(CruisersScenario, TwoVolleysKillTheEnemyAndItsWreckIsGoneAfterThreeTicks) {
    Arena a;
    placePlanet(a.s, 2, PlayerClan, 30000, 30000);
    const int e = a.dummy(2, kind::Cloyster, 1600, 1300);  // never fires back
    a.o(e).forceField = 12;
    a.o(e).maxForceField = 100;
    for (int y : {1200, 1400}) {
        const int c = a.mine(kind::Zerkovan, 1500, y);
        a.order(c, e);
        a.o(c).attack = 5;
        a.o(c).selected = 1;
    }
    const HeadlessResult r = play(a, 7, "volleys");
    // Shots are heard in ticks 1 and 3, the destruction in tick 4.
    EXPECT_EQ(ticksOf(r.arr("sounds"), "file", "Vek2.wav"), (std::vector<int>{1, 3}));
    EXPECT_EQ(ticksOf(r.arr("sounds"), "file", "Vek8.wav"), (std::vector<int>{4}));
    EXPECT_EQ(ticksOf(r.arr("messages"), "text", "One of enemy cruisers has been destroyed"), (std::vector<int>{4}));
    EXPECT_EQ(r.arr("clanCruisers")[1].asNum(), 0);
    EXPECT_EQ(r.arr("clanCruisers")[0].asNum(), 2);
    EXPECT_EQ(r.num("selectedCount"), 2);
    // After the three explosion frames the slot is free.
    GameState& after = a.s;
    ASSERT_TRUE(loadFrom(after, tempPath("volleys-after.gma")));
    EXPECT_EQ(after.obj(e).alive, 0);
    EXPECT_EQ(after.score, 1);
}

TEST(CruisersScenario, CloysterBlastOnTheOwnEscortedCruiser) {
    Arena a;
    placePlanet(a.s, 2, PlayerClan, 30000, 30000);  // the player lives on
    const int friendly = a.mine(kind::Moltres, 1500, 1300);
    a.o(friendly).forceField = 50;
    a.o(friendly).maxForceField = 300;
    const int k = a.mine(kind::Cloyster, 1502, 1301);
    a.order(k, friendly);
    a.o(k).attack = 60;
    a.o(k).speed = 3;
    a.o(k).thrusting = 1;
    a.dummy(2, kind::Zerkovan, 40000, 40000);  // the enemy lives far away
    const HeadlessResult r = play(a, 5, "blast");
    // The friend is lost to its own Cloyster-13: only the friend's loss is told.
    EXPECT_EQ(ticksOf(r.arr("messages"), "text", "One of YOUR cruisers has been destroyed"), (std::vector<int>{2}));
    EXPECT_EQ(ticksOf(r.arr("sounds"), "file", "Vek8.wav"), (std::vector<int>{2}));
    EXPECT_EQ(r.arr("clanCruisers")[0].asNum(), 0);
    EXPECT_EQ(r.arr("messages").size(), 1u);
}

TEST(CruisersScenario, LaserToAnOffScreenTargetInTheFrame) {
    Arena a;
    placePlanet(a.s, 2, PlayerClan, 30000, 30000);
    const int W = a.s.screenWidth;
    const int m = a.mine(kind::Moltres, 1000 + W - 80, 1250);
    const int e = a.dummy(3, kind::Gengar, 1000 + W + 60, 1250);
    a.order(m, e);
    a.o(m).maxSpeed = a.o(m).speedLimit = 0;
    a.o(m).selected = 1;
    a.o(e).forceField = 400;
    a.o(e).maxForceField = 500;
    const HeadlessResult r = play(a, 3, "laser");  // fires in ticks 1 and 3
    platform::Bitmap frame;
    ASSERT_TRUE(readBmp(tempPath("laser.bmp"), frame));
    EXPECT_EQ(frame.pixel(W - 1, 250), platform::rgb(255, 255, 0));
    EXPECT_EQ(frame.pixel(W - 1, 249), platform::rgb(255, 0, 0));
    EXPECT_EQ(frame.pixel(W - 1, 251), platform::rgb(255, 0, 0));
    // The focused own cruiser's white circle, right of its picture and over the beam.
    bool white = false;
    for (int y = 240; y <= 260; ++y) white = white || frame.pixel(W - 80 + 19, y) == platform::White;
    EXPECT_TRUE(white);
    EXPECT_EQ(ticksOf(r.arr("sounds"), "file", "Vek2.wav"), (std::vector<int>{1, 3}));
}

}  // namespace
