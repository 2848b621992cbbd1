// Sprite: a picture and its mask, two same-sized rectangles of one source
// bitmap (black mask = opaque, white = transparent, image black where the mask
// is white). draw ANDs the mask and ORs the image, centred on a point.
#pragma once

#include <memory>

#include "platform/canvas.h"

struct SpriteSpans;

struct Sprite {
    const platform::Bitmap* source = nullptr;
    int imageX = 0, imageY = 0;
    int maskX = 0, maskY = 0;
    int width = 0, height = 0;
    // Runs of the mask precomputed once over the unchanging atlas (see
    // render/sprite_spans.h); draw falls back to the plain blit without them.
    std::shared_ptr<const SpriteSpans> spans;
};

inline Sprite makeSprite(const platform::Bitmap* source, int imageX, int imageY, int maskX, int maskY,
                         int width, int height) {
    return Sprite{source, imageX, imageY, maskX, maskY, width, height, nullptr};
}

// Draws the sprite centred on (cx, cy): left = cx - width / 2, top = cy - height / 2.
// Leaves the destination in OR copy mode.
void draw(const Sprite& sprite, platform::Bitmap& dst, int cx, int cy);
// As draw, with every image pixel ANDed with colour first.
void drawTinted(const Sprite& sprite, platform::Bitmap& dst, int cx, int cy, platform::Colour colour);
