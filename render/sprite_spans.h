// SpriteSpans: a sprite's rows split into runs by what its mask does there
// (skip, copy the image, or AND and OR), built once from the unchanging atlas.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "render/sprite.h"

struct SpriteSpans {
    enum Kind : uint8_t { Opaque, Mixed };  // fully transparent runs are not stored
    struct Run {
        uint16_t x, length;
        Kind kind;
    };
    // What the runs were built from: draw uses them only for this very sprite.
    const platform::Bitmap* source = nullptr;
    int sourceWidth = 0, sourceHeight = 0;
    int imageX = 0, imageY = 0, maskX = 0, maskY = 0, width = 0, height = 0;
    std::vector<uint32_t> rowStart;  // runs of row r: runs[rowStart[r] .. rowStart[r + 1])
    std::vector<Run> runs;

    bool matches(const Sprite& s) const {
        return s.source == source && s.source->width() == sourceWidth && s.source->height() == sourceHeight &&
               s.imageX == imageX && s.imageY == imageY && s.maskX == maskX && s.maskY == maskY &&
               s.width == width && s.height == height;
    }
};

// The runs of sprite (whose rectangles must lie inside its source): a pixel
// whose mask is white and image black leaves the destination as it is, one
// whose mask is black takes the image pixel, any other is (dst & mask) | image.
// Null when the rectangles are not inside the source or too wide.
std::shared_ptr<const SpriteSpans> buildSpriteSpans(const Sprite& sprite);
// Attaches built runs to sprite (nothing when they cannot be built).
void attachSpriteSpans(Sprite& sprite);
