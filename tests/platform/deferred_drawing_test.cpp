// Deferred drawing against drawing at once: the same random calls on two
// bitmaps, one of them recording and drawing its list band by band on the
// worker pool, must give the same pixels, whatever the calls and wherever
// the list is drawn (a full list, a pixel read, text, a copy within itself).
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "platform/draw_list.h"
#include "platform/worker_pool.h"
#include "render/sprite.h"
#include "render/sprite_spans.h"

namespace {

using platform::Bitmap;

// A sprite sheet with three pictures of odd sizes: transparent, opaque and
// mixed mask pixels, so the span blit meets every kind of run.
struct Sheet {
    Bitmap atlas{400, 120};
    Sprite sprites[3];
    Sheet() {
        std::mt19937 rng(3);
        for (int y = 0; y < atlas.height(); ++y)
            for (int x = 0; x < atlas.width(); ++x) atlas.setPixel(x, y, rng() & 0xFFFFFFu);
        const int sizes[3][2] = {{45, 41}, {17, 60}, {90, 33}};
        for (int k = 0; k < 3; ++k) {
            const int w = sizes[k][0], h = sizes[k][1], ix = k * 130;
            Sprite& s = sprites[k];
            s = makeSprite(&atlas, ix, 0, ix, 60, w, h);  // image above, mask below
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const uint32_t r = rng() % 3;
                    const uint32_t mask = r == 0 ? 0u : (r == 1 ? 0xFFFFFFu : rng() & 0xFFFFFFu);
                    atlas.setPixel(s.maskX + x, s.maskY + y, mask);
                    if (mask == 0xFFFFFFu && rng() % 2 == 0) atlas.setPixel(s.imageX + x, s.imageY + y, 0);
                }
            attachSpriteSpans(s);
        }
    }
};

// One random call on b (the same sequence for the same seed); without reads,
// nothing reads the picture or copies within it.
void randomCall(std::mt19937& rng, Bitmap& b, const Bitmap& other, const Sheet& sheet, bool reads = true) {
    auto coord = [&](int size) { return static_cast<int>(rng() % (size + 400)) - 200; };
    auto colour = [&] { return static_cast<platform::Colour>(rng() & 0xFFFFFFu); };
    const int W = b.width(), H = b.height();
    switch (rng() % 12) {
    case 0:
        b.brushColour = colour();
        // Now and then edge to edge, as the clear and the fog: it hides what came before on its rows.
        if (rng() % 3 == 0) b.fillRect(-static_cast<int>(rng() % 3), coord(H), W + static_cast<int>(rng() % 3), coord(H));
        else b.fillRect(coord(W), coord(H), coord(W), coord(H));
        break;
    case 1:
        b.penColour = colour();
        b.penStyle = rng() % 5 == 0 ? platform::PenStyle::Clear : platform::PenStyle::Solid;
        b.moveTo(coord(W), coord(H));
        b.lineTo(coord(W), coord(H));
        break;
    case 2:
        b.penColour = colour();
        b.brushColour = colour();
        b.penStyle = rng() % 3 == 0 ? platform::PenStyle::Clear : platform::PenStyle::Solid;
        b.brushStyle = rng() % 2 == 0 ? platform::BrushStyle::Clear : platform::BrushStyle::Solid;
        b.ellipse(coord(W), coord(H), coord(W), coord(H));
        break;
    case 3:
        b.penColour = colour();
        b.brushColour = colour();
        b.rectangle(coord(W), coord(H), coord(W), coord(H));
        break;
    case 4:
        b.setPixel(coord(W), coord(H), colour());
        break;
    case 5: {
        const platform::CopyMode modes[3] = {platform::CopyMode::Copy, platform::CopyMode::And,
                                             platform::CopyMode::Or};
        b.copyMode = modes[rng() % 3];
        b.copyRect(coord(W), coord(H), other, coord(other.width()), coord(other.height()),
                   static_cast<int>(rng() % 300), static_cast<int>(rng() % 300));
        break;
    }
    case 6:
    case 7:
    case 8:
        draw(sheet.sprites[rng() % 3], b, coord(W), coord(H));
        break;
    case 9:
        drawTinted(sheet.sprites[rng() % 3], b, coord(W), coord(H), colour());
        break;
    case 10:
        // Reads between the calls, and copies within the bitmap, see the
        // picture drawn so far.
        if (!reads) {
            b.setPixel(coord(W), coord(H), colour());
        } else if (rng() % 4 == 0) {
            b.copyMode = platform::CopyMode::Copy;
            b.copyRect(coord(W), coord(H), b, coord(W), coord(H), 120, 90);
        } else {
            volatile platform::Colour seen = b.pixel(coord(W), coord(H));
            (void)seen;
        }
        break;
    default:
        // A run of many small calls (a crowd of sprites).
        for (int k = 0; k < 40; ++k) draw(sheet.sprites[rng() % 3], b, coord(W), coord(H));
        break;
    }
}

void expectSamePixels(const Bitmap& a, const Bitmap& b, int round) {
    ASSERT_EQ(a.width(), b.width());
    ASSERT_EQ(a.height(), b.height());
    const size_t n = static_cast<size_t>(a.width()) * a.height();
    const uint32_t* pa = a.pixels();
    const uint32_t* pb = b.pixels();
    if (std::memcmp(pa, pb, n * sizeof(uint32_t)) == 0) return;
    size_t k = 0;
    while (pa[k] == pb[k]) ++k;
    FAIL() << "round " << round << ": pixel (" << k % a.width() << ", " << k / a.width() << ") is " << std::hex
           << pb[k] << " deferred, " << pa[k] << " drawn at once";
}

}  // namespace

TEST(DeferredDrawing, RandomCallsGiveThePixelsOfDrawingAtOnce) {
    ASSERT_GT(platform::WorkerPool::shared().workerCount(), 0) << "no worker threads: the rows are not shared";
    const Sheet sheet;
    Bitmap other(500, 400);
    std::mt19937 fill(9);
    for (int y = 0; y < other.height(); ++y)
        for (int x = 0; x < other.width(); ++x) other.setPixel(x, y, fill() & 0xFFFFFFu);
    // Large enough to be drawn in many bands; one screen-like, one odd.
    const int sizes[2][2] = {{1280, 720}, {613, 997}};
    for (const auto& size : sizes) {
        Bitmap direct(size[0], size[1]), deferred(size[0], size[1]);
        platform::DrawList list;
        for (int round = 0; round < 30; ++round) {
            std::mt19937 a(static_cast<uint32_t>(round)), b(static_cast<uint32_t>(round));
            deferred.beginDeferred(list);
            for (int k = 0; k < 400; ++k) {
                randomCall(a, direct, other, sheet);
                randomCall(b, deferred, other, sheet);
            }
            EXPECT_TRUE(deferred.deferred());
            deferred.endDeferred();
            EXPECT_FALSE(deferred.deferred());
            expectSamePixels(direct, deferred, round);
            if (HasFatalFailure() || HasFailure()) return;
        }
    }
}

TEST(DeferredDrawing, AFullListIsDrawnAndRecordingGoesOn) {
    Bitmap direct(800, 600), deferred(800, 600);
    platform::DrawList list;
    deferred.beginDeferred(list);
    // More calls than the list holds: it is drawn when full, in between.
    for (int k = 0; k < platform::DrawList::Capacity * 2 + 17; ++k) {
        const int x = (k * 37) % 800, y = (k * 53) % 600;
        for (Bitmap* b : {&direct, &deferred}) {
            b->brushColour = static_cast<platform::Colour>(k * 2654435761u) & 0xFFFFFFu;
            b->fillRect(x, y, x + 9, y + 7);
        }
    }
    deferred.endDeferred();
    expectSamePixels(direct, deferred, 0);
}

TEST(DeferredDrawing, PixelsCopiesAndTextSeeWhatWasRecorded) {
    Bitmap b(640, 480);
    platform::DrawList list;
    b.beginDeferred(list);
    b.brushColour = 0x123456;
    b.fillRect(0, 0, 640, 480);
    EXPECT_EQ(b.pixel(10, 10), 0x123456u);  // a read draws the list first
    b.setPixel(5, 5, 0xABCDEF);
    const Bitmap copy = b;                   // a copy holds the picture, not the list
    EXPECT_EQ(copy.pixel(5, 5), 0xABCDEFu);
    EXPECT_FALSE(copy.deferred());
    b.brushColour = 0x00FF00;
    b.fillRect(100, 100, 110, 110);
    b.brushStyle = platform::BrushStyle::Solid;
    b.brushColour = 0x0000FF;
    b.textOut(300, 300, "");  // an empty text still fills nothing but draws the list
    EXPECT_EQ(b.pixels()[100 * 640 + 100], 0x00FF00u);
    b.endDeferred();
}

// Rows covered ahead with the colour of a later edge-to-edge fill: the calls
// between are not drawn there, and the picture is that of drawing every call.
TEST(DeferredDrawing, CoveredRowsEndAsThePromisedFill) {
    const Sheet sheet;
    Bitmap other(300, 200);
    for (int y = 0; y < other.height(); ++y)
        for (int x = 0; x < other.width(); ++x) other.setPixel(x, y, static_cast<platform::Colour>(x * 977 + y * 31));
    // One odd size (a band cut by a cover), one list drained when full in between.
    const int sizes[2][2] = {{1280, 720}, {613, 997}};
    for (const auto& size : sizes) {
        const int W = size[0], H = size[1];
        Bitmap direct(W, H), deferred(W, H);
        platform::DrawList list;
        for (int round = 0; round < 20; ++round) {
            std::mt19937 a(static_cast<uint32_t>(round)), b(static_cast<uint32_t>(round));
            std::mt19937 pick(static_cast<uint32_t>(round) + 100);
            deferred.beginDeferred(list);
            for (int k = 0; k < 200; ++k) {
                randomCall(a, direct, other, sheet, false);
                randomCall(b, deferred, other, sheet, false);
            }
            // Covers as the fog makes them: runs of 64 rows, the first and
            // last cut by the edges, some of them twice.
            struct Run { int y1, y2; platform::Colour c; };
            Run runs[4];
            const int offset = static_cast<int>(pick() % 64);
            for (Run& r : runs) {
                r.y1 = static_cast<int>(pick() % static_cast<uint32_t>(H / 64 + 1)) * 64 - offset;
                r.y2 = r.y1 + 64;
                r.c = static_cast<platform::Colour>(pick() & 0xFFFFFFu);
            }
            runs[3] = runs[2];  // the same rows covered again, with another colour
            runs[3].c ^= 0x00FF00u;
            for (const Run& r : runs) deferred.coverRows(r.y1, r.y2, r.c);
            const int more = round % 2 == 0 ? 300 : platform::DrawList::Capacity + 50;
            for (int k = 0; k < more; ++k) {
                randomCall(a, direct, other, sheet, false);
                randomCall(b, deferred, other, sheet, false);
            }
            // The promised fills, in the covers' order.
            for (Bitmap* bm : {&direct, &deferred})
                for (const Run& r : runs) {
                    bm->brushColour = r.c;
                    bm->fillRect(0, r.y1, W, r.y2);
                }
            deferred.endDeferred();
            expectSamePixels(direct, deferred, round);
            if (HasFatalFailure() || HasFailure()) return;
        }
    }
}

// A read between the cover and the fill draws the list: from there on the
// covered rows take the drawing again, and the fill still ends them.
TEST(DeferredDrawing, AReadEndsTheCoversWithTheSameEnd) {
    Bitmap direct(800, 600), deferred(800, 600);
    platform::DrawList list;
    deferred.beginDeferred(list);
    deferred.coverRows(100, 300, 0x191919);
    for (Bitmap* b : {&direct, &deferred}) {
        b->brushColour = 0xFF0000;
        b->fillRect(0, 0, 800, 600);
    }
    EXPECT_EQ(deferred.pixel(5, 50), 0xFF0000u);  // an open row
    for (Bitmap* b : {&direct, &deferred}) {
        b->brushColour = 0x00FF00;
        b->fillRect(10, 120, 400, 500);  // recorded after the read: drawn on the covered rows too
    }
    EXPECT_EQ(deferred.pixel(20, 150), 0x00FF00u);
    for (Bitmap* b : {&direct, &deferred}) {
        b->brushColour = 0x191919;
        b->fillRect(0, 100, 800, 300);
    }
    deferred.endDeferred();
    expectSamePixels(direct, deferred, 0);
}
