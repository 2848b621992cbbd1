// Loading bad saved games: every truncation of a real save at a few hundred
// lengths, and a corrupted byte in every field of every section. Nothing
// crashes, a refused file leaves the running game as it was, and an accepted
// one holds only values the tick can live with, before and after a tick.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <set>
#include <string>

#include "persist/save_file.h"
#include "persist/save_record.h"
#include "tests/robustness/play_folder.h"
#include "tests/support/invariants.h"
#include "tests/support/test_game.h"

namespace fs = std::filesystem;
using namespace savefile;

namespace {

// A real save of a galaxy in mid-game, with a selection and a group.
std::vector<uint8_t> realSave() {
    TestGame g(77, 640, 480);
    g.ticks(400);
    GameState& s = g.s();
    for (int i = FirstCruiser; i <= s.highestObject; ++i)
        if (s.obj(i).alive && s.obj(i).owner == PlayerClan) {
            s.obj(i).selected = 1;
            s.groupMembers[2][i] = 1;
        }
    g.ticks(1);
    return encodeSavedGame(s);
}

// The first alive index matching what, 0 when none.
template <class F>
int findObject(const std::vector<uint8_t>& file, F what) {
    for (int i = 1; i < MaxObjects; ++i) {
        const GameObject o = decodeRecord(&file[recordAt(i)]);
        if (what(o, i)) return i;
    }
    return 0;
}

}  // namespace

TEST(LoadFaults, EveryTruncationIsRefusedWhole) {
    PlayFolder folder(false);
    const std::vector<uint8_t> good = realSave();
    TestGame g(3, 640, 480);
    g.ticks(5);
    const std::vector<uint8_t> before = encodeSavedGame(g.s());
    // Every length up to the first record, each section's edges, a record's
    // edges, and two hundred lengths spread over the whole file.
    std::set<size_t> lengths;
    for (size_t n = 0; n <= 200; ++n) lengths.insert(n);
    for (size_t edge : {Objects, recordAt(2), recordAt(81), recordAt(9999), Boxes, Clans, Fog, SavedGameSize})
        for (size_t d : {size_t(1), size_t(2), size_t(4)}) lengths.insert(edge - d);
    for (size_t k = 1; k < 200; ++k) lengths.insert(SavedGameSize * k / 200 + k);
    ASSERT_GT(lengths.size(), 400u);

    const std::string path = folder.path() + "cut.gma";
    {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(good.data()), static_cast<std::streamsize>(good.size()));
    }
    // Longest first, so each length is one cut of the same file.
    size_t boxes = 0;
    for (auto it = lengths.rbegin(); it != lengths.rend(); ++it) {
        fs::resize_file(path, *it);
        ASSERT_FALSE(readSavedGame(g.s(), path)) << *it << " bytes";
        ASSERT_EQ(g.services->messageBoxes.size(), ++boxes);
        ASSERT_EQ(encodeSavedGame(g.s()), before) << "a file of " << *it << " bytes touched the game";
    }
    // Longer than a save, by a byte or a lot.
    for (size_t extra : {size_t(1), size_t(4096)}) {
        fs::resize_file(path, SavedGameSize + extra);
        std::fstream patch(path, std::ios::binary | std::ios::in | std::ios::out);
        patch.write(reinterpret_cast<const char*>(good.data()), static_cast<std::streamsize>(good.size()));
        patch.close();
        EXPECT_FALSE(readSavedGame(g.s(), path)) << extra;
        EXPECT_EQ(encodeSavedGame(g.s()), before);
    }
    // The whole file loads.
    fs::resize_file(path, SavedGameSize);
    EXPECT_TRUE(readSavedGame(g.s(), path));
    EXPECT_EQ(encodeSavedGame(g.s()), good);
    g.ticks(3);
}

namespace {

// The sections of the file whose bytes are corrupted, each a test of its own
// so that they run side by side, and how many of each one's files at least are
// refused and how many loaded.
enum class Fields { Tables, Planets, Cruisers, Others };
struct Section {
    Fields fields;
    const char* name;
    int refused, loaded;
};
constexpr Section sections[] = {
    {Fields::Tables, "Tables", 20, 100},     // the header, the bookmarks, the boxes, the clans and the fog
    {Fields::Planets, "Planets", 80, 120},   // a planet of the player's and a neutral one
    {Fields::Cruisers, "Cruisers", 70, 130}, // a cruiser of the player's and one of a computer clan's
    {Fields::Others, "Others", 60, 150},     // a wreck if there is one, a free record and the last
};
// Names the section where a test lists its parameter.
void PrintTo(const Section& p, std::ostream* os) { *os << p.name; }

}  // namespace

class CorruptedByte : public ::testing::TestWithParam<Section> {};

TEST_P(CorruptedByte, InAnyFieldIsRefusedOrSafe) {
    const std::vector<uint8_t> good = realSave();
    ASSERT_EQ(savedGameFault(good), "");
    // Blocks whose every byte is corrupted in turn: a planet of the player, a
    // neutral planet, a cruiser of the player, a computer clan's cruiser, a
    // wreck if there is one, and a free record.
    const int playerPlanet = findObject(good, [](const GameObject& o, int i) {
        return i <= PlanetCount && o.alive && o.owner == PlayerClan;
    });
    const int neutralPlanet = findObject(good, [](const GameObject& o, int i) {
        return i <= PlanetCount && o.alive && o.owner == NeutralOwner;
    });
    const int playerCruiser = findObject(good, [](const GameObject& o, int i) {
        return i > PlanetCount && o.alive && o.owner == PlayerClan && o.kind != kind::Wreck;
    });
    const int enemyCruiser = findObject(good, [](const GameObject& o, int i) {
        return i > PlanetCount && o.alive && o.owner != PlayerClan && isWarshipKind(o.kind);
    });
    const int wreck = findObject(good, [](const GameObject& o, int i) { return o.alive && o.kind == kind::Wreck && i > 0; });
    const int freeRecord = findObject(good, [](const GameObject& o, int i) { return i > PlanetCount && !o.alive; });
    ASSERT_TRUE(playerPlanet && neutralPlanet && playerCruiser && enemyCruiser && freeRecord);

    std::vector<size_t> offsets;
    auto blocks = [&](std::initializer_list<int> objects) {
        for (int i : objects)
            if (i != 0)
                for (size_t b = 0; b < BlockSize; ++b) offsets.push_back(recordAt(i) + b);
    };
    const Section& section = GetParam();
    switch (section.fields) {
    case Fields::Tables:
        for (size_t b = 0; b < Objects; ++b) offsets.push_back(b);  // header and bookmarks
        for (size_t b = 0; b < 16; ++b) offsets.push_back(Boxes + b);
        for (size_t b = 0; b < 64; ++b) offsets.push_back(Clans + b);
        for (size_t b : {size_t(0), size_t(1023), size_t(1024 * 1024 - 1)}) offsets.push_back(Fog + b);
        break;
    case Fields::Planets:
        blocks({playerPlanet, neutralPlanet});
        break;
    case Fields::Cruisers:
        blocks({playerCruiser, enemyCruiser});
        break;
    case Fields::Others:
        blocks({wreck, freeRecord, 9999});
        break;
    }

    // The smallest screen: each accepted file is ticked once.
    TestGame g(9, 320, 240);
    g.ticks(5);
    GameState& s = g.s();
    const auto running = std::make_unique<GameState>(s);
    const std::vector<uint8_t> before = encodeSavedGame(s);
    int refused = 0, loaded = 0;
    for (size_t at : offsets) {
        const uint8_t orig = good[at];
        // Every bit flipped; and on the byte flags and the low bytes of the
        // numbers, just off by one (or 2 for a flag that is 0).
        const size_t inBlock = at >= Objects && at < Boxes ? (at - Objects) % BlockSize : at;
        const bool low = inBlock % 4 == 0 || inBlock < 8 || (inBlock >= 84 && inBlock < 88) ||
                         (inBlock >= 96 && inBlock < 104) || inBlock >= RecordSize;
        for (uint8_t v : {uint8_t(orig ^ 0xFF), uint8_t(orig == 0 ? 2 : orig ^ 0x01)}) {
            if (v != uint8_t(orig ^ 0xFF) && !low) continue;
            std::vector<uint8_t> bad = good;
            bad[at] = v;
            if (!decodeSavedGame(s, bad)) {
                ++refused;
                ASSERT_EQ(encodeSavedGame(s), before) << "byte " << at << " = " << int(v) << " half-loaded";
                continue;
            }
            ++loaded;
            ASSERT_EQ(checkInvariants(s, false, false), "") << "byte " << at << " = " << int(v) << " loaded";
            g.ticks(1);
            ASSERT_EQ(checkInvariants(s, true, false), "") << "byte " << at << " = " << int(v) << ", one tick later";
            s = *running;
        }
    }
    std::printf("%zu bytes corrupted: %d files refused, %d loaded and ticked\n", offsets.size(), refused, loaded);
    EXPECT_GT(refused, section.refused);
    EXPECT_GT(loaded, section.loaded);
}

INSTANTIATE_TEST_SUITE_P(LoadFaults, CorruptedByte, ::testing::ValuesIn(sections),
                         [](const auto& info) { return std::string(info.param.name); });

// Values the fuzzer found the tick could not live with: a camera or bookmark
// that overflows when a screen coordinate is added to it, and a free planet
// slot lying outside the galaxy (the planet pass brings it back where it lies).
TEST(LoadFaults, FarCameraBookmarkOrFreePlanetIsRefused) {
    const std::vector<uint8_t> good = realSave();
    struct Case {
        const char* what;
        size_t at;
        int32_t value;
    };
    const Case cases[] = {
        {"cameraX", 0, -2147479257}, {"cameraY", 4, (1 << 28) + 1}, {"bookmark 3 x", Bookmarks + 16, INT32_MAX},
        {"bookmark 5 y", Bookmarks + 36, -(1 << 28) - 1}, {"free planet x", recordAt(7) + 68, 1767983942},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bad = good;
        if (c.what[0] == 'f') bad[recordAt(7) + 1] = 0;  // planet 7 free
        putI32(&bad[c.at], c.value);
        EXPECT_NE(savedGameFault(bad), "") << c.what;
    }
    // The edges of the range still load.
    std::vector<uint8_t> edge = good;
    // A camera where a minimap drag to the screen's left edge puts it, saved
    // before the next tick clamps it, still loads.
    putI32(&edge[0], -887 * 512 - 512);
    putI32(&edge[Bookmarks + 4], 1 << 28);
    EXPECT_EQ(savedGameFault(edge), "");
}
