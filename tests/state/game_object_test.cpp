// The record layout and the shared helpers.
#include <gtest/gtest.h>

#include "state/helpers.h"

// Pins the shared helpers down with exact values: arithmetic, random ranges, number and callsign
// text, object slots, text tables and the screen layout. Tests that need state build their own
// GameState, so none depends on another's leftovers.
TEST(Helpers, FactIsTheSignedTriangularNumber) {
    EXPECT_EQ(Fact(0), 0);
    EXPECT_EQ(Fact(4), 10);
    EXPECT_EQ(Fact(-3), -6);
    EXPECT_EQ(Fact(10), 55);
}

TEST(Helpers, RandomOfZeroAndOne) {
    auto s = std::make_unique<GameState>();
    s->rng.seed(7);
    for (int k = 0; k < 100; ++k) {
        // A range of 0 is a legal argument and gives 0, just as a range of 1 does.
        EXPECT_EQ(random(*s, 0), 0);
        EXPECT_EQ(random(*s, 1), 0);
        const int v = random(*s, 10);
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 10);
    }
}

TEST(Helpers, IntToText) {
    EXPECT_EQ(intToText(0), "0");
    EXPECT_EQ(intToText(-42), "-42");
    // INT32_MIN has no positive 32-bit counterpart, so a conversion that negates first would
    // overflow.
    EXPECT_EQ(intToText(INT32_MIN), "-2147483648");
    EXPECT_EQ(intToText(2147483647), "2147483647");
}

TEST(Helpers, CallsignUsesOneWordPerDigit) {
    auto s = std::make_unique<GameState>();
    for (int k = 0; k < 40; ++k) s->callsignWords[k] = "w" + std::to_string(k);
    std::string a = "Callsign: ", b;
    callsign(*s, 81, a);
    callsign(*s, 9000, b);
    // The index is read as four digits, each with its own ten words: 0081 gives 0, 10+0, 20+8 and
    // 30+1.
    EXPECT_EQ(a, "Callsign: w0-w10-w28-w31");  // appended to what is there
    EXPECT_EQ(b, "w9-w10-w20-w30");
}

TEST(Helpers, AllocateAndFreeSlots) {
    auto s = std::make_unique<GameState>();
    for (int i = 81; i <= 104; ++i) s->obj(i).alive = 1;
    s->highestObject = 104;
    int i = allocateObject(*s);
    EXPECT_EQ(i, 105);
    // allocateObject only returns an index; the caller marks the slot alive and raises
    // highestObject.
    s->obj(i).alive = 1;
    s->highestObject = 105;
    freeObject(*s, 105);
    EXPECT_EQ(s->highestObject, 104);
    freeObject(*s, 90);
    EXPECT_EQ(s->highestObject, 104);
    // The hole at 90 is reused before the table grows past 104.
    EXPECT_EQ(allocateObject(*s), 90);
    // Freeing the top while the one below is free lowers it by one only.
    freeObject(*s, 104);
    EXPECT_EQ(s->highestObject, 103);
    freeObject(*s, 102);
    freeObject(*s, 103);
    EXPECT_EQ(s->highestObject, 102);
}

TEST(Helpers, TextTables) {
    auto s = std::make_unique<GameState>();
    fillTextTables(*s);
    EXPECT_EQ(s->monthNames[3], "Marth");
    EXPECT_EQ(s->rankNames[2], "Coproal");
    EXPECT_EQ(s->clanNames[9], "[Neutral]");
    EXPECT_EQ(s->kindNames[5], "Cloyster-13");
}

TEST(Helpers, ScreenLayoutAt1024x768) {
    auto s = std::make_unique<GameState>();
    setScreenSize(*s, 1024, 768);
    fillHudButtons(*s);
    EXPECT_EQ(s->screenCentreX, 512);
    EXPECT_EQ(s->resourceLinesX, 437);
    EXPECT_EQ(s->hudButtons[0].x, 1000);
    EXPECT_EQ(s->hudButtons[0].y, 564);
    for (int k = 1; k <= 6; ++k) {
        // Six buttons in one row, 20 apart, from 886 to 986.
        EXPECT_EQ(s->hudButtons[k].x, 886 + 20 * (k - 1));
        EXPECT_EQ(s->hudButtons[k].y, 724);
    }
}

TEST(Helpers, AllocateLooksAtSlot81AndNeverBeyondTheCap) {
    auto s = std::make_unique<GameState>();
    s->highestObject = 40;  // every cruiser freed from the top down
    // The search starts at 81, not at highestObject + 1, which would be 41 here.
    EXPECT_EQ(allocateObject(*s), 81);
    for (int i = 81; i <= 8999; ++i) s->obj(i).alive = 1;
    s->highestObject = 8999;
    // 0 means no slot is left, although slot 9000 itself is still free.
    EXPECT_EQ(allocateObject(*s), 0) << "slot 9000 would lie beyond the tick's cap";
}
