// The saved-game file: its layout, the round trip, the whole-file check that
// refuses bad files without touching the game, and the safe save.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <tuple>

#include "app/new_game.h"
#include "persist/save_file.h"
#include "persist/save_record.h"
#include "platform/headless/headless_services.h"
#include "state/helpers.h"
#include "tests/support/scenario.h"
#include "tests/support/test_game.h"

namespace fs = std::filesystem;
using namespace savefile;

namespace {

// Every field of the record, compared one by one (the heading bit for bit).
void expectSameRecord(const GameObject& a, const GameObject& b, int i) {
    // The place in these two lists, counted from 0, is the field number a failure prints: 0 to 18
    // are the one-byte fields here (6 is kind), 19 to 46 the integers below (19 is forceField). A
    // field added to the record has to be added here too, or a loss of it in the round trip goes
    // unseen. The gap bytes are left out on purpose, as they are not part of the game.
    const auto bytes = std::make_tuple(
        &GameObject::headingReversed, &GameObject::alive, &GameObject::firing, &GameObject::selected,
        &GameObject::thrusting, &GameObject::reserved5, &GameObject::kind, &GameObject::buildKind,
        &GameObject::repeatBuild, &GameObject::hasZerkovanPlant, &GameObject::hasRhydonPlant,
        &GameObject::hasMoltresPlant, &GameObject::hasCloysterPlant, &GameObject::hasGun, &GameObject::hasLab,
        &GameObject::hasShield, &GameObject::hasSuperShield, &GameObject::guarding, &GameObject::engaged);
    const auto ints = std::make_tuple(
        &GameObject::forceField, &GameObject::maxForceField, &GameObject::direction, &GameObject::owner,
        &GameObject::damageTaken, &GameObject::maxSpeed, &GameObject::speedLimit, &GameObject::speed,
        &GameObject::attack, &GameObject::lastAttacker, &GameObject::destX, &GameObject::destY,
        &GameObject::orderX, &GameObject::orderY, &GameObject::x, &GameObject::y, &GameObject::target,
        &GameObject::orderTarget, &GameObject::buildProgress, &GameObject::buildTotal, &GameObject::factoryLevel,
        &GameObject::mineLevel, &GameObject::fuelRichness, &GameObject::ironRichness, &GameObject::fertility,
        &GameObject::people, &GameObject::orderTimer, &GameObject::guardPlanet);
    int field = 0;
    // Takes a pointer to member, so one lambda serves both lists. The widening to int64_t also
    // makes the one-byte fields print as numbers rather than characters.
    auto same = [&](auto m) {
        EXPECT_EQ(int64_t(a.*m), int64_t(b.*m)) << "object " << i << " field " << field;
        ++field;
    };
    // The comma fold runs from left to right, which keeps the field counter in step with the order
    // of the list.
    std::apply([&](auto... m) { (same(m), ...); }, bytes);
    std::apply([&](auto... m) { (same(m), ...); }, ints);
    // A NaN heading is unequal to itself and -0 equals +0 as floats, so the four raw bytes are
    // compared instead.
    uint32_t ha, hb;
    std::memcpy(&ha, &a.heading, 4);
    std::memcpy(&hb, &b.heading, 4);
    EXPECT_EQ(ha, hb) << "heading of object " << i;
}

// Compares what the file holds and nothing else. What a load leaves alone, such as the message, or
// rebuilds, such as selectionMinSpeed, has to be checked by the caller.
void expectSameSavedFields(const GameState& a, const GameState& b) {
    EXPECT_EQ(a.cameraX, b.cameraX);
    EXPECT_EQ(a.cameraY, b.cameraY);
    EXPECT_EQ(a.followedObject, b.followedObject);
    EXPECT_EQ(a.highestObject, b.highestObject);
    EXPECT_EQ(a.score, b.score);
    EXPECT_EQ(std::tie(a.minute, a.hour, a.day, a.month, a.year), std::tie(b.minute, b.hour, b.day, b.month, b.year));
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(a.bookmarkX[k], b.bookmarkX[k]);
        EXPECT_EQ(a.bookmarkY[k], b.bookmarkY[k]);
    }
    // Object 0 is no record of the file: records start at 1. The ASSERT below leaves only this
    // helper when it fails; the calling test runs on.
    for (int i = 1; i < MaxObjects; ++i) {
        expectSameRecord(a.obj(i), b.obj(i), i);
        for (int g = 0; g < 10; ++g) ASSERT_EQ(a.groupMembers[g][i], b.groupMembers[g][i]) << g << " " << i;
    }
    for (int k = 0; k < 100; ++k) {
        EXPECT_EQ(a.boxes[k].x, b.boxes[k].x);
        EXPECT_EQ(a.boxes[k].y, b.boxes[k].y);
    }
    for (int c = 1; c <= 8; ++c) {
        EXPECT_EQ(a.clanFuel[c], b.clanFuel[c]);
        EXPECT_EQ(a.clanIron[c], b.clanIron[c]);
    }
    // Compared as a whole, so a failure says that the maps differ but not at which cell.
    EXPECT_TRUE(a.fog == b.fog);
}

// A small valid world: an own and a neutral planet, an enemy warship, a wreck
// and a guarding cruiser of the player.
std::unique_ptr<GameState> smallWorld() {
    // Kept on the heap because the state is large: its fog alone has 1024 x 1024 cells.
    auto s = std::make_unique<GameState>();
    setScreenSize(*s, 1024, 768);
    clearWorld(*s);
    placePlanet(*s, 1, 1, 5000, 5000);
    placePlanet(*s, 2, NeutralOwner, 9000, 9000);
    // The indices are given by hand because the corruption table and the layout test address these
    // very objects: 1 and 2 are planets, 81 and up cruisers.
    placeCruiser(*s, 81, 2, kind::Zerkovan, 6000, 6000);
    placeCruiser(*s, 82, 3, kind::Wreck, 7000, 7000);
    s->obj(82).forceField = 2;  // its explosion's countdown
    // A guarding cruiser of the player must name its planet. With guardPlanet -1 here the whole
    // world would be refused, which is one of the corruptions tried below.
    const int g = placeCruiser(*s, 83, 1, kind::Gengar, 5100, 5100);
    s->obj(g).guarding = 1;
    s->obj(g).guardPlanet = 1;
    s->groupMembers[3][81] = 1;
    return s;
}

// Offset in the file of a byte of an object's record. Records start at 80, so at(1, 20), the owner
// of planet 1, is byte 100.
size_t at(int object, size_t field) { return recordAt(object) + field; }

}  // namespace

// Pins the format by absolute offsets. A round trip alone would still pass if the encoder and the
// decoder moved a field together, and older saved games would no longer load.
TEST(SavedGame, LayoutOfTheSections) {
    // Each section must begin where the one before ends: an 80-byte header, 9999 blocks of 154
    // bytes (a record of 144 and ten group bytes), 800 bytes for 100 boxes, 64 for eight clans and
    // one byte for each fog cell. That adds up to 2589366 bytes.
    EXPECT_EQ(recordAt(1), 80u);
    EXPECT_EQ(recordAt(9999) + BlockSize, Boxes);
    EXPECT_EQ(Boxes + 800, Clans);
    EXPECT_EQ(Clans + 64, Fog);
    EXPECT_EQ(Fog + 1024 * 1024, SavedGameSize);

    auto s = smallWorld();
    // The values differ from each other and sit mostly at the last index of their array, so a
    // wrong stride or a swapped pair shows up. 60999 is also the largest box coordinate tried that
    // is accepted; 61000 is refused.
    s->cameraX = -7;
    s->year = 3200;
    s->bookmarkY[5] = 0x01020304;
    s->boxes[99].y = 60999;
    s->clanIron[8] = 0x0A0B0C0D;
    s->fog[3][5] = 1;
    s->obj(83).heading = 1.5f;
    const auto b = encodeSavedGame(*s);
    ASSERT_EQ(b.size(), SavedGameSize);
    EXPECT_EQ(getI32(&b[0]), -7);
    EXPECT_EQ(getI32(&b[36]), 3200);
    // Bookmark 5 ends the header. Its bytes are compared singly to prove that integers are stored
    // lowest byte first, whatever getI32 does.
    EXPECT_EQ(std::vector<uint8_t>(b.begin() + 76, b.begin() + 80), (std::vector<uint8_t>{4, 3, 2, 1}));
    EXPECT_EQ(getI32(&b[Boxes + 99 * 8 + 4]), 60999);
    EXPECT_EQ(getI32(&b[Clans + 7 * 8 + 4]), 0x0A0B0C0D);
    // The first fog index is the one multiplied by 1024, so cell [3][5] is byte 3077 of the
    // section.
    EXPECT_EQ(b[Fog + 1024 * 3 + 5], 1);
    EXPECT_EQ(b[at(83, 1)], 1);                          // alive
    EXPECT_EQ(getI32(&b[at(83, 20)]), 1);                // owner
    EXPECT_EQ(b[at(83, 84)], kind::Gengar);              // kind
    EXPECT_EQ(getI32(&b[at(83, 140)]), 1);               // guardPlanet
    EXPECT_EQ(getF32(&b[at(83, 48)]), 1.5f);             // heading
    EXPECT_EQ(b[recordAt(81) + RecordSize + 3], 1);      // group 3 of object 81
}

// Uses a galaxy that has been played for 40 ticks, so the records hold values the game itself
// produces and not just those a test thinks of.
TEST(SavedGame, RealGalaxyRoundTripsByteForByteWithGapsZero) {
    TestGame g(11);
    GameState& s = g.s();
    g.ticks(40);
    // Gives the load a selection from which to rebuild selectionMinSpeed, which is not stored in
    // the file.
    s.obj(89).selected = 1;
    s.groupMembers[2][89] = s.groupMembers[9][97] = 1;
    s.bookmarkX[4] = 123;
    s.score = 17;
    // Gap bytes in memory are not part of the game and are written as zero.
    for (int i : {1, 81, 9999}) {
        s.obj(i).gap6[0] = 0xAB;
        s.obj(i).gap87 = 0xCD;
        s.obj(i).gap129[2] = 0xEF;
        s.obj(i).gap137[0] = 0x11;
    }
    const std::string path = tempPath("galaxy.gma");
    ASSERT_TRUE(saveTo(s, path));
    const auto file = readBytes(path);
    ASSERT_EQ(file.size(), SavedGameSize);
    // These are the offsets of the four gap fields in the record: gap6 covers 6 and 7, gap87 one
    // byte, gap129 covers 129 to 131 and gap137 covers 137 to 139.
    for (int i = 1; i < MaxObjects; ++i)
        for (size_t gap : {6, 7, 87, 129, 130, 131, 137, 138, 139}) ASSERT_EQ(file[at(i, gap)], 0) << i << " " << gap;

    // Loaded into another game: every saved field comes back, the rest stays.
    auto other = std::make_unique<GameState>();
    HeadlessServices services(buildDir());
    other->services = &services;
    // From here on, values that are not in the file are set to something recognisable, so that a
    // load which resets the whole state is caught.
    other->messageText = "kept";
    other->messageTime = 300;
    other->tickCounter = 1234;
    other->clanFuelBurn[2] = 55;
    other->musicPlaying = 2;
    other->clanCruisers[1] = 9;
    ASSERT_TRUE(loadFrom(*other, path));
    for (int i : {1, 81, 9999}) s.obj(i).gap6[0] = s.obj(i).gap87 = s.obj(i).gap129[2] = s.obj(i).gap137[0] = 0;
    expectSameSavedFields(s, *other);
    EXPECT_EQ(other->messageText, "kept");
    EXPECT_EQ(other->messageTime, 300);
    EXPECT_EQ(other->tickCounter, 1234);
    EXPECT_EQ(other->clanFuelBurn[2], 55);
    EXPECT_EQ(other->musicPlaying, 2);
    EXPECT_EQ(other->clanCruisers[1], 9);
    EXPECT_EQ(other->selectionMinSpeed, s.obj(89).maxSpeed);
    EXPECT_TRUE(services.messageBoxes.empty());
    // Encoding the loaded game again covers every byte of the file, free records and group bytes
    // included.
    EXPECT_EQ(encodeSavedGame(*other), file);

    // And the loaded game plays on.
    g.ticks(5);
}

TEST(SavedGame, SelectionMinSpeedIsRebuiltOnLoad) {
    auto s = smallWorld();
    auto bytes = encodeSavedGame(*s);
    auto loaded = std::make_unique<GameState>();
    // A leftover smaller than any speed used here: a load that took the minimum with the old value
    // instead of starting afresh would keep the 3.
    loaded->selectionMinSpeed = 3;
    ASSERT_TRUE(decodeSavedGame(*loaded, bytes));
    EXPECT_EQ(loaded->selectionMinSpeed, 10000);  // nothing selected

    // With speeds 12 and 9 selected, the slower one decides, so 9 is expected.
    s->obj(81).selected = s->obj(83).selected = 1;
    s->obj(81).maxSpeed = 12;
    s->obj(83).maxSpeed = 9;
    ASSERT_TRUE(decodeSavedGame(*loaded, encodeSavedGame(*s)));
    EXPECT_EQ(loaded->selectionMinSpeed, 9);
}

// The counterpart of the corruption table: values that look odd but must load, since refusing them
// would reject games that can really occur.
TEST(SavedGame, AcceptsWhatTheGameNeverReads) {
    auto s = smallWorld();
    // Leftovers in free records, any camera, bookmarks, year; guard -1; a
    // planet's wreck of a clan; a neutral planet's wreck.
    GameObject& junk = s->obj(500);
    // Object 500 is a free record. Its owner, kind, position, direction, heading, build kind and
    // mine level are not checked, though the same values in a live object would be refused. Flags,
    // group bytes and references to other objects are checked even in free records, as the table
    // below shows.
    junk.owner = 77;
    junk.kind = 200;
    junk.x = -5;
    junk.direction = 99;
    junk.heading = std::numeric_limits<float>::quiet_NaN();
    junk.buildKind = 250;
    junk.mineLevel = 1000;
    // -1 stands for no planet and is fine for a cruiser that does not guard; -2 is refused.
    s->obj(81).guardPlanet = -1;
    placePlanet(*s, 3, 4, 100, 100);
    s->obj(3).kind = kind::Wreck;
    s->obj(3).forceField = 3;  // the ends of the wrecks' countdown
    s->obj(82).forceField = 0;
    s->cameraX = -454656;       // where a minimap drag to the left edge puts it
    s->bookmarkY[3] = 1 << 28;  // the end of the camera's range
    s->year = -40;
    auto bytes = encodeSavedGame(*s);
    // Written into the encoded bytes and not into the object, because the encoder puts zeros into
    // the gaps.
    bytes[at(81, 6)] = 0x5A;  // gaps are ignored when read
    bytes[at(81, 137)] = 0x5A;
    auto loaded = std::make_unique<GameState>();
    // An empty string means that the file is accepted; otherwise the text names what is out of
    // range.
    ASSERT_EQ(savedGameFault(bytes), "");
    ASSERT_TRUE(decodeSavedGame(*loaded, bytes));
    EXPECT_EQ(loaded->obj(81).gap6[0], 0);
    EXPECT_EQ(loaded->obj(500).owner, 77);
    EXPECT_EQ(loaded->year, -40);
}

namespace {

// One value written over a good file. The offset counts from the start of the file, and the width
// chooses between storing a single byte and a 4-byte integer.
struct Corruption {
    const char* what;
    size_t offset;
    int64_t value;
    int width;  // 1 or 4 bytes
};

// Most rows lie just outside an accepted range, so the table also records the limits: day 31 is
// refused because a month ends at 30. The rows rely on smallWorld: 82 must be a wreck, 83 a guard
// of the player, and 500, 600, 700 and 9000 free. The two heading values are the bit patterns of a
// float NaN and of infinity.
const Corruption corruptions[] = {
    {"cameraX below -2^28", 0, -(1 << 28) - 1, 4},
    {"cameraY above 2^28", 4, (1 << 28) + 1, 4},
    {"bookmark 5 y INT_MIN", Bookmarks + 36, INT_MIN, 4},
    {"followedObject 10000", 8, 10000, 4},
    {"followedObject -1", 8, -1, 4},
    {"highestObject 10000", 12, 10000, 4},
    {"highestObject -1", 12, -1, 4},
    {"minute 60", 20, 60, 4},
    {"minute -1", 20, -1, 4},
    {"hour 24", 24, 24, 4},
    {"day 0", 28, 0, 4},
    {"day 31", 28, 31, 4},
    {"month 0", 32, 0, 4},
    {"month 13", 32, 13, 4},
    {"alive 2", at(81, 1), 2, 1},
    {"selected 2 in a free record", at(500, 3), 2, 1},
    {"reserved5 7", at(81, 5), 7, 1},
    {"hasGun 2", at(1, 100), 2, 1},
    {"guarding 3", at(83, 128), 3, 1},
    {"engaged 255", at(81, 136), 255, 1},
    {"group byte 2", recordAt(81) + RecordSize + 3, 2, 1},
    {"group byte of a free record", recordAt(9000) + RecordSize + 9, 7, 1},
    {"target 10000", at(81, 76), 10000, 4},
    {"target -1", at(81, 76), -1, 4},
    {"orderTarget in a free record", at(700, 80), 12345, 4},
    {"lastAttacker -5", at(81, 44), -5, 4},
    {"guardPlanet -2", at(81, 140), -2, 4},
    {"guardPlanet 10000", at(600, 140), 10000, 4},
    {"cruiser owner 0", at(81, 20), 0, 4},
    {"cruiser owner 9", at(81, 20), 9, 4},
    {"planet owner 10", at(1, 20), 10, 4},
    {"kind 0", at(81, 84), 0, 1},
    {"kind 4", at(81, 84), 4, 1},
    {"kind 9", at(81, 84), 9, 1},
    {"cruiser at a planet index", at(1, 84), kind::Zerkovan, 1},
    {"planet at a cruiser index", at(81, 84), kind::Planet, 1},
    {"x -1", at(81, 68), -1, 4},
    {"y 65536", at(2, 72), 65536, 4},
    {"buildKind 4", at(1, 85), 4, 1},
    {"buildKind planet", at(1, 85), kind::Planet, 1},
    {"repeatBuild 9", at(2, 86), 9, 1},
    {"factoryLevel 4", at(1, 104), 4, 4},
    {"mineLevel 6", at(1, 108), 6, 4},
    {"mineLevel -1", at(2, 108), -1, 4},
    {"planet maxForceField 0", at(1, 12), 0, 4},
    {"wreck countdown 4", at(82, 8), 4, 4},
    {"wreck countdown -1", at(82, 8), -1, 4},
    {"wreck countdown 2^31 - 1", at(82, 8), INT32_MAX, 4},
    {"direction 0", at(81, 16), 0, 4},
    {"direction 17", at(83, 16), 17, 4},
    {"heading NaN", at(81, 48), 0x7FC00000, 4},
    {"heading infinite", at(83, 48), 0x7F800000, 4},
    {"player's guard without a planet", at(83, 140), -1, 4},
    {"box x 999", Boxes, 999, 4},
    {"box y 61000", Boxes + 99 * 8 + 4, 61000, 4},
    {"fog byte 2", Fog + 777, 2, 1},
};

}  // namespace

// The check has to cover the whole file before the first field is stored. Otherwise a fault near
// the end, such as the fog byte, would leave a running game half overwritten.
TEST(SavedGame, RefusedFilesLeaveTheGameUntouched) {
    const auto good = encodeSavedGame(*smallWorld());
    // The base must be accepted, or every refusal below would prove nothing about the value that
    // was changed.
    ASSERT_EQ(savedGameFault(good), "");
    // The game that is running when the bad file is loaded.
    TestGame g(3, 1024, 768, true);
    g.ticks(2);
    GameState& s = g.s();
    s.obj(90).selected = 1;
    const auto before = encodeSavedGame(s);
    // Kept apart because the encoded bytes compared below do not contain it.
    const int32_t minSpeed = s.selectionMinSpeed;
    for (const Corruption& c : corruptions) {
        // A fresh copy for each row, so that exactly one value is wrong at a time.
        auto bad = good;
        if (c.width == 1) bad[c.offset] = static_cast<uint8_t>(c.value);
        else putI32(&bad[c.offset], static_cast<int32_t>(c.value));
        EXPECT_NE(savedGameFault(bad), "") << c.what;
        EXPECT_FALSE(decodeSavedGame(s, bad)) << c.what;
        // Stops at the first change, since every later row compares against the same earlier
        // state.
        ASSERT_EQ(encodeSavedGame(s), before) << c.what;
        EXPECT_EQ(s.selectionMinSpeed, minSpeed) << c.what;
    }
    // Nothing at all, only the header, one byte short and one byte over: the length must match
    // exactly, even if the extra byte is zero.
    for (size_t size : {size_t(0), size_t(80), SavedGameSize - 1, SavedGameSize + 1}) {
        auto wrong = good;
        wrong.resize(size);
        EXPECT_FALSE(decodeSavedGame(s, wrong)) << size;
    }
    ASSERT_EQ(encodeSavedGame(s), before);
}

// Every cruiser slot but the player's a wreck: with a countdown the tick makes, the slots are
// free again three ticks after the load; with one far above it they would
// stay taken and no clan could build again, so the file is refused.
TEST(SavedGame, AWrecksCountdownIsAtMostThree) {
    // The last countdown allowed, the first one refused, and the largest an integer holds.
    for (int32_t countdown : {3, 4, INT32_MAX}) {
        TestGame g(5, 640, 480);
        g.ticks(2);
        auto bytes = encodeSavedGame(g.s());
        for (int i = FirstCruiser; i <= HighestObjectCap; ++i) {
            GameObject o = decodeRecord(&bytes[recordAt(i)]);
            if (o.alive && o.owner == PlayerClan) continue;  // the game goes on
            o.alive = 1;
            o.kind = kind::Wreck;
            // Gives owners 2 to 8, for example 2 + 81 % 7 = 6 for object 81: valid for a cruiser
            // and never the player's clan.
            o.owner = 2 + i % 7;
            o.x = o.y = 30000;
            o.forceField = countdown;
            encodeRecord(o, &bytes[recordAt(i)]);
        }
        // Bytes 12 to 15 hold highestObject. It is raised because the wrecks now reach up to the
        // cap, past the highest object of the galaxy as saved.
        putI32(&bytes[12], HighestObjectCap);
        const std::string path = tempPath("wrecks.gma");
        ASSERT_TRUE(writeText(path, std::string(bytes.begin(), bytes.end())));
        g.services->messageBoxes.clear();
        const bool loaded = loadFrom(g.s(), path);
        EXPECT_EQ(loaded, countdown <= 3) << countdown;
        if (!loaded) {
            ASSERT_EQ(g.services->messageBoxes.size(), 1u);
            EXPECT_EQ(g.services->messageBoxes[0].text, "I cannot :-<");
            continue;
        }
        // A countdown of 3 needs exactly these three ticks until the slots are free.
        g.ticks(3);
        int wrecks = 0;
        for (int i = FirstCruiser; i < MaxObjects; ++i)
            wrecks += g.s().obj(i).alive && g.s().obj(i).kind == kind::Wreck;
        EXPECT_EQ(wrecks, 0);
    }
}

// Every way a load can fail must show one box with the same text and a detail of its own, and
// leave the game as it was.
TEST(SavedGame, LoadOfABadFileShowsTheMessageBox) {
    auto s = smallWorld();
    HeadlessServices services(buildDir());
    s->services = &services;
    const auto before = encodeSavedGame(*s);
    auto shortFile = before;
    shortFile.pop_back();
    auto longFile = before;
    longFile.push_back(0);
    auto badValue = before;
    // Overwrites highestObject, one of the fields the check names in its message.
    putI32(&badValue[12], 10000);
    const std::string folder = fs::path(tempPath("x")).parent_path().string();
    const std::vector<std::pair<std::string, std::vector<uint8_t>>> files = {
        {"short.gma", shortFile}, {"long.gma", longFile}, {"bad.gma", badValue}};
    for (const auto& [name, bytes] : files) {
        const std::string path = tempPath(name);
        ASSERT_TRUE(writeText(path, std::string(bytes.begin(), bytes.end())));
        EXPECT_FALSE(loadFrom(*s, path)) << name;
    }
    EXPECT_FALSE(loadFrom(*s, tempPath("missing.gma")));
    EXPECT_FALSE(loadFrom(*s, folder));  // a folder is no file
    const std::string pipe = tempPath("pipe.gma");
    // Nobody writes to this pipe. A plain blocking open for reading would wait for a writer for
    // ever and hang the game, so the kind of file has to be found out first.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0666), 0);
    EXPECT_FALSE(loadFrom(*s, pipe));  // refused at once, not waited on
    // Below the game's text: why, in the words --load uses, and which file.
    const std::vector<std::string> details = {
        "It is 2589365 bytes long, not 2589366 as a saved game is: " + tempPath("short.gma"),
        "It is more than 2589366 bytes long, not 2589366 as a saved game is: " + tempPath("long.gma"),
        "Its highestObject is out of range: " + tempPath("bad.gma"),
        "There is no such file: " + tempPath("missing.gma"),
        "It is not a plain file: " + folder,
        "It is not a plain file: " + pipe};
    // One box for each failed load, in the order of the loads above. The short file is reported
    // with its real length, the long one only as longer than a saved game.
    ASSERT_EQ(services.messageBoxes.size(), details.size());
    for (size_t k = 0; k < details.size(); ++k) {
        EXPECT_EQ(services.messageBoxes[k].text, "I cannot :-<");
        EXPECT_EQ(services.messageBoxes[k].detail, details[k]);
    }
    EXPECT_EQ(encodeSavedGame(*s), before);
}

namespace {

// Counts the files of a folder (no leftovers of a failed save).
size_t filesIn(const std::string& folder) {
    // Looks at this folder only, not into folders below it; folders and pipes are not counted.
    size_t n = 0;
    for (const auto& e : fs::directory_iterator(folder)) n += e.is_regular_file() ? 1 : 0;
    return n;
}

}  // namespace

// The new bytes go to a temporary file that is renamed over the old one at the end. Until that
// rename succeeds, the old file must stay whole, and a failed save must take its temporary file
// away again.
TEST(SavedGame, SafeSaveKeepsTheOldFileWhenAnyStepFails) {
    auto s = smallWorld();
    HeadlessServices services(buildDir());
    s->services = &services;
    const std::string path = tempPath("kept.gma");
    const std::string folder = fs::path(path).parent_path().string();
    // The old file: a saved game of another moment.
    s->score = 1;
    const std::vector<uint8_t> oldBytes = encodeSavedGame(*s);
    const std::string old(oldBytes.begin(), oldBytes.end());
    // The game now differs from the file on disk, so an old file that was kept can be told from a
    // new one that was written.
    s->score = 2;
    struct Case {
        const char* what;
        // Each case replaces a single system call and leaves the other members as SaveFileOps sets
        // them, so the steps before the failing one really happen.
        SaveFileOps ops;
        const char* reason;
    };
    std::vector<Case> cases(3);
    cases[0].what = "write fails in the middle";
    cases[0].reason = "No space left on device";
    size_t written = 0;
    // Passes at most 4096 bytes on to the real write and fails once a million have gone through.
    // With full pieces that is after 245 calls (1003520 bytes), well inside the 2589366 bytes of
    // the file.
    cases[0].ops.write = [&written](int fd, const void* d, size_t n) -> ssize_t {
        if (written >= 1000000) {
            errno = ENOSPC;
            return -1;
        }
        const ssize_t k = ::write(fd, d, n < 4096 ? n : 4096);
        written += static_cast<size_t>(k);
        return k;
    };
    cases[1].what = "fsync fails";
    cases[1].reason = "Input/output error";
    // All bytes have been handed over by now, but without a successful fsync they may not be on
    // the disk, so the old file must not be replaced.
    cases[1].ops.fsync = [](int) {
        errno = EIO;
        return -1;
    };
    cases[2].what = "rename fails";
    cases[2].reason = "Invalid cross-device link";
    // The last step: the new file is complete, yet it still has to be removed.
    cases[2].ops.rename = [](const char*, const char*) {
        errno = EXDEV;
        return -1;
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(writeText(path, old));
        services.messageBoxes.clear();
        EXPECT_FALSE(writeSavedGame(*s, path, c.ops)) << c.what;
        EXPECT_TRUE(readBytes(path) == oldBytes) << c.what;
        EXPECT_EQ(filesIn(folder), 1u) << c.what << ": the new file is removed";
        ASSERT_EQ(services.messageBoxes.size(), 1u) << c.what;
        EXPECT_EQ(services.messageBoxes[0].text, "I cannot :-<");
        EXPECT_EQ(services.messageBoxes[0].detail, std::string(c.reason) + ": " + path);
    }
    // Proves that the first case failed in the middle of the file and not before anything was
    // written.
    EXPECT_GE(written, 1000000u);

    // Short writes are completed; the save then replaces the old file.
    SaveFileOps trickle;
    // A write may take fewer bytes than asked without being an error. At 1000 bytes a call the
    // saver has to go round at least 2590 times and continue where the last call ended.
    trickle.write = [](int fd, const void* d, size_t n) { return ::write(fd, d, n < 1000 ? n : 1000); };
    services.messageBoxes.clear();
    ASSERT_TRUE(writeSavedGame(*s, path, trickle));
    EXPECT_EQ(readBytes(path), encodeSavedGame(*s));
    EXPECT_EQ(filesIn(folder), 1u);
    EXPECT_TRUE(services.messageBoxes.empty());
}

// A save first removes what a save killed half way left in its folder: only
// plain files of exactly the game's temporary name, no longer than a saved
// game, whose process is gone. The player's files are never touched, whatever
// their names look like.
TEST(SavedGame, ASaveRemovesOnlyTheStaleFilesOfKilledSaves) {
    // Makes a process number that belongs to no running process. The child leaves by _exit so that
    // it does not run the test program's exit handlers, and waitpid reaps it, because an unreaped
    // child still counts as existing.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) ::_exit(0);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    const std::string dead = std::to_string(child), self = std::to_string(::getpid());
    const std::string path = tempPath("game.gma"), folder = fs::path(path).parent_path().string() + "/";
    const std::string partial(1000, 'x');
    auto temp = [](const std::string& pid, const std::string& n) { return ".vekorath-" + pid + "-" + n + ".tmp"; };
    const std::vector<std::string> stale = {temp(dead, "0"), temp(dead, "17")};
    // Near misses of the temporary name: something before or after it, an empty part, leading
    // zeros, a sign or a part too many. Process numbers still in use are kept as well, since such
    // a save may be under way.
    const std::vector<std::string> kept = {
        "notes.txt.tmp-" + dead + "-0", "game.gma.tmp-" + dead + "-0",  // the names older saves used
        temp(dead, "0") + ".bak", "x" + temp(dead, "0"), temp(dead, ""), temp(dead, "00"), temp("0" + dead, "0"),
        temp("+" + dead, "0"), temp(dead + "-1", "0"), ".vekorath-" + dead + ".tmp", ".vekorath--0.tmp",
        temp(self, "9"),                         // this process's own
        temp(std::to_string(::getppid()), "0"),  // a process that runs
        "big" + temp(dead, "0"), "dir" + temp(dead, "0"), "link" + temp(dead, "0"), "notes.txt"};
    for (const std::string& name : stale) ASSERT_TRUE(writeText(folder + name, partial));
    for (const std::string& name : kept) {
        if (name.rfind("dir", 0) == 0 || name.rfind("link", 0) == 0) continue;
        ASSERT_TRUE(writeText(folder + name, partial));
    }
    fs::resize_file(folder + "big" + temp(dead, "0"), SavedGameSize + 1);
    fs::create_directory(folder + "dir" + temp(dead, "0"));
    fs::create_symlink(folder + "notes.txt", folder + "link" + temp(dead, "0"));

    auto s = smallWorld();
    ASSERT_TRUE(saveTo(*s, path));
    for (const std::string& name : stale) EXPECT_FALSE(fs::exists(folder + name)) << name;
    // symlink_status looks at the link itself; plain exists would follow it and report on
    // notes.txt.
    for (const std::string& name : kept) EXPECT_TRUE(fs::exists(fs::symlink_status(folder + name))) << name;
    EXPECT_EQ(readText(folder + "notes.txt"), partial);
}

// The temporary file's name does not grow with the saved one: a name of as
// many bytes as the file system takes is saved and loaded back.
TEST(SavedGame, NamesAsLongAsTheFileSystemTakesAreSaved) {
    auto s = smallWorld();
    s->score = 4321;
    // The four bytes of ".gma" bring the name to exactly NAME_MAX. A temporary name made by adding
    // to this one would be too long to create.
    const std::string path = tempPath(std::string(NAME_MAX - 4, 'n') + ".gma");
    ASSERT_EQ(fs::path(path).filename().string().size(), size_t(NAME_MAX));
    ASSERT_TRUE(saveTo(*s, path));
    // The second save meets an existing file, which takes the path that checks and replaces it.
    ASSERT_TRUE(saveTo(*s, path)) << "and saved over";
    auto back = smallWorld();
    ASSERT_TRUE(loadFrom(*back, path));
    EXPECT_EQ(back->score, 4321);
    EXPECT_EQ(filesIn(fs::path(path).parent_path().string()), 1u);
}

// Each refusal says why below the game's text, with the file, the home folder
// shown as "~" (the line also goes to standard error).
TEST(SavedGame, SaveIntoAPlaceThatCannotBeWritten) {
    auto s = smallWorld();
    HeadlessServices services(buildDir());
    s->services = &services;
    const std::string folder = fs::path(tempPath("x")).parent_path().string();
    const std::string notAFolder = tempPath("plain-file");
    ASSERT_TRUE(writeText(notAFolder, "x"));
    const std::string folderTarget = tempPath("a-folder");
    fs::create_directories(folderTarget);
    const std::string readOnly = tempPath("read-only");
    fs::create_directories(readOnly);
    // Read and search permission remain, so the folder can be looked into but no file can be made
    // in it.
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
    const char* home = std::getenv("HOME");
    // Copied at once, because the setenv below may make the pointer from getenv invalid.
    const std::string oldHome = home != nullptr ? home : "";
    ::setenv("HOME", fs::path(folder).parent_path().c_str(), 1);
    const std::string shown = "~/" + fs::path(folder).filename().string() + "/";
    // One byte more than a name may have. In the expected detail the path is cut to its first 32
    // characters, three dots and its last 61, 96 in all; as the name is all one letter, any 61 of
    // its characters serve as the end.
    const std::string tooLong(NAME_MAX + 1, 'g');
    struct Case {
        std::string path, detail;
    };
    std::vector<Case> cases = {
        {tempPath("no-such-folder/game.gma"), "No such file or directory: " + shown + "no-such-folder/game.gma"},
        {notAFolder + "/game.gma", "Not a directory: " + shown + "plain-file/game.gma"},
        {folderTarget, "Is a directory: " + shown + "a-folder"},  // a folder is not replaced by a file
        {notAFolder, "Not a saved game: " + shown + "plain-file"},
        // A name too long for the line is cut in its middle.
        {tempPath(tooLong), "File name too long: " + (shown + tooLong).substr(0, 32) + "..." + tooLong.substr(0, 61)}};
    if (::geteuid() != 0)  // root writes into any folder
        cases.push_back({readOnly + "/game.gma", "Permission denied: " + shown + "read-only/game.gma"});
    for (const Case& c : cases) {
        services.messageBoxes.clear();
        EXPECT_FALSE(saveTo(*s, c.path)) << c.path;
        ASSERT_EQ(services.messageBoxes.size(), 1u) << c.path;
        EXPECT_EQ(services.messageBoxes[0].text, "I cannot :-<");
        EXPECT_EQ(services.messageBoxes[0].detail, c.detail);
    }
    ::setenv("HOME", oldHome.c_str(), 1);
    EXPECT_TRUE(fs::is_directory(folderTarget));
    EXPECT_EQ(readText(notAFolder), "x");
    // Only plain-file is left: no refused save may leave a temporary file behind.
    EXPECT_EQ(filesIn(folder), 1u);
    EXPECT_TRUE(fs::is_empty(readOnly));
}

TEST(SavedGame, ReadOnlyFileIsNotSavedOver) {
    if (::geteuid() == 0) GTEST_SKIP() << "root may write any file";
    auto s = smallWorld();
    HeadlessServices services(buildDir());
    s->services = &services;
    const std::string path = tempPath("kept-read-only.gma");
    ASSERT_TRUE(writeText(path, "protected"));
    // A rename needs write permission on the folder, not on the file it replaces, so these bits
    // alone would not stop a save. The refusal has to come from a check of the file itself.
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_FALSE(saveTo(*s, path));
    EXPECT_EQ(readText(path), "protected");
    ASSERT_EQ(services.messageBoxes.size(), 1u);
    EXPECT_EQ(services.messageBoxes[0].text, "I cannot :-<");
}
