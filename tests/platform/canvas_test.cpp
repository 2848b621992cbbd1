// Pixel rules of the canvas: fills, copies, lines, ellipses, rectangles, text cells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/canvas.h"

using namespace platform;

namespace {

constexpr Colour Red = rgb(255, 0, 0);
constexpr Colour Blue = rgb(0, 0, 255);
constexpr Colour Grey = rgb(40, 40, 40);

// The set of pixels of bitmap b that differ from background bg, as text rows
// ('#' changed, '.' not): easy to compare and to read in a failure.
std::string picture(const Bitmap& b, Colour bg = Black) {
    std::string out;
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) out += b.pixel(x, y) == bg ? '.' : '#';
        out += '\n';
    }
    return out;
}

Bitmap filled(int w, int h, Colour c) {
    Bitmap b(w, h);
    b.brushColour = c;
    b.fillRect(0, 0, w, h);
    return b;
}

int countColour(const Bitmap& b, Colour c) {
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) n += b.pixel(x, y) == c;
    return n;
}

}  // namespace

TEST(Canvas, FillRectExcludesRightAndBottomAndClips) {
    struct Case { int x1, y1, x2, y2; const char* want; };
    const Case cases[] = {
        {1, 1, 3, 2, "....\n.##.\n....\n"},
        {3, 2, 1, 1, "....\n.##.\n....\n"},       // corners given the other way round
        {-5, -5, 1, 1, "#...\n....\n....\n"},     // clipped at left and top
        {3, 2, 99, 99, "....\n....\n...#\n"},     // clipped at right and bottom
        {2, 0, 2, 3, "....\n....\n....\n"},       // empty
        {-9, -9, 99, 99, "####\n####\n####\n"},
    };
    for (const Case& c : cases) {
        Bitmap b(4, 3);
        b.brushColour = Red;
        b.brushStyle = BrushStyle::Clear;  // a fill uses the brush colour whatever its style
        b.fillRect(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(picture(b), c.want) << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
        EXPECT_EQ(countColour(b, Red) + countColour(b, Black), 12);
    }
}

TEST(Canvas, PixelsOutsideAreIgnoredAndReadAsBlack) {
    Bitmap b = filled(3, 3, White);
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {3, 0}, {0, 3}}) {
        b.setPixel(x, y, Red);
        EXPECT_EQ(b.pixel(x, y), Black);
    }
    EXPECT_EQ(countColour(b, White), 9);
    b.setPixel(2, 1, Red);
    EXPECT_EQ(b.pixel(2, 1), Red);
}

TEST(Canvas, CopyModesCombineBits) {
    const Colour d = 0x00CCF0F0u, s = 0x00AAFF0Fu;
    const struct { CopyMode mode; Colour want; } cases[] = {
        {CopyMode::Copy, s}, {CopyMode::And, d & s}, {CopyMode::Or, d | s}};
    for (const auto& c : cases) {
        Bitmap dst = filled(2, 2, d), src = filled(2, 2, s);
        dst.copyMode = c.mode;
        dst.copyRect(0, 0, src, 0, 0, 2, 2);
        EXPECT_EQ(countColour(dst, c.want), 4) << int(c.mode);
    }
    // The sprite rule: black image over white mask keeps the background;
    // black mask lets the image replace it.
    Bitmap dst = filled(2, 1, Grey), mask(2, 1), image(2, 1);
    mask.setPixel(0, 0, White);
    image.setPixel(1, 0, Red);
    dst.copyMode = CopyMode::And;
    dst.copyRect(0, 0, mask, 0, 0, 2, 1);
    dst.copyMode = CopyMode::Or;
    dst.copyRect(0, 0, image, 0, 0, 2, 1);
    EXPECT_EQ(dst.pixel(0, 0), Grey);
    EXPECT_EQ(dst.pixel(1, 0), Red);
}

TEST(Canvas, CopyRectClipsAgainstSourceAndDestination) {
    // Source 4x3 with a distinct value in every pixel.
    Bitmap src(4, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) src.setPixel(x, y, Colour(1 + y * 4 + x));
    struct Case { int dx, dy, sx, sy, w, h; };
    const Case cases[] = {
        {1, 1, 0, 0, 4, 3},    // runs off the right and bottom of the destination
        {-2, -1, 0, 0, 4, 3},  // negative destination position
        {0, 0, -1, -2, 4, 3},  // negative source position
        {2, 0, 2, 1, 5, 5},    // runs off the source
        {0, 0, 4, 0, 2, 2},    // wholly outside the source
        {5, 0, 0, 0, 2, 2},    // wholly outside the destination
        {1, 1, 1, 1, 0, 2},    // empty
    };
    for (const Case& c : cases) {
        Bitmap dst = filled(5, 4, White);
        dst.copyRect(c.dx, c.dy, src, c.sx, c.sy, c.w, c.h);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 5; ++x) {
                // The pixel of the source this destination pixel maps to, if any.
                const int u = x - c.dx + c.sx, v = y - c.dy + c.sy;
                const bool inRect = x >= c.dx && x < c.dx + c.w && y >= c.dy && y < c.dy + c.h;
                const bool inSrc = u >= 0 && u < 4 && v >= 0 && v < 3;
                const Colour want = inRect && inSrc ? Colour(1 + v * 4 + u) : White;
                EXPECT_EQ(dst.pixel(x, y), want) << "case " << c.dx << "," << c.dy << "," << c.sx << ","
                                                 << c.sy << " at " << x << "," << y;
            }
    }
}

TEST(Canvas, CopyWithinOneBitmapReadsBeforeWriting) {
    for (auto [dx, dy] : {std::pair{1, 1}, {-1, -1}, {2, 0}, {-1, 0}, {0, 1}}) {
        for (CopyMode mode : {CopyMode::Copy, CopyMode::Or}) {
            Bitmap b(6, 5), original(6, 5);
            for (int y = 0; y < 5; ++y)
                for (int x = 0; x < 6; ++x) b.setPixel(x, y, Colour(1 << ((y * 6 + x) % 24)));
            original.copyRect(0, 0, b, 0, 0, 6, 5);
            b.copyMode = mode;
            b.copyRect(1 + dx, 1 + dy, b, 1, 1, 3, 3);
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < 3; ++x) {
                    const Colour s = original.pixel(1 + x, 1 + y), d = original.pixel(1 + dx + x, 1 + dy + y);
                    EXPECT_EQ(b.pixel(1 + dx + x, 1 + dy + y), mode == CopyMode::Copy ? s : (s | d));
                }
        }
    }
}

TEST(Canvas, LineLeavesOutItsEndPointAndMovesThePen) {
    struct Case { int x0, y0, x1, y1; const char* want; };
    const Case cases[] = {
        {0, 0, 4, 0, "####..\n......\n......\n......\n"},
        {4, 1, 0, 1, "......\n.####.\n......\n......\n"},
        {0, 0, 3, 3, "#.....\n.#....\n..#...\n......\n"},
        {5, 0, 2, 3, ".....#\n....#.\n...#..\n......\n"},
        {1, 0, 1, 4, ".#....\n.#....\n.#....\n.#....\n"},  // runs off the bottom
        {0, 0, 4, 2, "#.....\n.##...\n...#..\n......\n"},  // halves round away from the start
        {2, 2, 2, 2, "......\n......\n......\n......\n"},  // a zero-length line draws nothing
        {-1000000000, 3, 3, 3, "......\n......\n......\n###...\n"},
        {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, "#.....\n.#....\n..#...\n...#..\n"},
    };
    for (const Case& c : cases) {
        Bitmap b(6, 4);
        b.penColour = White;
        b.moveTo(c.x0, c.y0);
        b.lineTo(c.x1, c.y1);
        EXPECT_EQ(picture(b), c.want) << c.x0 << "," << c.y0 << "-" << c.x1 << "," << c.y1;
    }
    // The pen stays where the last line ended: two strokes make a corner,
    // each without its end point, and a clear pen only moves.
    Bitmap b(4, 4);
    b.penColour = White;
    b.moveTo(0, 0);
    b.lineTo(3, 0);
    b.lineTo(3, 3);
    b.penStyle = PenStyle::Clear;
    b.lineTo(0, 3);
    b.penStyle = PenStyle::Solid;
    b.lineTo(0, 1);
    EXPECT_EQ(picture(b), "####\n...#\n#..#\n#...\n");
}

// The line drawn step by step puts every pixel where the closed form
// round(i * minor / major) does, for lines of every slope starting inside,
// beside or far outside the bitmap.
TEST(Canvas, LineStepsMatchTheClosedForm) {
    constexpr int W = 37, H = 23;
    uint64_t seed = 12345;
    auto next = [&](int64_t lo, int64_t hi) {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        return lo + static_cast<int64_t>((seed >> 33) % static_cast<uint64_t>(hi - lo + 1));
    };
    for (int k = 0; k < 3000; ++k) {
        const int64_t reach = k % 3 == 0 ? 60 : k % 3 == 1 ? 3000 : 2000000000;
        const int x0 = static_cast<int>(next(-reach, reach)), y0 = static_cast<int>(next(-reach, reach));
        const int x1 = static_cast<int>(next(-reach, reach)), y1 = static_cast<int>(next(-reach, reach));
        Bitmap b(W, H);
        b.penColour = White;
        b.moveTo(x0, y0);
        b.lineTo(x1, y1);
        // The closed form, every step of the major axis.
        std::vector<uint8_t> want(W * H, 0);
        const int64_t dx = int64_t(x1) - x0, dy = int64_t(y1) - y0;
        const int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
        const bool xMajor = adx >= ady;
        const int64_t major = xMajor ? adx : ady, minor = xMajor ? ady : adx;
        const int64_t ms = (xMajor ? dx : dy) < 0 ? -1 : 1, ns = (xMajor ? dy : dx) < 0 ? -1 : 1;
        for (int64_t i = 0; i < major && reach <= 3000; ++i) {
            const int64_t step = (2 * i * minor + major) / (2 * major);
            const int64_t m = (xMajor ? x0 : y0) + ms * i, n = (xMajor ? y0 : x0) + ns * step;
            const int64_t px = xMajor ? m : n, py = xMajor ? n : m;
            if (px >= 0 && py >= 0 && px < W && py < H) want[static_cast<size_t>(py * W + px)] = 1;
        }
        if (reach > 3000) {
            // Too long to walk: the pixels inside, by the same formula in 128 bits.
            for (int64_t p = 0; p < (xMajor ? W : H); ++p) {
                const int64_t i = ms > 0 ? p - (xMajor ? x0 : y0) : (xMajor ? x0 : y0) - p;
                if (i < 0 || i >= major) continue;
                const int64_t step = int64_t((__int128(2) * i * minor + major) / (__int128(2) * major));
                const int64_t n = (xMajor ? y0 : x0) + ns * step;
                const int64_t px = xMajor ? p : n, py = xMajor ? n : p;
                if (px >= 0 && py >= 0 && px < W && py < H) want[static_cast<size_t>(py * W + px)] = 1;
            }
        }
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                ASSERT_EQ(b.pixel(x, y) == White, want[static_cast<size_t>(y * W + x)] == 1)
                    << "line " << x0 << "," << y0 << " - " << x1 << "," << y1 << " at " << x << "," << y;
    }
}

TEST(Canvas, EllipseIsSymmetricInsideItsBoxAndTouchesEverySide) {
    for (int w = 1; w <= 14; ++w)
        for (int h = 1; h <= 14; ++h) {
            Bitmap b(w + 4, h + 4);
            b.penColour = Red;
            b.brushColour = White;
            b.ellipse(2, 2, 2 + w, 2 + h);
            bool top = false, bottom = false, left = false, right = false;
            for (int y = 0; y < h + 4; ++y)
                for (int x = 0; x < w + 4; ++x) {
                    const Colour c = b.pixel(x, y);
                    const bool inside = x >= 2 && x < 2 + w && y >= 2 && y < 2 + h;
                    if (!inside) {
                        ASSERT_EQ(c, Black) << w << "x" << h << " at " << x << "," << y;
                        continue;
                    }
                    EXPECT_EQ(c, b.pixel(w + 3 - x, y)) << w << "x" << h << " mirror x at " << x << "," << y;
                    EXPECT_EQ(c, b.pixel(x, h + 3 - y)) << w << "x" << h << " mirror y at " << x << "," << y;
                    if (c == Black) continue;
                    top |= y == 2, bottom |= y == h + 1, left |= x == 2, right |= x == w + 1;
                }
            EXPECT_TRUE(top && bottom && left && right) << w << "x" << h;
        }
}

TEST(Canvas, EllipseOutlineAndFill) {
    Bitmap b(9, 7);
    b.penColour = Red;
    b.brushColour = White;
    b.ellipse(0, 0, 9, 7);
    // Outline: one pixel wide and closed; the inside is the brush.
    EXPECT_EQ(picture(b),
              "..#####..\n"
              ".#######.\n"
              "#########\n"
              "#########\n"
              "#########\n"
              ".#######.\n"
              "..#####..\n");
    EXPECT_EQ(b.pixel(4, 0), Red);
    EXPECT_EQ(b.pixel(0, 3), Red);
    EXPECT_EQ(b.pixel(1, 1), Red);
    EXPECT_EQ(b.pixel(4, 3), White);
    EXPECT_EQ(b.pixel(2, 1), White);
    for (int y = 0; y < 7; ++y) {
        // Along every row the first and last pixels are the pen.
        int first = 0;
        while (b.pixel(first, y) == Black) ++first;
        EXPECT_EQ(b.pixel(first, y), Red);
        EXPECT_EQ(b.pixel(8 - first, y), Red);
    }

    // Clear brush: the outline only, the inside keeps what was there.
    Bitmap clear = filled(9, 7, Blue);
    clear.penColour = Red;
    clear.brushStyle = BrushStyle::Clear;
    clear.ellipse(0, 0, 9, 7);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x)
            EXPECT_EQ(clear.pixel(x, y), b.pixel(x, y) == Red ? Red : Blue) << x << "," << y;

    // Clear pen: the whole shape in the brush colour.
    Bitmap noPen(9, 7);
    noPen.penStyle = PenStyle::Clear;
    noPen.brushColour = White;
    noPen.ellipse(0, 0, 9, 7);
    EXPECT_EQ(picture(noPen), picture(b));
    EXPECT_EQ(countColour(noPen, Red), 0);
}

TEST(Canvas, SmallStarsShowTheirFill) {
    // The title stars: white brush, black pen, sizes 1..4, on black.
    const char* want[] = {
        "#\n",
        "##\n##\n",
        "...\n.#.\n...\n",
        ".##.\n####\n####\n.##.\n",
    };
    for (int size = 1; size <= 4; ++size) {
        Bitmap b(size, size);
        b.brushColour = White;
        b.penColour = Black;
        b.ellipse(0, 0, size, size);
        EXPECT_GT(countColour(b, White), 0) << size;
        if (size != 4) {
            EXPECT_EQ(picture(b), want[size - 1]) << size;
        } else {
            // Size 4 keeps a black ring around a 2x2 white centre.
            Bitmap shape(4, 4);
            shape.brushColour = White;
            shape.penColour = White;
            shape.ellipse(0, 0, 4, 4);
            EXPECT_EQ(picture(shape), want[3]);
            EXPECT_EQ(picture(b), "....\n.##.\n.##.\n....\n");
        }
    }
}

TEST(Canvas, EllipseClippedAtEverySideMatchesTheWholeOne) {
    Bitmap whole(40, 30);
    whole.penColour = Red;
    whole.brushColour = White;
    whole.ellipse(10, 8, 33, 25);
    for (auto [ox, oy] : {std::pair{-15, 0}, {15, 0}, {0, -12}, {0, 12}, {-20, -20}}) {
        Bitmap part(40, 30);
        part.penColour = Red;
        part.brushColour = White;
        part.ellipse(10 + ox, 8 + oy, 33 + ox, 25 + oy);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                EXPECT_EQ(part.pixel(x, y), whole.pixel(x - ox, y - oy)) << ox << "," << oy << " at " << x << "," << y;
    }
    Bitmap huge(8, 8);
    huge.ellipse(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX);  // must simply finish
    EXPECT_EQ(huge.pixel(4, 4), White);
}

TEST(Canvas, RectangleOutlineAndInside) {
    Bitmap b = filled(6, 5, Blue);
    b.penColour = White;
    b.brushStyle = BrushStyle::Clear;
    b.rectangle(4, 3, 1, 0);  // corners either way round
    EXPECT_EQ(picture(b, Blue),
              ".###..\n"
              ".#.#..\n"
              ".###..\n"
              "......\n"
              "......\n");
    EXPECT_EQ(b.pixel(2, 1), Blue);

    b.brushStyle = BrushStyle::Solid;
    b.brushColour = Red;
    b.rectangle(0, 0, 6, 5);
    EXPECT_EQ(countColour(b, White), 18);
    EXPECT_EQ(countColour(b, Red), 12);
    EXPECT_EQ(b.pixel(1, 1), Red);

    // Clipped: the sides outside the bitmap are simply not there.
    Bitmap c(4, 4);
    c.penColour = White;
    c.brushStyle = BrushStyle::Clear;
    c.rectangle(-2, 1, 3, 10);
    EXPECT_EQ(picture(c), "....\n###.\n..#.\n..#.\n");
}

TEST(Canvas, TextDrawsInItsCellInTheFontColour) {
    const FontSpec fonts[] = {{FontFace::CourierNew, 13, White},
                              {FontFace::MsSansSerif, 11, rgb(255, 255, 0)},
                              {FontFace::Symbol, 11, rgb(255, 255, 0)}};
    for (const FontSpec& font : fonts) {
        Bitmap b(120, 40);
        b.font = font;
        b.brushStyle = BrushStyle::Clear;
        const std::string text = font.face == FontFace::Symbol ? "abcdefghijklmnop" : "FUEL: 8000;";
        const int x = 7, y = 9, w = b.textWidth(text), h = b.textHeight(text);
        ASSERT_GT(w, 0);
        ASSERT_GE(h, font.height);
        b.textOut(x, y, text);
        int ink = 0, outside = 0, full = 0;
        for (int py = 0; py < b.height(); ++py)
            for (int px = 0; px < b.width(); ++px) {
                const Colour c = b.pixel(px, py);
                if (c == Black) continue;
                const bool inCell = px >= x && px < x + w && py >= y && py < y + h;
                ++(inCell ? ink : outside);
                full += c == font.colour;
                // Blending white or yellow over black only scales the colour.
                EXPECT_EQ(red(c), green(c));
                EXPECT_EQ(blue(c), blue(font.colour) ? red(c) : 0);
            }
        EXPECT_GT(ink, 20) << text;
        EXPECT_GT(full, 5) << text;
        EXPECT_EQ(outside, 0) << text;
    }
}

TEST(Canvas, TextWithSolidBrushFillsItsCellFirst) {
    Bitmap b = filled(100, 30, Blue);
    b.font = {FontFace::CourierNew, 13, White};
    b.brushColour = Red;
    b.textOut(3, 4, "IRON: 0;");
    const int w = b.textWidth("IRON: 0;"), h = b.textHeight("IRON: 0;");
    EXPECT_EQ(w, 8 * 8);
    int white = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 100; ++x) {
            const Colour c = b.pixel(x, y);
            if (x < 3 || x >= 3 + w || y < 4 || y >= 4 + h) {
                EXPECT_EQ(c, Blue) << x << "," << y;
            } else {
                EXPECT_NE(c, Blue) << x << "," << y;
                EXPECT_EQ(blue(c), green(c)) << x << "," << y;  // white blended over red
                white += c == White;
            }
        }
    EXPECT_GT(white, 10);
}

// The back buffer moves into the window's memory and back: the pixels go
// with it, drawing lands there, and copies never share it.
TEST(Canvas, PixelsMovedElsewhereKeepTheirValuesAndCopiesOwnTheirs) {
    Bitmap b(4, 3);
    b.brushColour = Red;
    b.fillRect(1, 1, 3, 2);
    std::vector<uint32_t> window(12, 0xDEADBEEFu);
    b.moveInto(window.data());
    EXPECT_TRUE(b.elsewhere());
    EXPECT_EQ(b.pixels(), window.data());
    EXPECT_EQ(window[1 * 4 + 1], Red);
    EXPECT_EQ(window[0], Black);
    b.brushColour = Blue;
    b.fillRect(0, 0, 1, 1);
    EXPECT_EQ(window[0], Blue);

    Bitmap copy = b;
    EXPECT_FALSE(copy.elsewhere());
    EXPECT_NE(copy.pixels(), window.data());
    EXPECT_EQ(copy.pixel(0, 0), Blue);
    copy.setPixel(2, 2, Grey);
    EXPECT_EQ(window[2 * 4 + 2], Black);

    Bitmap moved = std::move(copy);
    EXPECT_EQ(moved.pixel(2, 2), Grey);

    b.moveHome();
    EXPECT_FALSE(b.elsewhere());
    window.assign(12, 0);  // the window's memory is gone: the bitmap no longer reads it
    EXPECT_EQ(b.pixel(0, 0), Blue);
    EXPECT_EQ(b.pixel(1, 1), Red);
    b.moveInto(window.data());
    b.setSize(2, 2);  // starts afresh in memory of its own
    EXPECT_FALSE(b.elsewhere());
    EXPECT_EQ(window[0], Blue);
}
