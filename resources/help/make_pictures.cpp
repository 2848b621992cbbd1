// vekorath-helppictures FOLDER: draws the manual's pictures from the game's
// built-in art (cruisers, planet, surprise box, alert icons, button icons, the
// planet panel with its buildings' names and prices) and writes them into
// FOLDER as 24-bit BMP files.
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "platform/bmp_file.h"
#include "render/game_art.h"
#include "resources/help/planet_panel_picture.h"
#include "state/game_object.h"

namespace {

// The pages' picture background (the colour of the manual's picture frames).
constexpr platform::Colour Backdrop = platform::rgb(10, 14, 28);

// A sprite centred in a picture `pad` pixels larger than it on every side,
// enlarged `scale` times.
platform::Bitmap spritePicture(const Sprite& sprite, int pad, int scale) {
    platform::Bitmap small(sprite.width + 2 * pad, sprite.height + 2 * pad);
    small.brushColour = Backdrop;
    small.fillRect(0, 0, small.width(), small.height());
    draw(sprite, small, small.width() / 2, small.height() / 2);
    if (scale == 1) return small;
    platform::Bitmap big(small.width() * scale, small.height() * scale);
    for (int y = 0; y < big.height(); ++y)
        for (int x = 0; x < big.width(); ++x) big.setPixel(x, y, small.pixel(x / scale, y / scale));
    return big;
}

// An atlas square copied plainly and enlarged twice.
platform::Bitmap atlasIcon(const platform::Bitmap& atlas, int x, int y, int size) {
    platform::Bitmap icon(size * 2, size * 2);
    for (int yy = 0; yy < size * 2; ++yy)
        for (int xx = 0; xx < size * 2; ++xx) icon.setPixel(xx, yy, atlas.pixel(x + xx / 2, y + yy / 2));
    return icon;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: vekorath-helppictures FOLDER\n");
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    const std::shared_ptr<const Art> s = gameArt();
    bool ok = true;
    auto write = [&](const platform::Bitmap& b, const std::string& name) {
        if (!writeBmp24(b, folder + name)) {
            std::fprintf(stderr, "cannot write %s%s\n", folder.c_str(), name.c_str());
            ok = false;
        }
    };
    // Cruisers facing right (direction 5), the small ones enlarged.
    write(spritePicture(s->cruiserSprites[0][5], 6, 2), "zerkovan.bmp");
    write(spritePicture(s->cruiserSprites[1][5], 6, 3), "cloyster.bmp");
    write(spritePicture(s->cruiserSprites[2][5], 6, 1), "moltres.bmp");
    write(spritePicture(s->cruiserSprites[3][5], 6, 2), "gengar.bmp");
    write(spritePicture(s->colonizerSprite, 6, 1), "rhydon.bmp");
    write(spritePicture(s->planetSprite, 4, 1), "planet.bmp");
    write(spritePicture(s->boxSprite, 6, 2), "box.bmp");
    write(spritePicture(s->alertSprites[0], 2, 2), "alert_fuel.bmp");
    write(spritePicture(s->alertSprites[1], 2, 2), "alert_planet.bmp");
    write(spritePicture(s->alertSprites[2], 2, 2), "alert_loss.bmp");
    // The icons of the screen buttons, by command code.
    for (int c : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 24, 25})
        write(atlasIcon(s->atlas, 16 * c, 862, 16), "icon" + std::to_string(c) + ".bmp");
    // The planet panel of a new planet of the player's, and of one with the
    // buildings the next ones need (the shield, the Zerkovan plant) and a
    // mine and a factory.
    const std::pair<const char*, std::function<void(GameObject&)>> panels[] = {
        {"planet_panel_new.bmp", [](GameObject&) {}},
        {"planet_panel_built.bmp",
         [](GameObject& p) {
             p.hasShield = p.hasZerkovanPlant = 1;
             p.mineLevel = p.factoryLevel = 1;
         }},
    };
    for (const auto& [name, built] : panels) {
        platform::Bitmap picture;
        if (const std::string why = planetPanelPicture(built, picture); !why.empty()) {
            std::fprintf(stderr, "%s: %s\n", name, why.c_str());
            ok = false;
            continue;
        }
        write(picture, name);
    }
    return ok ? 0 : 1;
}
