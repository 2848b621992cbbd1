// drawAtlas and drawExplosionSheet: the game's two picture bitmaps, drawn by
// code at build time. Everything outside the pictures' rectangles stays black.
#include "resources/art.h"

#include "resources/art_parts.h"
#include "resources/atlas_layout.h"

void drawAtlas(platform::Bitmap& a) {
    a.setSize(atlas::Width, atlas::Height);
    art::drawWarships(a);
    art::drawStations(a);
    art::drawPanelPictures(a);
    art::drawHudPieces(a);
    art::drawButtonIcons(a);
}

void drawExplosionSheet(platform::Bitmap& sheet) {
    sheet.setSize(atlas::BoomWidth, atlas::BoomHeight);
    art::drawExplosions(sheet);
}
