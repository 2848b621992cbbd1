// The state's digest and the saved game's field names: the digest changes
// with every kind of saved field and the random generator, and not with a
// gap between a record's fields; the differences name the field and both values.
#include <gtest/gtest.h>

#include <cstring>

#include "persist/save_fields.h"
#include "persist/save_file.h"
#include "persist/state_digest.h"
#include "tests/support/test_game.h"

// Builds small games, changes chosen fields and checks how the change shows. The first test
// compares stateDigest before and after each change; the second encodes the game twice and has
// savedGameDifferences describe what differs between the two byte vectors.
TEST(StateDigest, FollowsEverySavedFieldAndTheRandomGenerator) {
    TestGame g(3);
    g.ticks(5);
    GameState& s = g.s();
    const uint64_t before = stateDigest(s);
    EXPECT_EQ(stateDigest(s), before);
    const struct {
        const char* what;
        void (*change)(GameState&);
    } changes[] = {
        {"camera", [](GameState& t) { ++t.cameraX; }},
        {"bookmark", [](GameState& t) { ++t.bookmarkY[5]; }},
        {"a cruiser's destination", [](GameState& t) { ++t.obj(108).destX; }},
        {"the last record's field", [](GameState& t) { ++t.obj(MaxObjects - 1).guardPlanet; }},
        {"a heading", [](GameState& t) { t.obj(90).heading += 0.5f; }},
        {"a group", [](GameState& t) { t.groupMembers[9][MaxObjects - 1] ^= 1; }},
        {"a box", [](GameState& t) { ++t.boxes[99].y; }},
        {"a clan's iron", [](GameState& t) { ++t.clanIron[8]; }},
        {"the fog", [](GameState& t) { t.fog[1023][1023] ^= 1; }},
        {"the random generator", [](GameState& t) { t.rng.next31(); }},
    };
    // Each change gets a fresh game, built and ticked like the first, so it is tested alone. This
    // relies on equal games reaching equal states: if they drifted apart, the digests would differ
    // even for a change the digest misses.
    for (const auto& c : changes) {
        TestGame h(3);
        h.ticks(5);
        c.change(h.s());
        EXPECT_NE(stateDigest(h.s()), before) << c.what;
    }
    // A gap between fields is no state.
    reinterpret_cast<uint8_t*>(&s.obj(108))[7] ^= 0x5a;
    EXPECT_EQ(stateDigest(s), before);
}

TEST(SavedGameFields, NameTheFieldsThatDiffer) {
    TestGame g(3);
    g.ticks(5);
    const std::vector<uint8_t> recorded = encodeSavedGame(g.s());
    const int cameraY = g.s().cameraY;
    g.s().cameraY = cameraY + 1;
    g.s().bookmarkY[5] = -3;
    g.s().obj(108).destX = 4513;
    g.s().obj(108).kind ^= 1;
    g.s().clanFuel[3] += 7;
    g.s().fog[2][5] ^= 1;
    // Read after the 7 was added, so the recorded side is expected to show fuel - 7.
    const int fuel = g.s().clanFuel[3];
    std::vector<uint8_t> replayed = encodeSavedGame(g.s());
    // Set in the encoded bytes, not in the state, so the difference lies in the gap alone.
    replayed[savefile::recordAt(200) + 87] = 1;  // a gap between the record's fields
    // The limit of 8 is above the 7 differences made, so the count below shows that nothing extra
    // is reported.
    const std::vector<std::string> lines = savedGameDifferences(recorded, replayed, 8);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "cameraY: " + std::to_string(cameraY) + " (recorded) " + std::to_string(cameraY + 1) + " (replayed)");
    // rfind with position 0 can match only at the start, making this a prefix test; the recorded
    // value is left open.
    EXPECT_EQ(lines[1].rfind("bookmarkY[5]: ", 0), 0u) << lines[1];
    EXPECT_NE(lines[1].find(" (recorded) -3 (replayed)"), std::string::npos) << lines[1];
    EXPECT_EQ(lines[2].rfind("objects[108].destX: ", 0), 0u) << lines[2];
    EXPECT_NE(lines[2].find(" (recorded) 4513 (replayed)"), std::string::npos) << lines[2];
    EXPECT_EQ(lines[3].rfind("objects[108].kind: ", 0), 0u) << lines[3];
    // The gap was changed last but is listed fifth, between the objects and clanFuel: lines follow
    // the byte order of the save.
    EXPECT_EQ(lines[4], "the gap at byte " + std::to_string(savefile::recordAt(200) + 87) + ": 0 (recorded) 1 (replayed)");
    EXPECT_EQ(lines[5], "clanFuel[3]: " + std::to_string(fuel - 7) + " (recorded) " + std::to_string(fuel) + " (replayed)");
    EXPECT_EQ(lines[6].rfind("fog[2][5]: ", 0), 0u) << lines[6];
    // With 7 differences present, a limit of 2 cuts the list short.
    EXPECT_EQ(savedGameDifferences(recorded, replayed, 2).size(), 2u);
    EXPECT_TRUE(savedGameDifferences(recorded, recorded, 8).empty());
}
