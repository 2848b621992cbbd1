// HUD command dispatch: button and label codes, the click sound, code 24 and
// the repeat orders set by Ctrl.
#include "tests/input/input_fixture.h"

#include <cstring>

#include "input/dispatch.h"

namespace {

class Dispatch : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        planet = placePlanet(s(), 5, 1, 3000, 3000);
        s().obj(planet).selected = 1;
        s().focusObject = planet;
        s().obj(planet).people = 100;
        s().clanFuel[1] = 10000;
        s().hudButtons[7].command = 8;  // the Zerkovan-51 build button
    }
    // A release over screen button k (or a label code >= 113).
    void releaseOver(int hovered, ShiftState sh = {}) {
        s().hoveredCommand = hovered;
        DrawBoxMouseUp(s(), MouseButton::Left, sh, 900, 700);
    }
    GameObject& p() { return s().obj(planet); }
    int planet = 0;
};

constexpr ShiftState Ctrl{false, true};

TEST_F(Dispatch, CtrlClickRepeatsThePlainClickAndCode24ClearIt) {
    releaseOver(7, Ctrl);
    EXPECT_EQ(p().buildKind, kind::Zerkovan);
    EXPECT_EQ(p().repeatBuild, kind::Zerkovan);
    EXPECT_EQ(sounds(), std::vector<std::string>{"Vek10.wav"});
    EXPECT_EQ(s().mouseX, 900);

    // The planet pass keeps building the repeat kind: here the finished one is gone.
    p().buildKind = 0;
    releaseOver(7);
    EXPECT_EQ(p().buildKind, kind::Zerkovan);
    EXPECT_EQ(p().repeatBuild, 0) << "a plain click clears the repeat order";

    p().buildKind = 0;
    p().repeatBuild = kind::Zerkovan;
    s().hudButtons[12].command = 24;
    releaseOver(12);
    EXPECT_EQ(p().repeatBuild, 0);
    EXPECT_EQ(p().buildKind, 0);
}

TEST_F(Dispatch, CtrlClickRefusedOrCancellingLeavesNoRepeat) {
    s().clanFuel[1] = 199;
    p().repeatBuild = kind::Zerkovan;
    releaseOver(7, Ctrl);
    EXPECT_EQ(s().messageText, "Not enough fuel");
    EXPECT_EQ(p().repeatBuild, 0);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"Vek10.wav", "Vek11.wav"}));

    s().clanFuel[1] = 300;
    releaseOver(7);
    ASSERT_EQ(p().buildKind, kind::Zerkovan);
    releaseOver(7, Ctrl);  // the cancel button of the running build
    EXPECT_EQ(p().buildKind, 0);
    EXPECT_EQ(p().repeatBuild, 0);
    EXPECT_EQ(s().clanFuel[1], 300);
}

TEST_F(Dispatch, LabelsPlayNoClickSoundAndHiddenButtonsOnlyClick) {
    p().people = 71;
    s().clanFuel[1] = 2000;
    releaseOver(123);
    EXPECT_EQ(p().factoryLevel, 1);
    EXPECT_TRUE(sounds().empty());

    // A hidden screen button still clicks, then runs nothing.
    s().hudButtons[8].command = 0;
    const auto before = s().obj(planet);
    releaseOver(8, Ctrl);
    EXPECT_EQ(sounds(), std::vector<std::string>{"Vek10.wav"});
    EXPECT_EQ(std::memcmp(&before, &s().obj(planet), sizeof(GameObject)), 0);
}

TEST_F(Dispatch, UnusedCodesDoNothing) {
    const auto before = s().objects;
    const int camera = s().cameraX;
    for (int code : {0, 20, 21, 22, 23, 26, 100, 112, 129, 500}) runCommand(s(), code, Ctrl);
    EXPECT_EQ(std::memcmp(before.data(), s().objects.data(), sizeof(GameObject) * 200), 0);
    EXPECT_EQ(s().cameraX, camera);
    EXPECT_TRUE(s().tmrMainEnabled);
    EXPECT_FALSE(s().terminate);
    EXPECT_TRUE(sounds().empty());
}

TEST_F(Dispatch, ScreenButtonsRunTheGlobalCommands) {
    releaseOver(0);  // exit
    EXPECT_TRUE(s().terminate);
    releaseOver(1);  // new game
    EXPECT_FALSE(s().tmrMainEnabled);
    EXPECT_TRUE(s().tmrStartEnabled);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"Vek10.wav", "Vek10.wav"}));
}

}  // namespace
