// No heap allocation in a tick after the first: the crowded galaxy at war with
// the HUD busy (an own planet in the panel, the mouse over a building, a
// message showing), counted by a replacement of the global allocator that
// counts only while the test asks it to.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "state/helpers.h"
#include "tests/perf/situations.h"
#include "tests/support/test_game.h"

namespace {

bool countingAllocations = false;
long allocationsCounted = 0;

void* allocate(std::size_t size, std::size_t alignment) {
    if (countingAllocations) ++allocationsCounted;
    if (size == 0) size = 1;
    void* p = alignment > alignof(std::max_align_t) ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                                                    : std::malloc(size);
    if (!p) throw std::bad_alloc();
    return p;
}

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
    void messageBox(const std::string&) override {}
};

}  // namespace

void* operator new(std::size_t size) { return allocate(size, 0); }
void* operator new[](std::size_t size) { return allocate(size, 0); }
void* operator new(std::size_t size, std::align_val_t a) { return allocate(size, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return allocate(size, static_cast<std::size_t>(a)); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try { return allocate(size, 0); } catch (...) { return nullptr; }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try { return allocate(size, 0); } catch (...) { return nullptr; }
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

TEST(TickAllocation, CrowdedGalaxyWithTheHudAllocatesNothingAfterTheFirstTick) {
    QuietServices services;
    TfrmZrStart window(services, 1920, 1080, 3, buildDir());
    window.FormCreate();
    window.onStartTimer();
    GameState& s = window.state();
    buildCrowdedGalaxy(s);
    buildHudScene(s);
    pointAtBuilding(window);
    postMessage(s, "Cruisers destination point determined");
    window.onMainTimer();
    window.composeFrame();

    ASSERT_EQ(s.focusObject, 1);
    EXPECT_GT(s.hoveredCommand, 100) << "the mouse is not over a building of the planet panel";
    allocationsCounted = 0;
    countingAllocations = true;
    int ticks = 0;
    for (; ticks < 1000 && s.tmrMainEnabled; ++ticks) {
        window.onMainTimer();
        window.composeFrame();
        if (allocationsCounted != 0) break;
    }
    countingAllocations = false;
    EXPECT_EQ(allocationsCounted, 0) << "allocated in tick " << ticks + 2;
    EXPECT_EQ(ticks, 1000);
    EXPECT_EQ(s.focusObject, 1);
}
