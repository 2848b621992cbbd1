// The masked blitter: centring of odd and even sizes, AND then OR, tinting
// by AND, and clipping at the destination's edges.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "render/sprite.h"
#include "render/sprite_spans.h"
#include "tests/support/test_game.h"

namespace {

using platform::Black;
using platform::rgb;
using platform::White;

// A source with one w x h picture: image at (0, 0), mask at (w, 0). The
// picture is opaque (mask black) in its left half, where the image is `c`.
platform::Bitmap sourceWith(int w, int h, platform::Colour c) {
    platform::Bitmap b(2 * w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool opaque = x < w / 2 + 1;
            b.setPixel(x, y, opaque ? c : Black);
            b.setPixel(w + x, y, opaque ? Black : White);
        }
    return b;
}

platform::Bitmap background(int w, int h, platform::Colour c) {
    platform::Bitmap b(w, h);
    b.brushColour = c;
    b.fillRect(0, 0, w, h);
    return b;
}

TEST(Blitter, OddWidthIsPlacedFromCentreMinusHalf) {
    // A 59-pixel sprite drawn at cx = 100 covers x = 71..129.
    platform::Bitmap src(118, 3);
    for (int x = 0; x < 59; ++x)
        for (int y = 0; y < 3; ++y) {
            src.setPixel(x, y, rgb(10, 20, 30));
            src.setPixel(59 + x, y, Black);
        }
    const Sprite sp = makeSprite(&src, 0, 0, 59, 0, 59, 3);
    platform::Bitmap dst = background(200, 10, rgb(1, 1, 1));
    draw(sp, dst, 100, 5);
    EXPECT_EQ(dst.pixel(70, 5), rgb(1, 1, 1));
    EXPECT_EQ(dst.pixel(71, 5), rgb(10, 20, 30));
    EXPECT_EQ(dst.pixel(129, 5), rgb(10, 20, 30));
    EXPECT_EQ(dst.pixel(130, 5), rgb(1, 1, 1));
    // Height 3 at cy = 5: rows 4..6.
    EXPECT_EQ(dst.pixel(100, 3), rgb(1, 1, 1));
    EXPECT_EQ(dst.pixel(100, 4), rgb(10, 20, 30));
    EXPECT_EQ(dst.pixel(100, 6), rgb(10, 20, 30));
    EXPECT_EQ(dst.pixel(100, 7), rgb(1, 1, 1));
    EXPECT_EQ(dst.copyMode, platform::CopyMode::Or);
}

TEST(Blitter, EvenSizeIsPlacedFromCentreMinusHalf) {
    platform::Bitmap src(8, 4);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) src.setPixel(x, y, White);  // mask at (4, 0) stays black
    const Sprite sp = makeSprite(&src, 0, 0, 4, 0, 4, 4);
    platform::Bitmap dst(20, 20);
    draw(sp, dst, 10, 10);
    EXPECT_EQ(dst.pixel(7, 10), Black);
    EXPECT_EQ(dst.pixel(8, 8), White);
    EXPECT_EQ(dst.pixel(11, 11), White);
    EXPECT_EQ(dst.pixel(12, 10), Black);
}

TEST(Blitter, TransparentPixelsKeepTheBackgroundOpaqueOnesReplaceIt) {
    const platform::Bitmap src = sourceWith(6, 2, rgb(0, 128, 255));
    const Sprite sp = makeSprite(&src, 0, 0, 6, 0, 6, 2);
    platform::Bitmap dst = background(20, 10, rgb(200, 100, 50));
    draw(sp, dst, 10, 5);  // left 7, top 4
    // Opaque columns 0..3: the image replaces the background (not mixed with it).
    EXPECT_EQ(dst.pixel(7, 4), rgb(0, 128, 255));
    EXPECT_EQ(dst.pixel(10, 5), rgb(0, 128, 255));
    // Transparent columns 4..5: background untouched.
    EXPECT_EQ(dst.pixel(11, 4), rgb(200, 100, 50));
    EXPECT_EQ(dst.pixel(12, 5), rgb(200, 100, 50));
}

TEST(Blitter, TintWithWhiteEqualsDrawAndWithBlackPaintsTheOpaquePartBlack) {
    const platform::Bitmap src = sourceWith(7, 5, rgb(90, 180, 250));
    const Sprite sp = makeSprite(&src, 0, 0, 7, 0, 7, 5);
    platform::Bitmap a = background(16, 16, rgb(33, 66, 99)), b = a, c = a;
    draw(sp, a, 8, 8);
    drawTinted(sp, b, 8, 8, White);
    drawTinted(sp, c, 8, 8, Black);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            EXPECT_EQ(a.pixel(x, y), b.pixel(x, y)) << x << "," << y;
            const bool opaque = x >= 5 && x <= 8 && y >= 6 && y <= 10;
            EXPECT_EQ(c.pixel(x, y), opaque ? Black : rgb(33, 66, 99)) << x << "," << y;
        }
    EXPECT_EQ(c.copyMode, platform::CopyMode::Or);
}

TEST(Blitter, TintKeepsOnlyTheColoursChannels) {
    const platform::Bitmap src = sourceWith(4, 4, rgb(200, 150, 100));
    const Sprite sp = makeSprite(&src, 0, 0, 4, 0, 4, 4);
    platform::Bitmap dst = background(10, 10, rgb(255, 255, 255));
    drawTinted(sp, dst, 5, 5, rgb(0, 255, 0));
    EXPECT_EQ(dst.pixel(3, 3), rgb(0, 150, 0));
    drawTinted(sp, dst, 5, 5, rgb(0, 75, 75));
    EXPECT_EQ(dst.pixel(3, 3), rgb(0, 150 & 75, 100 & 75));
}

TEST(Blitter, ClipsAtEveryEdge) {
    const platform::Bitmap src = sourceWith(10, 10, rgb(1, 2, 3));
    const Sprite sp = makeSprite(&src, 0, 0, 10, 0, 10, 10);
    for (const auto& [cx, cy] : {std::pair{0, 0}, {-4, 5}, {19, 19}, {5, -4}, {-100, -100}, {200, 3}}) {
        platform::Bitmap a = background(20, 20, rgb(9, 9, 9)), b = a;
        draw(sp, a, cx, cy);
        drawTinted(sp, b, cx, cy, White);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) {
                const int sx = x - (cx - 5), sy = y - (cy - 5);
                const bool opaque = sx >= 0 && sx < 6 && sy >= 0 && sy < 10;
                ASSERT_EQ(a.pixel(x, y), opaque ? rgb(1, 2, 3) : rgb(9, 9, 9)) << cx << "," << cy;
                ASSERT_EQ(b.pixel(x, y), a.pixel(x, y));
            }
    }
}

}  // namespace

namespace {

// The plain two-copy blit: the mask ANDed, then the image ORed.
void drawPlain(const Sprite& sp, platform::Bitmap& dst, int cx, int cy) {
    const int left = cx - sp.width / 2, top = cy - sp.height / 2;
    dst.copyMode = platform::CopyMode::And;
    dst.copyRect(left, top, *sp.source, sp.maskX, sp.maskY, sp.width, sp.height);
    dst.copyMode = platform::CopyMode::Or;
    dst.copyRect(left, top, *sp.source, sp.imageX, sp.imageY, sp.width, sp.height);
}

}  // namespace

// Every sprite of every table, drawn through its mask runs at random places
// (many partly off the bitmap) over random backgrounds, gives the very bytes
// of the plain blit; and the runs are attached to the world's sprites.
TEST(Blitter, MaskRunsGiveThePlainBlitsBytesForEverySprite) {
    const Art& s = *gameArt();
    std::vector<Sprite> all;
    for (const auto& row : s.cruiserSprites)
        for (const Sprite& sp : row) all.push_back(sp);
    all.push_back(s.colonizerSprite);
    all.push_back(s.planetSprite);
    all.push_back(s.boxSprite);
    for (const Sprite& sp : s.alertSprites) all.push_back(sp);
    for (const Sprite& sp : s.hudSprites) all.push_back(sp);
    EXPECT_TRUE(s.cruiserSprites[2][5].spans);
    EXPECT_TRUE(s.planetSprite.spans);
    EXPECT_TRUE(s.hudSprites[22].spans);

    std::mt19937 rng(12345);
    const int W = 160, H = 120;
    platform::Bitmap fast(W, H), plain(W, H);
    int drawn = 0;
    for (Sprite sp : all) {
        if (sp.source == nullptr) continue;
        if (!sp.spans) sp.spans = buildSpriteSpans(sp);  // panel pictures too
        ASSERT_TRUE(sp.spans);
        for (int trial = 0; trial < 12; ++trial) {
            for (int k = 0; k < W * H; ++k) fast.pixels()[k] = plain.pixels()[k] = rng() & 0x00FFFFFFu;
            std::uniform_int_distribution<int> px(-sp.width, W + sp.width), py(-sp.height, H + sp.height);
            const int cx = px(rng), cy = py(rng);
            draw(sp, fast, cx, cy);
            drawPlain(sp, plain, cx, cy);
            ASSERT_EQ(0, std::memcmp(fast.pixels(), plain.pixels(), sizeof(uint32_t) * W * H))
                << "sprite " << sp.imageX << "," << sp.imageY << " at " << cx << "," << cy;
            EXPECT_EQ(fast.copyMode, platform::CopyMode::Or);
            ++drawn;
        }
    }
    EXPECT_GT(drawn, 1000);
}

// Runs built for one sprite are not used for another or a changed source.
TEST(Blitter, MaskRunsOfAnotherSpriteAreIgnored) {
    platform::Bitmap src = sourceWith(8, 4, rgb(1, 2, 3));
    Sprite sp = makeSprite(&src, 0, 0, 8, 0, 8, 4);
    Sprite other = makeSprite(&src, 0, 0, 8, 0, 6, 4);
    other.spans = buildSpriteSpans(sp);  // wrong runs for this one
    platform::Bitmap a = background(20, 10, rgb(9, 9, 9)), b = a;
    draw(other, a, 10, 5);
    drawPlain(other, b, 10, 5);
    EXPECT_EQ(0, std::memcmp(a.pixels(), b.pixels(), sizeof(uint32_t) * 200));
    src.setSize(4, 4);  // too small now: falls back to the clipped copies
    draw(sp, a, 10, 5);
    drawPlain(sp, b, 10, 5);
    EXPECT_EQ(0, std::memcmp(a.pixels(), b.pixels(), sizeof(uint32_t) * 200));
}

