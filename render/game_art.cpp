// gameArt and makeArt: the pictures moved into their art, then the sprite
// tables built over them where they will stay.
#include "render/game_art.h"

#include <utility>

#include "render/sprite_tables.h"
#include "resources/builtin/builtin_art.h"

std::shared_ptr<Art> makeArt(platform::Bitmap atlas, platform::Bitmap boomSheet) {
    auto art = std::make_shared<Art>();
    art->atlas = std::move(atlas);
    art->boomSheet = std::move(boomSheet);
    buildSpriteTables(*art);
    return art;
}

namespace {

// Made as the program starts, before main and so before any game or thread,
// and never changed after: every game of the process shares it as it is.
const std::shared_ptr<const Art> builtinArt = makeArt(builtinAtlas(), builtinExplosionSheet());

}  // namespace

std::shared_ptr<const Art> gameArt() { return builtinArt; }
