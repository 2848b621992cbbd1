// The three faces: found and drawn, sized by their em, measured by advances,
// Symbol's Greek letters; and a sample sheet written for a look by eye.
#include <gtest/gtest.h>

#include "platform/bmp_file.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/canvas.h"
#include "platform/font.h"
#include "tests/support/test_game.h"

using namespace platform;

namespace {

constexpr Colour Yellow = rgb(255, 255, 0);
const FontSpec Courier{FontFace::CourierNew, 13, White};
const FontSpec Sans{FontFace::MsSansSerif, 11, Yellow};
const FontSpec Greek{FontFace::Symbol, 11, Yellow};

// Inked box of what text draws at (0, 0): rows top..bottom, columns left..right.
struct Ink { int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1; int pixels = 0; };

Ink inkOf(const FontSpec& font, std::string_view text) {
    Bitmap b(400, 60);
    drawText(b, 20, 10, font, text);
    Ink ink;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (b.pixel(x, y) != Black) {
                ink.left = std::min(ink.left, x - 20), ink.right = std::max(ink.right, x - 20);
                ink.top = std::min(ink.top, y - 10), ink.bottom = std::max(ink.bottom, y - 10);
                ++ink.pixels;
            }
    return ink;
}

std::vector<Colour> pixelsOf(const FontSpec& font, std::string_view text) {
    Bitmap b(40, 30);
    drawText(b, 5, 5, font, text);
    return {b.pixels(), b.pixels() + 40 * 30};
}

}  // namespace

TEST(Font, EveryFaceDrawsTheHudTexts) {
    // The sample sheet lies in the build folder as font_sample.bmp.
    Bitmap sheet(360, 150);
    sheet.brushStyle = BrushStyle::Clear;
    struct Line { FontSpec font; int x, y; const char* text; };
    const Line lines[] = {
        {Courier, 5, 5, "FUEL: 8000;"},
        {Courier, 5, 20, "CRUISERS: 3/800; PLANETS: 0/80;"},
        {Courier, 5, 35, "SCORE: 123 One of enemy cruisers has been destroyed"},
        {Sans, 5, 55, "Marth, 7, 3125. 14:5"},
        {Greek, 5, 67, "a"},
        {Sans, 14, 67, "Andromeda"},
        {Sans, 5, 82, "Force field: 1200/1200  Attack power: 12  Rang: Suicide"},
        {Sans, 5, 94, "Detected next objects:  Box; Gengar-01 Cruiser;"},
        {Greek, 5, 110, "abcdefghijklmnop"},
        {Greek, 5, 125, "qrs ABC 0123 a-p"},
    };
    for (const Line& line : lines) {
        sheet.font = line.font;
        const int before = int(std::count(sheet.pixels(), sheet.pixels() + 360 * 150, Black));
        sheet.textOut(line.x, line.y, line.text);
        const int after = int(std::count(sheet.pixels(), sheet.pixels() + 360 * 150, Black));
        EXPECT_GT(before - after, 10) << line.text;
    }
    EXPECT_TRUE(writeBmp24(sheet, buildDir() + "font_sample.bmp"));
}

TEST(Font, HeightIsTheEm) {
    // Capitals and descenders together span about the em; the cell (what a
    // solid background covers) holds the ascent and the descent.
    for (const FontSpec& font : {Courier, Sans, Greek}) {
        const Ink ink = inkOf(font, "Hgjp");
        const int span = ink.bottom - ink.top + 1;
        EXPECT_GE(span, font.height * 8 / 10) << int(font.face);
        EXPECT_LE(span, font.height + 1) << int(font.face);
        const int cell = measureTextHeight(font);
        EXPECT_GE(cell, font.height);
        EXPECT_LE(cell, font.height * 3 / 2);
        EXPECT_GE(ink.top, 0);
        EXPECT_LT(ink.bottom, cell);
    }
    // A larger height gives a larger font.
    EXPECT_GT(inkOf({FontFace::CourierNew, 26, White}, "H").bottom - inkOf({FontFace::CourierNew, 26, White}, "H").top,
              inkOf(Courier, "H").bottom - inkOf(Courier, "H").top + 5);
}

TEST(Font, WidthIsTheSumOfAdvances) {
    const std::string text = "Force field: 1200/1200";
    for (const FontSpec& font : {Courier, Sans, Greek}) {
        int sum = 0;
        for (char c : text) sum += measureTextWidth(font, std::string_view(&c, 1));
        EXPECT_EQ(measureTextWidth(font, text), sum);
        EXPECT_EQ(measureTextWidth(font, ""), 0);
    }
    // Courier New is monospaced at 8 pixels a character at 13 pixels.
    EXPECT_EQ(measureTextWidth(Courier, "iiii"), measureTextWidth(Courier, "WWWW"));
    EXPECT_EQ(measureTextWidth(Courier, "FUEL: 8000;"), 11 * 8);
    // The panel font is proportional and narrow enough for the panel lines.
    EXPECT_LT(measureTextWidth(Sans, "iiii"), measureTextWidth(Sans, "WWWW"));
    EXPECT_LE(measureTextWidth(Sans, "Force field: 12000/12000"), 138);
    // Control characters take no room.
    EXPECT_EQ(measureTextWidth(Courier, "\t\r\x85"), 0);
}

TEST(Font, SymbolShowsGreekForAToP) {
    for (char c = 'a'; c <= 'p'; ++c) {
        const std::string letter(1, c);
        EXPECT_GT(inkOf(Greek, letter).pixels, 5) << letter;
        // The Greek letter is not the Latin one of the panel font.
        EXPECT_NE(pixelsOf(Greek, letter), pixelsOf(Sans, letter)) << letter;
    }
    // Distinct letters: alpha and omicron are not the same glyph, nor phi and the phi symbol.
    EXPECT_NE(pixelsOf(Greek, "a"), pixelsOf(Greek, "o"));
    EXPECT_NE(pixelsOf(Greek, "f"), pixelsOf(Greek, "j"));
    // Outside a..p the Symbol face writes characters as themselves.
    EXPECT_GT(inkOf(Greek, "Q1").pixels, 5);
}

TEST(Font, LatinOneAndOddInputsAreSafe) {
    EXPECT_GT(inkOf(Sans, "\xE9\xFC\xC5").pixels, 10);  // é ü Å
    // Heights out of range, text off the bitmap on every side: no ink, no fault.
    Bitmap b(30, 20);
    for (int h : {0, -13}) {
        drawText(b, 0, 0, {FontFace::CourierNew, h, White}, "FUEL");
        EXPECT_EQ(measureTextWidth({FontFace::CourierNew, h, White}, "FUEL"), 0);
    }
    EXPECT_GT(measureTextWidth({FontFace::CourierNew, 100000, White}, "A"), 0);
    for (auto [x, y] : {std::pair{-200, 0}, {200, 0}, {0, -200}, {0, 200}, {INT32_MIN, INT32_MAX}, {INT32_MAX, INT32_MIN}})
        drawText(b, x, y, Courier, "FUEL: 8000;");
    EXPECT_EQ(std::count(b.pixels(), b.pixels() + 600, Black), 600);
    // Partly off the left and top edges: the visible part is drawn.
    drawText(b, -4, -5, Courier, "WW");
    EXPECT_GT(600 - std::count(b.pixels(), b.pixels() + 600, Black), 5);
}
