// The built-in pictures' bytes: any bitmap comes back pixel for pixel, and
// bytes that are not exactly one bitmap are refused without touching it.
#include <gtest/gtest.h>

#include <vector>

#include "resources/art_codec.h"

namespace {

platform::Bitmap decodeOrEmpty(const std::vector<uint8_t>& bytes) {
    platform::Bitmap b;
    EXPECT_TRUE(decodeBitmap(bytes, b));
    return b;
}

std::vector<uint32_t> pixelsOf(const platform::Bitmap& b) {
    return {b.pixels(), b.pixels() + static_cast<size_t>(b.width()) * static_cast<size_t>(b.height())};
}

// 300 x 200: one long black run (a three-byte length), runs of 127, 128 and
// 129 around the one-byte limit, single pixels of every channel, white at the end.
platform::Bitmap sample() {
    platform::Bitmap b(300, 200);
    b.brushColour = platform::rgb(1, 2, 3);
    b.fillRect(0, 0, 127, 1);
    b.brushColour = platform::rgb(4, 5, 6);
    b.fillRect(127, 0, 255, 1);
    b.brushColour = platform::rgb(7, 8, 9);
    b.fillRect(0, 1, 129, 2);
    const platform::Colour singles[] = {platform::rgb(255, 0, 0), platform::rgb(0, 255, 0), platform::rgb(0, 0, 255)};
    for (int k = 0; k < 30; ++k) b.setPixel(10 + k, 7, singles[k % 3]);
    b.brushColour = platform::White;
    b.fillRect(250, 150, 300, 200);
    return b;
}

}  // namespace

TEST(ArtCodec, BitmapsComeBackPixelForPixel) {
    const platform::Bitmap cases[] = {platform::Bitmap(), platform::Bitmap(1, 1), platform::Bitmap(980, 1500),
                                      sample()};
    for (const platform::Bitmap& b : cases) {
        const platform::Bitmap back = decodeOrEmpty(encodeBitmap(b));
        EXPECT_EQ(back.width(), b.width());
        EXPECT_EQ(back.height(), b.height());
        EXPECT_EQ(pixelsOf(back), pixelsOf(b)) << b.width() << "x" << b.height();
    }
    // The black between the pictures costs a few bytes per run.
    EXPECT_LT(encodeBitmap(platform::Bitmap(980, 1500)).size(), 100u);
}

TEST(ArtCodec, DamagedBytesAreRefusedAndLeaveTheBitmap) {
    const std::vector<uint8_t> good = encodeBitmap(sample());
    std::vector<std::vector<uint8_t>> damaged;
    for (size_t n = 0; n < good.size(); ++n) damaged.emplace_back(good.begin(), good.begin() + n);  // cut short
    std::vector<uint8_t> longer = good;
    longer.push_back(0);
    damaged.push_back(longer);
    damaged.push_back({1, 0, 1, 0, 0, 9, 9, 9});                      // a run of no pixels
    damaged.push_back({1, 0, 1, 0, 2, 9, 9, 9});                      // a run past the last pixel
    damaged.push_back({1, 0, 1, 0, 0x81, 0x80, 0x80, 0x80, 0x80, 0}); // a length that never ends
    for (const auto& bytes : damaged) {
        platform::Bitmap b(2, 3);
        b.setPixel(1, 2, platform::White);
        EXPECT_FALSE(decodeBitmap(bytes, b)) << bytes.size() << " bytes";
        EXPECT_EQ(b.width(), 2);
        EXPECT_EQ(b.height(), 3);
        EXPECT_EQ(b.pixel(1, 2), platform::White);
    }
}

TEST(ArtCodec, CursorsComeBackAndAWrongLengthIsRefused) {
    CursorImages cursors;
    for (size_t k = 0; k < cursors.size(); ++k) {
        for (size_t i = 0; i < 128; ++i) {
            cursors[k].data[i] = static_cast<uint8_t>(k * 31 + i);
            cursors[k].mask[i] = static_cast<uint8_t>(255 - i - k);
        }
        cursors[k].hotX = static_cast<int>(k);
        cursors[k].hotY = static_cast<int>(31 - k);
    }
    const std::vector<uint8_t> bytes = encodeCursors(cursors);
    CursorImages back;
    ASSERT_TRUE(decodeCursors(bytes, back));
    for (size_t k = 0; k < cursors.size(); ++k) {
        EXPECT_EQ(back[k].data, cursors[k].data) << k;
        EXPECT_EQ(back[k].mask, cursors[k].mask) << k;
        EXPECT_EQ(back[k].hotX, cursors[k].hotX) << k;
        EXPECT_EQ(back[k].hotY, cursors[k].hotY) << k;
    }
    EXPECT_FALSE(decodeCursors({bytes.data(), bytes.size() - 1}, back));
}
