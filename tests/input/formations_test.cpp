// Formations: the points of Line, VLine, RoundForm and Square around the
// selection's centre, and the orders they end.
#include "tests/input/input_fixture.h"

#include <utility>

#include "input/formations.h"

namespace {

// Selects some cruisers with standing orders, runs a formation command and compares each cruiser's
// destination with a list of points. Points are matched to cruisers by rising object number, the
// order in which selectCruisers fills its list. The commands work around the selection centre held
// in the game state, so it must be set before the call, which selectCruisers also does.
class Formations : public InputTest {
protected:
    // n selected cruisers (and an unselected one between them) around (10000, 10000).
    std::vector<int> selectCruisers(int n) {
        std::vector<int> ids;
        placeCruiser(s(), 81, 1, kind::Zerkovan, 10000, 10000);  // not selected
        for (int k = 0; k < n; ++k) {
            // The numbers 82, 84, 86 and so on leave gaps, so a formation cannot derive a
            // cruiser's place from its object number alone.
            const int id = 82 + 2 * k;
            placeCruiser(s(), id, 1, kind::Zerkovan, 9000 + 200 * k, 9500 + 100 * k);
            GameObject& o = s().obj(id);
            o.selected = 1;
            // Standing orders that the formation must end; orderTimer and speedLimit below get
            // distinct values to show that they survive it.
            o.target = o.orderTarget = 3;
            o.guarding = 1;
            o.guardPlanet = 3;
            o.orderTimer = 17;
            o.speedLimit = 5;
            ids.push_back(id);
        }
        countSelection();
        // Must follow countSelection, which would put the centre of three cruisers at (9200,
        // 9600).
        s().selCentreX = 10000;
        s().selCentreY = 10000;
        return ids;
    }
    void expectPoints(const std::vector<int>& ids, const std::vector<std::pair<int, int>>& points) {
        ASSERT_EQ(ids.size(), points.size());
        for (size_t k = 0; k < ids.size(); ++k) {
            const GameObject& o = s().obj(ids[k]);
            EXPECT_EQ(o.destX, points[k].first) << k;
            EXPECT_EQ(o.destY, points[k].second) << k;
            EXPECT_EQ(o.orderX, o.destX);
            EXPECT_EQ(o.orderY, o.destY);
            EXPECT_EQ(o.target, 0);
            EXPECT_EQ(o.orderTarget, 0);
            EXPECT_EQ(o.guarding, 0);
            EXPECT_EQ(o.orderTimer, 17) << "timers and speed caps are left alone";
            EXPECT_EQ(o.speedLimit, 5);
        }
        EXPECT_EQ(s().obj(81).destX, 10000) << "an unselected cruiser keeps its place";
    }
};

// The first cruiser stands on the centre itself and the others follow at steps of 90, to the right
// or downwards.
TEST_F(Formations, LinesOfThree) {
    const auto ids = selectCruisers(3);
    Line(s());
    expectPoints(ids, {{10000, 10000}, {10090, 10000}, {10180, 10000}});
    VLine(s());
    expectPoints(ids, {{10000, 10000}, {10000, 10090}, {10000, 10180}});
}

TEST_F(Formations, RoundFormOfFourHasRadiusHundred) {
    const auto ids = selectCruisers(4);
    RoundForm(s());
    // Clockwise on the screen: right, below, left, above the centre.
    expectPoints(ids, {{10100, 10000}, {10000, 10100}, {9900, 10000}, {10000, 9900}});
}

TEST_F(Formations, SquaresOfNineAndTen) {
    auto ids = selectCruisers(9);
    Square(s());
    std::vector<std::pair<int, int>> nine;
    // A column of three is filled downwards before the next begins: k = 5 is column 1, row 2, at
    // (10090, 10180).
    for (int k = 0; k < 9; ++k) nine.push_back({10000 + (k / 3) * 90, 10000 + (k % 3) * 90});
    expectPoints(ids, nine);
    EXPECT_EQ(s().obj(ids[8]).destX, 10180);
    EXPECT_EQ(s().obj(ids[8]).destY, 10180);

    // Removes the first nine, as the next selection uses the same object numbers again.
    clearWorld(s());
    ids = selectCruisers(10);
    Square(s());
    std::vector<std::pair<int, int>> ten;
    for (int k = 0; k < 10; ++k) ten.push_back({10000 + (k / 3) * 90, 10000 + (k % 3) * 90});
    expectPoints(ids, ten);
    EXPECT_EQ(s().obj(ids[9]).destX, 10270) << "the fourth column holds one cruiser";
    EXPECT_EQ(s().obj(ids[9]).destY, 10000);
}

TEST_F(Formations, ButtonsRunThemFromTheHud) {
    const auto ids = selectCruisers(2);
    const int codes[4] = {16, 17, 18, 19};
    // Buttons 7 to 10 get the codes 16 to 19, so a release over button 8 runs code 17.
    for (int k = 0; k < 4; ++k) s().hudButtons[7 + k].command = codes[k];
    s().hoveredCommand = 8;  // vertical line
    DrawBoxMouseUp(s(), MouseButton::Left, {}, 900, 745);
    expectPoints(ids, {{10000, 10000}, {10000, 10090}});
}

}  // namespace
