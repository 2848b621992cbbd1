// buildSpriteSpans: scans a sprite's mask and image once and records, row by
// row, the runs that draw must touch and whether they are a plain copy.
#include "render/sprite_spans.h"

namespace {

// Each row is cut into the longest stretches of pixels that classify alike, and the stretches that
// would change nothing are dropped. The rest go into one list shared by all rows, with rowStart
// marking where each row begins. The rectangles are checked before the scan, which then reads raw
// pixels with no further bounds tests.
constexpr uint32_t whiteMask = 0x00FFFFFFu;

bool inside(const platform::Bitmap& src, int x, int y, int w, int h) {
    // Subtracting the size instead of adding it to x or y avoids integer overflow: with a width of
    // 980 and w of 50, x may be at most 930.
    return x >= 0 && y >= 0 && w >= 0 && h >= 0 && x <= src.width() - w && y <= src.height() - h;
}

}  // namespace

std::shared_ptr<const SpriteSpans> buildSpriteSpans(const Sprite& sprite) {
    if (sprite.source == nullptr) return nullptr;
    const platform::Bitmap& src = *sprite.source;
    // A run's x and length are 16-bit, hence the limit on the width.
    if (!inside(src, sprite.imageX, sprite.imageY, sprite.width, sprite.height) ||
        !inside(src, sprite.maskX, sprite.maskY, sprite.width, sprite.height) || sprite.width > 0xFFFF)
        return nullptr;
    auto sp = std::make_shared<SpriteSpans>();
    sp->source = &src;
    sp->sourceWidth = src.width();
    sp->sourceHeight = src.height();
    sp->imageX = sprite.imageX;
    sp->imageY = sprite.imageY;
    sp->maskX = sprite.maskX;
    sp->maskY = sprite.maskY;
    sp->width = sprite.width;
    sp->height = sprite.height;
    sp->rowStart.reserve(static_cast<size_t>(sprite.height) + 1);
    const size_t sw = static_cast<size_t>(src.width());
    for (int r = 0; r < sprite.height; ++r) {
        // A row without stored runs gets the same start as the row after it.
        sp->rowStart.push_back(static_cast<uint32_t>(sp->runs.size()));
        const uint32_t* m = src.pixels() + (sprite.maskY + r) * sw + sprite.maskX;
        const uint32_t* p = src.pixels() + (sprite.imageY + r) * sw + sprite.imageX;
        int c = 0;
        while (c < sprite.width) {
            auto classify = [&](int k) {
                if (m[k] == whiteMask && p[k] == 0) return -1;  // leaves the destination as it is
                return m[k] == 0 ? int(SpriteSpans::Opaque) : int(SpriteSpans::Mixed);
            };
            const int kind = classify(c);
            // Classes -1 -1 0 0 0 1 give the runs {2, 3, Opaque} and {5, 1, Mixed}.
            int e = c + 1;
            while (e < sprite.width && classify(e) == kind) ++e;
            if (kind >= 0)
                sp->runs.push_back({static_cast<uint16_t>(c), static_cast<uint16_t>(e - c),
                                    static_cast<SpriteSpans::Kind>(kind)});
            c = e;
        }
    }
    // This closing entry lets the last row find its end through rowStart[r + 1] too.
    sp->rowStart.push_back(static_cast<uint32_t>(sp->runs.size()));
    return sp;
}

void attachSpriteSpans(Sprite& sprite) { sprite.spans = buildSpriteSpans(sprite); }
