// The pictures built into the programs are the very ones the code draws: the
// one test that draws them (a second or more under the sanitizers).
#include <gtest/gtest.h>

#include <string>

#include "resources/art.h"
#include "resources/builtin/builtin_art.h"

namespace {

void expectSamePixels(const platform::Bitmap& drawn, const platform::Bitmap& builtIn, const std::string& what) {
    ASSERT_EQ(drawn.width(), builtIn.width()) << what;
    ASSERT_EQ(drawn.height(), builtIn.height()) << what;
    const size_t n = static_cast<size_t>(drawn.width()) * static_cast<size_t>(drawn.height());
    for (size_t i = 0; i < n; ++i)
        ASSERT_EQ(drawn.pixels()[i], builtIn.pixels()[i])
            << what << " differs first at " << i % static_cast<size_t>(drawn.width()) << ","
            << i / static_cast<size_t>(drawn.width());
}

}  // namespace

TEST(BuiltinArt, IsWhatTheCodeDraws) {
    platform::Bitmap atlas, boomSheet;
    drawAtlas(atlas);
    drawExplosionSheet(boomSheet);
    expectSamePixels(atlas, builtinAtlas(), "the atlas");
    expectSamePixels(boomSheet, builtinExplosionSheet(), "the explosion sheet");
    for (int slot = 1; slot <= 6; ++slot) {
        const CursorImage drawn = drawCursorImage(slot), builtIn = builtinCursor(slot);
        EXPECT_EQ(drawn.data, builtIn.data) << slot;
        EXPECT_EQ(drawn.mask, builtIn.mask) << slot;
        EXPECT_EQ(drawn.hotX, builtIn.hotX) << slot;
        EXPECT_EQ(drawn.hotY, builtIn.hotY) << slot;
    }
}
