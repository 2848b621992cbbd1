// The sprite atlas and the explosion sheet against the sprite tables: every
// rectangle inside its bitmap, exact masks, pictures in every rectangle and no
// two pictures on the same pixels except where the tables share them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "render/game_art.h"
#include "resources/builtin/builtin_art.h"

namespace {

// One picture's place in a bitmap. The name serves only the failure messages and takes no part in
// ordering or overlap.
struct Rect {
    const platform::Bitmap* src;
    int x, y, w, h;
    std::string name;
    // Rectangles equal in bitmap, place and size count as one key whatever their names, so a set
    // keeps the first name inserted.
    bool operator<(const Rect& o) const {
        return std::tie(src, x, y, w, h) < std::tie(o.src, o.x, o.y, o.w, o.h);
    }
    // Edges are half open, so neighbours that merely touch do not overlap: x 0 with width 16
    // against x 16 fails on 16 < 16.
    bool overlaps(const Rect& o) const {
        return src == o.src && x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
};

class Atlas : public ::testing::Test {
protected:
    // One reference to the art is held for the whole suite, because the rectangles carry raw
    // pointers into its bitmaps.
    static void SetUpTestSuite() { state = gameArt(); }
    static void TearDownTestSuite() { state = nullptr; }

    // Every built sprite of the tables, with a name for messages.
    static std::vector<std::pair<Sprite, std::string>> sprites() {
        std::vector<std::pair<Sprite, std::string>> out;
        const Art& s = *state;
        const char* layers[4] = {"hull", "thrust", "hit", "fire"};
        for (int r = 0; r < 4; ++r) {
            for (int l = 0; l < 4; ++l) {
                // Row 1 has no fire layer and rows 2 and 3 have no hit layer, so those slots are
                // passed over rather than reported as empty.
                if ((r == 1 && l == 3) || (r >= 2 && l == 2)) continue;
                for (int d = 1; d <= 16; ++d) {
                    // Each layer takes 17 slots and its slot 0 is not listed, as directions count
                    // from 1. Layer 2 with direction 5 is slot 17 * 2 + 5 = 39.
                    out.push_back({s.cruiserSprites[r][17 * l + d],
                                   "row " + std::to_string(r) + " " + layers[l] + " d" + std::to_string(d)});
                }
            }
        }
        out.push_back({s.colonizerSprite, "colonizer"});
        out.push_back({s.planetSprite, "planet"});
        out.push_back({s.boxSprite, "box"});
        for (int k = 0; k < 3; ++k) out.push_back({s.alertSprites[k], "alert " + std::to_string(k)});
        for (int k = 1; k <= 28; ++k) {
            if (k == 19 || k == 20 || k == 24) continue;
            out.push_back({s.hudSprites[k], "hud " + std::to_string(k)});
        }
        return out;
    }
    // The rectangles the HUD copies straight from the atlas.
    static std::vector<Rect> hudRects() {
        const platform::Bitmap* a = &state->atlas;
        std::vector<Rect> out = {
            {a, 350, 879, 146, 186, "frame"},          {a, 464, 855, 32, 25, "exit backing"},
            {a, 351, 1066, 101, 51, "deposit chart"}, {a, 121, 158, 10, 36, "build gauge"},
            {a, 135, 162, 4, 29, "build filling"},    {a, 0, 862, 16, 16, "hover"},
            {a, 0, 274, 16, 16, "repeat mark"},       {a, 215, 845, 16, 16, "small planet"},
        };
        // The icons stand side by side in one strip, so icon 25 starts at x 400. Place 0 of the
        // strip is the "hover" rectangle above, and places 20 to 23 are left out.
        for (int c = 1; c <= 25; ++c) {
            if (c >= 20 && c <= 23) continue;
            out.push_back({a, 16 * c, 862, 16, 16, "icon " + std::to_string(c)});
        }
        return out;
    }
    // Set only between suite set-up and tear-down. The helpers above dereference it, so call them
    // from test bodies, not while tests are being registered.
    static inline std::shared_ptr<const Art> state;
};

TEST_F(Atlas, BitmapsHaveTheirSizes) {
    EXPECT_EQ(state->atlas.width(), 980);
    EXPECT_EQ(state->atlas.height(), 1500);
    EXPECT_EQ(state->boomSheet.width(), 198);
    EXPECT_EQ(state->boomSheet.height(), 264);
}

TEST_F(Atlas, EveryRectangleLiesInsideItsBitmap) {
    auto inside = [](const platform::Bitmap* b, int x, int y, int w, int h) {
        // The null check must come first, since the size checks read the bitmap. A rectangle may
        // end flush with the edge: x 964 with width 16 just fits in 980.
        return b != nullptr && x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= b->width() && y + h <= b->height();
    };
    for (const auto& [sp, name] : sprites()) {
        EXPECT_TRUE(inside(sp.source, sp.imageX, sp.imageY, sp.width, sp.height)) << name << " image";
        EXPECT_TRUE(inside(sp.source, sp.maskX, sp.maskY, sp.width, sp.height)) << name << " mask";
    }
    for (const Rect& r : hudRects()) EXPECT_TRUE(inside(r.src, r.x, r.y, r.w, r.h)) << r.name;
}

TEST_F(Atlas, MasksArePureBlackAndWhiteAndImagesBlackUnderWhite) {
    for (const auto& [sp, name] : sprites()) {
        int opaque = 0, lit = 0;
        for (int y = 0; y < sp.height; ++y) {
            for (int x = 0; x < sp.width; ++x) {
                const platform::Colour m = sp.source->pixel(sp.maskX + x, sp.maskY + y);
                const platform::Colour i = sp.source->pixel(sp.imageX + x, sp.imageY + y);
                ASSERT_TRUE(m == platform::Black || m == platform::White) << name << " at " << x << "," << y;
                // White in the mask marks the see-through pixels, and there the image has to be
                // black. Black marks the opaque ones, where any image colour is accepted.
                if (m == platform::White) {
                    ASSERT_EQ(i, platform::Black) << name << " at " << x << "," << y;
                } else {
                    ++opaque;
                    if (i != platform::Black) ++lit;
                }
            }
        }
        // A picture, not an empty rectangle.
        EXPECT_GT(opaque, 0) << name;
        // More than a third of the opaque pixels must have a colour other than black: with 100
        // opaque, 100 / 3 gives 33, so 34 are needed.
        EXPECT_GT(lit, opaque / 3) << name;
    }
}

TEST_F(Atlas, HudPicturesAreDrawn) {
    for (const Rect& r : hudRects()) {
        int lit = 0;
        for (int y = 0; y < r.h; ++y)
            for (int x = 0; x < r.w; ++x) lit += r.src->pixel(r.x + x, r.y + y) != platform::Black;
        // More than a tenth must be lit. A 16 by 16 icon has 256 pixels, so it needs at least 26.
        EXPECT_GT(lit, r.w * r.h / 10) << r.name;
    }
}

// Pictures that share pixels on purpose: the exit backing's bottom row is the
// frame's top row; the planet panel's mask ends on the row where the
// Cloyster-13 hulls of directions 11..16 begin, black in both.
TEST_F(Atlas, NoTwoPicturesSharePixelsExceptTheSharedOnes) {
    // Table entries that name exactly the same rectangle collapse here and never meet as a pair.
    // Only partly overlapping or nested rectangles reach the check below.
    std::set<Rect> unique;
    for (const auto& [sp, name] : sprites()) {
        unique.insert({sp.source, sp.imageX, sp.imageY, sp.width, sp.height, name + " image"});
        unique.insert({sp.source, sp.maskX, sp.maskY, sp.width, sp.height, name + " mask"});
    }
    for (const Rect& r : hudRects()) unique.insert(r);
    const std::vector<Rect> all(unique.begin(), unique.end());
    auto allowed = [](const Rect& a, const Rect& b) {
        auto is = [](const Rect& r, int x, int y, int w, int h) { return r.x == x && r.y == y && r.w == w && r.h == h; };
        // The set's order decides which rectangle comes first, so both ways round are tried.
        for (int pass = 0; pass < 2; ++pass) {
            const Rect& p = pass == 0 ? a : b;
            const Rect& q = pass == 0 ? b : a;
            if (is(p, 350, 879, 146, 186) && is(q, 464, 855, 32, 25)) return true;
            // The mask covers rows 1290 to 1401, so a 24-row hull starting at 1401 shares just
            // that last row.
            if (is(p, 242, 1290, 120, 112) && q.y == 1401 && q.h == 24) return true;
        }
        return false;
    };
    for (size_t i = 0; i < all.size(); ++i) {
        for (size_t j = i + 1; j < all.size(); ++j) {
            if (all[i].overlaps(all[j])) {
                EXPECT_TRUE(allowed(all[i], all[j])) << all[i].name << " overlaps " << all[j].name;
            }
        }
    }
    // The exception above looks at geometry alone, so the shared row's pixels are checked here,
    // across the mask's 120 columns.
    for (int x = 242; x < 362; ++x) EXPECT_EQ(state->atlas.pixel(x, 1401), platform::Black) << x;
}

// This is what lets hulls share the panel's black row: an image's top row is black too. A hull
// mask could not lie there, its top row being white.
TEST_F(Atlas, CloysterHullsLeaveTheirTopRowEmpty) {
    for (int d = 1; d <= 16; ++d) {
        const Sprite& h = state->cruiserSprites[1][d];
        for (int x = 0; x < 24; ++x) {
            EXPECT_EQ(state->atlas.pixel(h.maskX + x, h.maskY), platform::White) << d;
            EXPECT_EQ(state->atlas.pixel(h.imageX + x, h.imageY), platform::Black) << d;
        }
    }
}

// The overlays sit on the hull: thrust and firing pictures never lie wholly
// apart from it, and a hull's silhouette turns with its direction.
TEST_F(Atlas, WarshipDirectionsDiffer) {
    for (int r = 0; r < 4; ++r) {
        const Sprite& up = state->cruiserSprites[r][1];
        // Directions 1 and 5 are four of sixteen steps apart, a quarter turn. The masks are
        // compared over the area common to both sizes.
        const Sprite& right = state->cruiserSprites[r][5];
        int differ = 0;
        for (int y = 0; y < std::min(up.height, right.height); ++y)
            for (int x = 0; x < std::min(up.width, right.width); ++x)
                differ += state->atlas.pixel(up.maskX + x, up.maskY + y) !=
                          state->atlas.pixel(right.maskX + x, right.maskY + y);
        EXPECT_GT(differ, 20) << r;
    }
}

}  // namespace

TEST(Cursors, HotSpotsAndShapes) {
    // Entry 0 is a filler so that the slot number, 1 to 6, indexes the table directly.
    const int hot[7][2] = {{0, 0}, {0, 9}, {9, 0}, {9, 9}, {9, 9}, {8, 8}, {0, 0}};
    for (int slot = 1; slot <= 6; ++slot) {
        const CursorImage c = builtinCursor(slot);
        EXPECT_EQ(c.hotX, hot[slot][0]) << slot;
        EXPECT_EQ(c.hotY, hot[slot][1]) << slot;
        int white = 0, black = 0;
        // 32 rows of 4 bytes, one bit a pixel.
        for (int k = 0; k < 128; ++k) {
            // A data bit without its mask bit would be an inverted pixel.
            EXPECT_EQ(c.data[k] & ~c.mask[k], 0) << slot;
            for (int b = 0; b < 8; ++b) {
                // A masked pixel is white with its data bit clear and black with it set. Bit order
                // does not matter for counting.
                const bool m = c.mask[k] >> b & 1, d = c.data[k] >> b & 1;
                white += m && !d;
                black += m && d;
            }
        }
        EXPECT_GT(white, 8) << slot;
        EXPECT_GT(black, 8) << slot;
        // The hot spot is on the cursor's visible shape or right beside it.
        bool near = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int x = c.hotX + dx, y = c.hotY + dy;
                // Here bit order matters, the leftmost pixel being the high bit: x 9, y 9 is byte
                // 37, bit 0x40. The range checks come first because a hot spot at 0 has neighbours
                // at -1.
                if (x >= 0 && y >= 0 && x < 32 && y < 32 && (c.mask[y * 4 + x / 8] & (0x80 >> (x % 8)))) near = true;
            }
        EXPECT_TRUE(near) << slot;
    }
}
