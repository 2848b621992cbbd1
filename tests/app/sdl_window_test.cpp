// The real window's pure parts: its timers on the wall clock, the key-code
// table and the text conversion at the SDL boundary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/key_codes.h"
#include "platform/sdl/text_encoding.h"
#include "platform/window_timers.h"

TEST(WindowTimer, CountsFromEnablingAndSkipsMissedPeriods) {
    WindowTimer t;
    t.follow(true, 50, 1000);
    EXPECT_FALSE(t.isDue(1049));
    EXPECT_TRUE(t.isDue(1050));
    t.fired(1050);
    EXPECT_EQ(t.due, 1100u);
    // Fired late within its period: the grid stays.
    t.fired(1130);
    EXPECT_EQ(t.due, 1150u);
    // A stall of 1 s: one firing, then the next boundary, no burst.
    t.fired(2163);
    EXPECT_EQ(t.due, 2200u);
    EXPECT_FALSE(t.isDue(2199));
    // Following the same fields again does not restart the count.
    t.follow(true, 50, 2190);
    EXPECT_EQ(t.due, 2200u);
}

TEST(WindowTimer, DisablingAndReenablingRestartsTheCount) {
    WindowTimer t;
    t.follow(true, 50, 0);
    t.follow(false, 50, 30);
    EXPECT_FALSE(t.isDue(1000));
    t.follow(true, 50, 1000);
    EXPECT_EQ(t.due, 1050u);
    // A new interval while enabled counts from now.
    t.follow(true, 100, 1020);
    EXPECT_EQ(t.due, 1120u);
}

TEST(WindowTimer, TheOneThatFellDueFirstFiresFirst) {
    WindowTimer a, b;
    a.follow(true, 50, 0);    // due 50
    b.follow(true, 100, 0);   // due 100
    EXPECT_EQ(nextDueTimer(a, b, 40), -1);
    EXPECT_EQ(nextDueTimer(a, b, 60), 0);
    EXPECT_EQ(nextDueTimer(a, b, 120), 0);
    a.fired(120);  // next 150
    EXPECT_EQ(nextDueTimer(a, b, 120), 1);
    b.fired(120);
    EXPECT_EQ(nextDueTimer(a, b, 120), -1);
    WindowTimer c;
    c.follow(true, 10, 30);  // due 40, before a's 150
    EXPECT_EQ(nextDueTimer(a, c, 200), 1);
}

TEST(VirtualKey, MapsTheKeysTheGameReads) {
    struct Case { SDL_Keycode sdl; int vk; };
    const std::vector<Case> cases = {
        {SDLK_a, 0x41},      {SDLK_z, 0x5A},        {SDLK_0, 0x30},       {SDLK_9, 0x39},
        {SDLK_F1, 0x70},     {SDLK_F2, 0x71},       {SDLK_F12, 0x7B},     {SDLK_LEFT, 0x25},
        {SDLK_UP, 0x26},     {SDLK_RIGHT, 0x27},    {SDLK_DOWN, 0x28},    {SDLK_PAUSE, 0x13},
        {SDLK_RETURN, 0x0D}, {SDLK_KP_ENTER, 0x0D}, {SDLK_ESCAPE, 0x1B},  {SDLK_BACKSPACE, 0x08},
        {SDLK_DELETE, 0x2E}, {SDLK_HOME, 0x24},     {SDLK_END, 0x23},     {SDLK_LSHIFT, 0x10},
        {SDLK_RSHIFT, 0x10}, {SDLK_LCTRL, 0x11},    {SDLK_RCTRL, 0x11},   {SDLK_SPACE, 0x20},
        {SDLK_TAB, 0x09},    {SDLK_PAGEUP, 0x21},   {SDLK_PAGEDOWN, 0x22}, {SDLK_KP_0, 0x60},
        {SDLK_KP_5, 0x65},   {SDLK_KP_9, 0x69},     {SDLK_MINUS, 0xBD},   {SDLK_UNKNOWN, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(virtualKey(c.sdl), c.vk) << SDL_GetKeyName(c.sdl);
}

// With NumLock off the keypad's digits are the keys printed under them, as
// the window system gives them; with it on they stay the keypad's digits.
TEST(VirtualKey, KeypadFollowsNumLock) {
    struct Case { SDL_Keycode sdl; int numLockOff, numLockOn; };
    const std::vector<Case> cases = {
        {SDLK_KP_4, 0x25, 0x64}, {SDLK_KP_8, 0x26, 0x68}, {SDLK_KP_6, 0x27, 0x66}, {SDLK_KP_2, 0x28, 0x62},
        {SDLK_KP_7, 0x24, 0x67}, {SDLK_KP_1, 0x23, 0x61}, {SDLK_KP_9, 0x21, 0x69}, {SDLK_KP_3, 0x22, 0x63},
        {SDLK_KP_0, 0x2D, 0x60}, {SDLK_KP_PERIOD, 0x2E, 0x6E}, {SDLK_LEFT, 0x25, 0x25}, {SDLK_a, 0x41, 0x41},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(virtualKey(c.sdl, KMOD_NONE), c.numLockOff) << SDL_GetKeyName(c.sdl);
        EXPECT_EQ(virtualKey(c.sdl, KMOD_NUM | KMOD_SHIFT), c.numLockOn) << SDL_GetKeyName(c.sdl);
    }
}

TEST(TextEncoding, Latin1ToUtf8) {
    EXPECT_EQ(latin1ToUtf8("\xE9t\xE9"), "\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(latin1ToUtf8("I cannot :-<"), "I cannot :-<");
}
