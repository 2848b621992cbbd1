// buildSpriteTables: every sprite of the game as a pair of rectangles in the
// sprite atlas or the explosion sheet, built once per art (render/game_art.h).
#include "render/sprite_tables.h"

#include "render/sprite_spans.h"
#include "resources/atlas_layout.h"

namespace {

// Column offsets of the four layers in a row of cruiserSprites.
constexpr int hullColumn = 0, thrustColumn = 17, hitColumn = 34, fireColumn = 51;

}  // namespace

void buildSpriteTables(Art& s) {
    const platform::Bitmap* a = &s.atlas;
    const platform::Bitmap* boom = &s.boomSheet;
    auto& rows = s.cruiserSprites;

    // Row 0, Zerkovan-51: own rectangles per direction.
    for (int d = 1; d <= 16; ++d) {
        const atlas::ZerkovanRects& z = atlas::zerkovanRects[d - 1];
        rows[0][hullColumn + d] = makeSprite(a, z.hullI[0], z.hullI[1], z.hullM[0], z.hullM[1], z.w, z.h);
        rows[0][thrustColumn + d] =
            makeSprite(a, z.thrustI[0], z.thrustI[1], z.thrustM[0], z.thrustM[1], z.w, z.h);
        rows[0][hitColumn + d] = makeSprite(a, z.hitI[0], z.hitI[1], z.hitM[0], z.hitM[1], z.w, z.h);
        rows[0][fireColumn + d] = makeSprite(a, z.fireI[0], z.fireI[1], z.fireM[0], z.fireM[1], z.w, z.h);
    }

    // Row 1, Cloyster-13: 24 x 24 in one row per layer, all on one mask row;
    // the thrust picture is the hull itself, and there is no firing picture.
    for (int d = 1; d <= 16; ++d) {
        const int x = 24 * (d - 1);
        rows[1][hullColumn + d] = makeSprite(a, x, 1401, x, 1449, 24, 24);
        rows[1][thrustColumn + d] = makeSprite(a, x, 1401, x, 1449, 24, 24);
        rows[1][hitColumn + d] = makeSprite(a, x, 1425, x, 1449, 24, 24);
    }

    // Row 2, Moltres-72: 75 x 75, directions running down each atlas column;
    // the firing picture sits on the hull's mask. No hit picture.
    for (int m = 0; m < 4; ++m) {
        for (int n = 0; n < 4; ++n) {
            const int d = 4 * m + n + 1, x = 75 * m, y = 75 * n;
            rows[2][hullColumn + d] = makeSprite(a, 380 + x, y, 680 + x, y, 75, 75);
            rows[2][thrustColumn + d] = makeSprite(a, 380 + x, 300 + y, 680 + x, 300 + y, 75, 75);
            rows[2][fireColumn + d] = makeSprite(a, 680 + x, 600 + y, 680 + x, y, 75, 75);
        }
    }

    // Row 3, Gengar-01: 50 x 50, directions running along each atlas row.
    // No hit picture.
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            const int d = 4 * r + c + 1, x = 50 * c, y = 50 * r;
            rows[3][hullColumn + d] = makeSprite(a, 580 + x, 900 + y, 780 + x, 900 + y, 50, 50);
            rows[3][thrustColumn + d] = makeSprite(a, 580 + x, 1100 + y, 780 + x, 1100 + y, 50, 50);
            rows[3][fireColumn + d] = makeSprite(a, 580 + x, 1300 + y, 780 + x, 1300 + y, 50, 50);
        }
    }

    s.colonizerSprite = makeSprite(a, 92, 799, 153, 799, 61, 61);
    s.planetSprite = makeSprite(a, 0, 998, 175, 998, 175, 180);
    s.boxSprite = makeSprite(a, 276, 298, 276, 323, 26, 25);

    // The three alerts share one mask.
    s.alertSprites[0] = makeSprite(a, 118, 215, 118, 197, 18, 18);  // noFuelAlert
    s.alertSprites[1] = makeSprite(a, 118, 233, 118, 197, 18, 18);  // planetAttackedAlert
    s.alertSprites[2] = makeSprite(a, 118, 251, 118, 197, 18, 18);  // lossAlert

    auto& h = s.hudSprites;
    // panelPlanetFrames: three frames of the rotating planet on one mask.
    h[1] = makeSprite(a, 0, 1178, 242, 1290, 120, 112);
    h[2] = makeSprite(a, 121, 1178, 242, 1290, 120, 112);
    h[3] = makeSprite(a, 242, 1178, 242, 1290, 120, 112);
    h[4] = makeSprite(a, 0, 1291, 31, 1291, 31, 59);     // zerkovanPlantPicture
    h[5] = makeSprite(a, 0, 1350, 31, 1350, 31, 31);     // rhydonPlantPicture
    h[6] = makeSprite(a, 151, 1319, 194, 1319, 43, 69);  // factoryPicture
    h[7] = makeSprite(a, 62, 1291, 62, 1321, 34, 15);    // minePicture
    h[8] = makeSprite(a, 62, 1306, 62, 1321, 34, 15);    // mineSparkle
    // mineLevelDigits 1..5 on one mask.
    for (int k = 0; k < 5; ++k) h[9 + k] = makeSprite(a, 14 * k, 1381, 70, 1381, 14, 20);
    h[14] = makeSprite(a, 150, 1291, 179, 1291, 29, 26);  // shieldPicture
    h[15] = makeSprite(a, 85, 1356, 114, 1356, 29, 45);   // gunPicture
    h[16] = makeSprite(a, 96, 1291, 123, 1291, 27, 48);   // labPicture
    h[17] = makeSprite(a, 380, 695, 411, 695, 31, 59);    // moltresPlantPicture
    h[18] = makeSprite(a, 381, 755, 390, 755, 9, 26);     // cloysterPlantPicture
    // explosionFrames: 21 large, 22 medium, 23 small.
    h[21] = makeSprite(boom, 0, 150, 99, 150, 99, 114);
    h[22] = makeSprite(boom, 0, 57, 99, 57, 98, 92);
    h[23] = makeSprite(boom, 0, 0, 99, 0, 64, 56);
    h[25] = makeSprite(a, 351, 1118, 369, 1118, 18, 6);  // gaugeTop
    h[26] = makeSprite(a, 351, 1124, 369, 1124, 18, 1);  // gaugeSegment
    h[27] = makeSprite(a, 351, 1132, 369, 1132, 18, 6);  // gaugeBottom
    h[28] = makeSprite(a, 381, 601, 411, 601, 30, 30);   // gunFlash

    // The sprites of the world, drawn by the thousand, get their mask runs
    // (the art never changes once built). The panel pictures keep the
    // plain blit.
    for (auto& row : rows)
        for (Sprite& sp : row) attachSpriteSpans(sp);
    attachSpriteSpans(s.colonizerSprite);
    attachSpriteSpans(s.planetSprite);
    attachSpriteSpans(s.boxSprite);
    for (int k = 21; k <= 23; ++k) attachSpriteSpans(h[k]);
    attachSpriteSpans(h[28]);
}
