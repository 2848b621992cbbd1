// No heap allocation in a tick after the first: the crowded galaxy at war with
// the HUD busy (an own planet in the panel, the mouse over a building, a
// message showing), counted by a replacement of the global allocator that
// counts only while the test asks it to.
#include <gtest/gtest.h>

#include "state/helpers.h"
#include "tests/perf/situations.h"
#include "tests/support/counting_allocator.h"
#include "tests/support/test_game.h"

namespace {

// Services that record nothing, as the real ones: the headless ones keep a
// log of every call, which is the test's business, not the game's.
class QuietServices : public Services {
public:
    void playWav(const std::string&) override {}
    bool musicOpen(const std::string&) override { return true; }
    void musicClose() override {}
    void musicPlay() override {}
    int musicPosition() override { return 0; }
    int musicLength() override { return 1000; }
    void musicSeek(int) override {}
    std::string findFile(const std::string& name) override { return buildDir() + name; }
    void messageBox(const std::string&, const std::string&) override {}
};

}  // namespace

TEST(TickAllocation, CrowdedGalaxyWithTheHudAllocatesNothingAfterTheFirstTick) {
    QuietServices services;
    TfrmZrStart window(services, 1920, 1080, 3, buildDir());
    window.FormCreate();
    window.onStartTimer();
    GameState& s = window.state();
    buildCrowdedGalaxy(s);
    buildHudScene(s);
    // The planet in the panel stays the player's for the whole run: no
    // colonizers, and a force field no war wears down in 1000 ticks.
    for (int i = FirstCruiser; i <= s.highestObject; ++i)
        if (s.obj(i).kind == kind::Rhydon) s.obj(i).kind = kind::Zerkovan;
    s.obj(1).forceField = s.obj(1).maxForceField = 100000000;
    pointAtBuilding(window);
    postMessage(s, "Cruisers destination point determined");
    window.onMainTimer();
    window.composeFrame();

    ASSERT_EQ(s.focusObject, 1);
    EXPECT_GT(s.hoveredCommand, 100) << "the mouse is not over a building of the planet panel";
    // A change of music piece opens a MIDI file through the services, which
    // a real player cannot do without memory of its own: those ticks are the
    // only ones let off.
    int ticks = 0, musicChanges = 0;
    long allocated = 0;
    for (; ticks < 1000 && s.tmrMainEnabled; ++ticks) {
        const int music = s.musicPlaying;
        allocationsCounted = 0;
        countingAllocations = true;
        window.onMainTimer();
        window.composeFrame();
        countingAllocations = false;
        if (s.musicPlaying != music) {
            ++musicChanges;
            continue;
        }
        allocated = allocationsCounted;
        if (allocated != 0) break;
    }
    EXPECT_EQ(allocated, 0) << "allocated in tick " << ticks + 2;
    EXPECT_EQ(ticks, 1000);
    EXPECT_LT(musicChanges, 100);
    EXPECT_EQ(s.focusObject, 1);
    EXPECT_EQ(s.obj(1).owner, PlayerClan);
}
