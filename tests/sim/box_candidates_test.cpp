// Box pickup by the per-cell masks against the walk over all 100 boxes: the
// same upkeep pass from the same state must leave the same game behind.
#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

#include "persist/save_file.h"
#include "sim/boxes.h"
#include "sim/passes.h"
#include "tests/sim/cruisers_fixture.h"

namespace {

struct Placed {
    int k;
    int32_t x, y;
};

struct Outcome {
    std::vector<uint8_t> saved;
    std::string message;
    uint64_t rng = 0;
    int32_t cameraX = 0, cameraY = 0;
};

Outcome outcomeOf(const GameState& s) {
    return Outcome{encodeSavedGame(s), s.messageText, s.rng.state(), s.cameraX, s.cameraY};
}

struct BoxPass : Arena {
    // An emptied galaxy whose boxes sit apart at (1500 + 600 k, 62000), out of
    // everybody's way, except those placed; every sector says a box is near,
    // so every object looks.
    void setUp(const std::vector<Placed>& boxes) {
        reset();
        for (int k = 0; k < 100; ++k) s.boxes[k] = BoxPoint{1500 + 600 * k, 62000};
        for (const Placed& b : boxes) s.boxes[b.k] = BoxPoint{b.x, b.y};
        for (auto& col : s.boxSectors) col.fill(1);
    }
    // Runs one upkeep pass from the state as set up, with the masks and with
    // the literal walk; expects the same outcome and returns it.
    Outcome compare() {
        const GameState start = s;
        UpkeepPass(s);
        const Outcome fast = outcomeOf(s);
        Services* services = s.services;
        s = start;
        s.services = services;
        useLiteralBoxWalk = true;
        UpkeepPass(s);
        useLiteralBoxWalk = false;
        const Outcome literal = outcomeOf(s);
        EXPECT_EQ(fast.message, literal.message);
        EXPECT_EQ(fast.rng, literal.rng);
        EXPECT_EQ(fast.cameraX, literal.cameraX);
        EXPECT_EQ(fast.cameraY, literal.cameraY);
        EXPECT_EQ(fast.saved.size(), literal.saved.size());
        if (fast.saved.size() == literal.saved.size() &&
            std::memcmp(fast.saved.data(), literal.saved.data(), fast.saved.size()) != 0) {
            size_t at = 0;
            while (fast.saved[at] == literal.saved[at]) ++at;
            ADD_FAILURE() << "saved games differ at byte " << at;
        }
        return fast;
    }
    bool moved(int k, int32_t x, int32_t y) const { return s.boxes[k].x != x || s.boxes[k].y != y; }
};

// One box around an object in the middle of a cell, on a cell border and
// just below one: 29 units out on an axis is in reach, 30 is not.
TEST(BoxCandidates, ReachEdgesAroundCellBorders) {
    BoxPass a;
    const int32_t offsets[] = {-30, -29, 0, 29, 30};
    const int32_t places[][2] = {{5000, 5000}, {5120, 5120}, {5119, 5119}, {5120, 5119}, {1000, 1000}};
    for (const auto& p : places) {
        for (int32_t dx : offsets) {
            for (int32_t dy : offsets) {
                SCOPED_TRACE(testing::Message() << "object " << p[0] << "," << p[1] << " box +" << dx << ",+" << dy);
                const int32_t bx = p[0] + dx, by = p[1] + dy;
                a.setUp({{41, bx, by}});
                a.mine(kind::Zerkovan, p[0], p[1]);
                a.compare();
                const bool reach = dx > -30 && dx < 30 && dy > -30 && dy < 30;
                EXPECT_EQ(a.moved(41, bx, by), reach);
            }
        }
    }
}

// Two boxes in reach: the lower index is taken, whichever word of the mask
// each sits in, and the other stays.
TEST(BoxCandidates, LowerBoxWinsWhenTwoAreInReach) {
    BoxPass a;
    const int pairs[][2] = {{7, 3}, {70, 5}, {64, 63}, {99, 98}, {0, 99}};
    for (const auto& pr : pairs) {
        SCOPED_TRACE(testing::Message() << "boxes " << pr[0] << " and " << pr[1]);
        // The two boxes on either side of the border of cells 4 and 5.
        const Placed first{pr[0], 5110, 5100}, second{pr[1], 5130, 5110};
        a.setUp({first, second});
        a.mine(kind::Zerkovan, 5120, 5105);
        a.compare();
        const Placed& low = first.k < second.k ? first : second;
        const Placed& high = first.k < second.k ? second : first;
        EXPECT_TRUE(a.moved(low.k, low.x, low.y));
        EXPECT_FALSE(a.moved(high.k, high.x, high.y));
    }
}

// A box picked up jumps elsewhere within the same pass: a later object at its
// new place takes it again, one 30 units off does not, and one at its old
// place finds nothing there.
TEST(BoxCandidates, BoxMovedByAPickupEarlierInThePass) {
    BoxPass a;
    // Where box 10 lands after the first pickup, with this generator state.
    a.setUp({{10, 5010, 5010}});
    const int first = a.mine(kind::Zerkovan, 5000, 5000);
    const uint64_t seed = a.s.rng.state();
    UpkeepPass(a.s);
    const BoxPoint landed = a.s.boxes[10];
    ASSERT_TRUE(a.moved(10, 5010, 5010));

    a.setUp({{10, 5010, 5010}});
    a.s.rng.setState(seed);
    ASSERT_EQ(a.mine(kind::Zerkovan, 5000, 5000), first);
    a.mine(kind::Zerkovan, 5010, 5010);               // at the old place
    a.mine(kind::Zerkovan, landed.x + 30, landed.y);  // just out of reach of the new
    a.mine(kind::Zerkovan, landed.x - 29, landed.y + 29);
    a.compare();
    EXPECT_TRUE(a.moved(10, landed.x, landed.y));  // taken at the new place too
}

// Boxes and objects off the grid of cells: negative, past 65535, at the ends
// of the 32-bit range. The screen size moves the position clamps so that the
// objects stay where they are put.
TEST(BoxCandidates, CoordinatesOffTheField) {
    BoxPass a;
    struct Case {
        const char* what;
        int32_t screen;  // width and height
        std::vector<Placed> boxes;
        std::vector<std::pair<int32_t, int32_t>> objects;
        std::vector<int> taken;  // boxes that must have been picked up
    };
    const std::vector<Case> cases = {
        {"at the top edge of the grid",
         -40000,
         {{2, 65506, 65506}, {3, 65507, 65500}, {4, 65520, 65535}, {5, 65536, 65536}},
         {{65535, 65535}, {65480, 65480}, {65536, 65536}, {65530, 65530}},
         {2, 3, 4, 5}},
        {"far past the grid",
         -40000,
         {{6, 70010, 69990}, {1, 100000, 100000}},
         {{70000, 70000}, {100029, 99971}},
         {1, 6}},
        {"the ends of the range",
         -40000,
         {{8, INT_MAX, INT_MAX}, {9, INT_MIN, 5000}, {10, 5000, INT_MIN}, {11, 5029, 4971}},
         {{5000, 5000}},
         {11}},
        {"squares across zero", 64535, {{12, -20, -10}, {11, 10, 0}, {13, -40, -5}}, {{-5, -5}}, {11}},
        {"far below zero",
         65530,
         {{30, -1030, -1000}, {31, -1029, -971}, {29, -971, -1029}},
         {{5000, 5000}},
         {29}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        a.setUp(c.boxes);
        a.s.screenWidth = a.s.screenHeight = c.screen;
        for (const auto& [x, y] : c.objects) a.mine(kind::Zerkovan, x, y);
        a.compare();
        for (const Placed& b : c.boxes) {
            const bool taken = std::find(c.taken.begin(), c.taken.end(), b.k) != c.taken.end();
            EXPECT_EQ(a.moved(b.k, b.x, b.y), taken) << "box " << b.k;
        }
    }
}

// The masks follow boxes moved by hand between passes (as a load or a new
// game moves them), and a crowd of objects among close boxes picks up the
// same ones in the same order.
TEST(BoxCandidates, BoxesMovedBetweenPassesAndACrowd) {
    BoxPass a;
    a.setUp({});
    a.mine(kind::Zerkovan, 5000, 5000);
    UpkeepPass(a.s);  // the masks now know box 30 far away
    a.s.boxes[30] = BoxPoint{5015, 4990};
    a.s.messageText.clear();
    UpkeepPass(a.s);
    EXPECT_TRUE(a.moved(30, 5015, 4990));
    EXPECT_NE(a.s.messageText, "");

    std::vector<Placed> boxes;
    for (int k = 0; k < 100; ++k) boxes.push_back({k, 8000 + 37 * (k % 10), 8000 + 41 * (k / 10)});
    a.setUp(boxes);
    for (int n = 0; n < 300; ++n) a.mine(kind::Zerkovan, 7990 + 13 * (n % 30), 7990 + 17 * (n / 30));
    for (int n = 0; n < 40; ++n) placeCruiser(a.s, 0, 2 + n % 7, kind::Zerkovan, 7995 + 11 * n, 8200);
    a.compare();
}

}  // namespace
