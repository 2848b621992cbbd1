// A running game emptied for input tests, with the helpers that press keys
// and buttons at screen coordinates as the window delivers them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "input/handlers.h"
#include "tests/support/scenario.h"
#include "tests/support/test_game.h"

// One game for the whole suite (building a window is slow under the
// sanitizers); every test starts from the emptied world with the tick running.
class InputTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { game = new TestGame(); }
    static void TearDownTestSuite() {
        delete game;
        game = nullptr;
    }

    void SetUp() override {
        GameState& st = s();
        clearWorld(st);
        st.rng.seed(1);
        st.hoveredCommand = -1;
        st.tmrMainEnabled = true;
        st.tmrStartEnabled = false;
        st.terminate = false;
        st.savePanel.visible = false;
        st.helpVisible = false;
        st.selMinX = st.selMinY = 65535;
        st.selMaxX = st.selMaxY = 0;
        st.selCentreX = st.selCentreY = 32767;
        st.dragX1 = st.dragY1 = st.dragX2 = st.dragY2 = 0;
        st.bookmarkX.fill(0);
        st.bookmarkY.fill(0);
        st.bookmarkX[1] = st.bookmarkY[1] = 1000;
        for (int k = 7; k <= 16; ++k) st.hudButtons[static_cast<size_t>(k)].command = 0;
        g.services->sounds.clear();
    }

    GameState& s() { return g.s(); }
    int W() { return s().screenWidth; }
    int H() { return s().screenHeight; }

    // Screen point of a world point with the current camera.
    int sx(int wx) { return wx - s().cameraX; }
    int sy(int wy) { return wy - s().cameraY; }

    void leftClick(int x, int y, ShiftState sh = {}) {
        DrawBoxMouseDown(s(), MouseButton::Left, sh, x, y);
        DrawBoxMouseUp(s(), MouseButton::Left, sh, x, y);
    }
    void drag(int x1, int y1, int x2, int y2, ShiftState sh = {}) {
        DrawBoxMouseDown(s(), MouseButton::Left, sh, x1, y1);
        DrawBoxMouseMove(s(), sh, x2, y2);
        DrawBoxMouseUp(s(), MouseButton::Left, sh, x2, y2);
    }
    void rightClick(int x, int y, ShiftState sh = {}) {
        DrawBoxMouseDown(s(), MouseButton::Right, sh, x, y);
        DrawBoxMouseUp(s(), MouseButton::Right, sh, x, y);
    }
    void key(int vk, ShiftState sh = {}) {
        FormKeyDown(s(), vk, sh);
        FormKeyUp(s(), vk, sh);
    }

    std::vector<std::string> sounds() {
        std::vector<std::string> out;
        for (const auto& c : g.services->sounds) out.push_back(c.file);
        return out;
    }
    std::string lastSound() { return g.services->sounds.empty() ? "" : g.services->sounds.back().file; }

    // The selection aggregates as the tick counts them, for handlers that read
    // the last tick's values.
    void countSelection() {
        GameState& st = s();
        st.selectedCount = 0;
        st.selMinX = st.selMinY = 65535;
        st.selMaxX = st.selMaxY = 0;
        st.focusObject = 0;
        for (int i = 1; i <= st.highestObject; ++i) {
            const GameObject& o = st.obj(i);
            if (!o.alive || !o.selected) continue;
            if (st.focusObject == 0) st.focusObject = i;
            ++st.selectedCount;
            st.selMinX = std::min(st.selMinX, o.x);
            st.selMaxX = std::max(st.selMaxX, o.x);
            st.selMinY = std::min(st.selMinY, o.y);
            st.selMaxY = std::max(st.selMaxY, o.y);
        }
        st.selCentreX = (st.selMinX + st.selMaxX) / 2;
        st.selCentreY = (st.selMinY + st.selMaxY) / 2;
    }

    static inline TestGame* game = nullptr;
    TestGame& g = *game;
};
