// Art: the game's pictures and the sprite tables over them, made once per
// process from the built-in pictures, before any game, and shared unchanged
// by every game state. Its
// sprites point into its own bitmaps, so it is neither copied nor moved: a
// copied state shares the same art and can never draw from a dead one.
#pragma once

#include <array>
#include <memory>

#include "platform/canvas.h"
#include "render/sprite.h"

struct Art {
    platform::Bitmap atlas;                                  // the sprite atlas, 980 x 1500
    platform::Bitmap boomSheet;                              // the explosion sheet, 198 x 264
    std::array<std::array<Sprite, 85>, 4> cruiserSprites{};  // [row][column]
    Sprite colonizerSprite, planetSprite, boxSprite;
    std::array<Sprite, 3> alertSprites{};
    std::array<Sprite, 29> hudSprites{};

    Art() = default;
    Art(const Art&) = delete;
    Art& operator=(const Art&) = delete;
};

// The built-in pictures and their tables, made once as the program starts;
// every call returns the same art.
std::shared_ptr<const Art> gameArt();
// The sprite tables built over pictures of one's own (tests paint theirs).
std::shared_ptr<Art> makeArt(platform::Bitmap atlas, platform::Bitmap boomSheet);
