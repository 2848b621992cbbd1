// vekorath-contact-sheet OUT.bmp: draws every sprite of the sprite tables with
// the game's blitter over mid grey, each labelled, plus the pictures the HUD
// copies straight from the atlas, each warship as the game stacks its layers
// (on black and on the fog's grey) and the six cursors enlarged, and writes
// the sheet as a BMP.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/bmp_file.h"
#include "render/game_art.h"
#include "resources/builtin/builtin_art.h"

namespace {

// Lays labelled pictures out left to right on one large bitmap, wrapping at the right edge, and
// saves the result as a BMP. Every picture first reserves a cell, which draws the label and
// returns the corner to draw at, while titles close the open row and start a section. The cells
// share a running position, the row's height and the bitmap's brush, font and copy mode, so a
// method that changes the brush style must set it back. The height is fixed and the layout wraps
// only on width, so new sections need room within it.
constexpr int SheetWidth = 1500, SheetHeight = 3300;
constexpr platform::Colour Grey = platform::rgb(128, 128, 128);
constexpr int LabelHeight = 14, Gap = 6;

// A flow layout of labelled cells.
class Sheet {
public:
    Sheet() : bmp(SheetWidth, SheetHeight) {
        bmp.brushColour = Grey;
        bmp.fillRect(0, 0, SheetWidth, SheetHeight);
        bmp.font = platform::FontSpec{platform::FontFace::CourierNew, 13, platform::Black};
        // Set only after the background fill, which needs the default brush; labels are then drawn
        // without a filled box behind them.
        bmp.brushStyle = platform::BrushStyle::Clear;
    }
    void title(const std::string& t) {
        newLine();
        bmp.copyMode = platform::CopyMode::Copy;
        bmp.font.colour = platform::rgb(255, 255, 160);
        bmp.textOut(Gap, y_, t);
        // Back to black, because cell() draws its labels in whatever font colour is current.
        bmp.font.colour = platform::Black;
        y_ += LabelHeight + 4;
    }
    // Reserves a cell of w x h plus its label; returns its top-left.
    void cell(int w, int h, const std::string& label, int& cx, int& cy) {
        // The wider of picture and label counts, so a 16 pixel icon with a 40 pixel label takes 46
        // and neighbouring labels don't overlap.
        const int cw = std::max(w, bmp.textWidth(label)) + Gap;
        // Must come before cx and cy are taken, or the cell would get a position on the old row.
        if (x_ + cw > SheetWidth) newLine();
        cx = x_;
        cy = y_;
        bmp.textOut(x_, y_ + h + 1, label);
        x_ += cw;
        // The tallest cell sets the row's step: an 80 pixel picture with its label and gap needs
        // 100.
        rowHeight_ = std::max(rowHeight_, h + LabelHeight + Gap);
    }
    void sprite(const Sprite& s, const std::string& label) {
        int cx = 0, cy = 0;
        cell(s.width, s.height, label, cx, cy);
        // Passes the middle of the cell rather than its corner, with odd sizes halved downwards.
        draw(s, bmp, cx + s.width / 2, cy + s.height / 2);
    }
    // A rectangle of the atlas, copied plainly, as the HUD does.
    void copy(const platform::Bitmap& src, int x1, int y1, int x2, int y2, const std::string& label) {
        int cx = 0, cy = 0;
        cell(x2 - x1, y2 - y1, label, cx, cy);
        bmp.copyMode = platform::CopyMode::Copy;
        bmp.copyRect(cx, cy, src, x1, y1, x2 - x1, y2 - y1);
    }
    // A warship as the game draws it: hull, thrust, firing, hit, on a backdrop.
    void stacked(const Art& s, int row, int d, platform::Colour backdrop, const std::string& label) {
        const Sprite& hull = s.cruiserSprites[row][d];
        int cx = 0, cy = 0;
        // A fixed cell, whatever the sprite's size, so that all layers share the centre at 40, 40.
        cell(80, 80, label, cx, cy);
        bmp.brushColour = backdrop;
        bmp.brushStyle = platform::BrushStyle::Solid;
        bmp.fillRect(cx, cy, cx + 80, cy + 80);
        // The fill needed a solid brush; the next cell's label expects a clear one again.
        bmp.brushStyle = platform::BrushStyle::Clear;
        draw(hull, bmp, cx + 40, cy + 40);
        // Each row holds its layers in blocks of 17, indexed by d within the block: heading 5 has
        // its hull at 5, thrust at 22 and fire at 56. The hull goes first so that the others land
        // on top of it.
        draw(s.cruiserSprites[row][17 + d], bmp, cx + 40, cy + 40);
        // Row 1 has no firing layer to draw; main() leaves out the same block.
        if (row != 1) draw(s.cruiserSprites[row][51 + d], bmp, cx + 40, cy + 40);
        (void)hull;
    }
    // A cursor at `zoom` times its size: white, black and transparent (grey)
    // pixels, the hot spot marked in red.
    void cursor(const CursorImage& c, int zoom, const std::string& label) {
        int cx = 0, cy = 0;
        cell(32 * zoom, 32 * zoom, label, cx, cy);
        bmp.copyMode = platform::CopyMode::Copy;
        bmp.brushStyle = platform::BrushStyle::Solid;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                // Both planes hold one bit per pixel, four bytes per row, leftmost pixel in the
                // high bit. Pixel x 10, y 2 is byte 9, bit 0x20.
                const int byte = y * 4 + x / 8, bit = 0x80 >> (x % 8);
                // A clear mask bit means transparent, so the sheet's grey is left showing.
                if (!(c.mask[static_cast<size_t>(byte)] & bit)) continue;
                bmp.brushColour = (c.data[static_cast<size_t>(byte)] & bit) ? platform::Black : platform::White;
                if (x == c.hotX && y == c.hotY) bmp.brushColour = platform::rgb(255, 0, 0);
                bmp.fillRect(cx + x * zoom, cy + y * zoom, cx + (x + 1) * zoom, cy + (y + 1) * zoom);
            }
        }
        bmp.brushStyle = platform::BrushStyle::Clear;
    }
    void newLine() {
        // Only a row that holds a cell moves y_ down, so calling this twice, or before a title
        // that follows another, adds no extra space.
        if (x_ > Gap) y_ += rowHeight_;
        x_ = Gap;
        rowHeight_ = 0;
    }
    platform::Bitmap bmp;

private:
    int x_ = Gap, y_ = Gap, rowHeight_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: vekorath-contact-sheet OUT.bmp\n");
        return 2;
    }
    // The shared pointer stays in scope for all of main(), which keeps the reference below valid.
    const std::shared_ptr<const Art> art = gameArt();
    const Art& s = *art;

    Sheet sheet;
    const char* shipNames[4] = {"Zerkovan-51", "Cloyster-13", "Moltres-72", "Gengar-01"};
    const char* layerNames[4] = {"hull", "thrust", "hit", "fire"};
    for (int row = 0; row < 4; ++row) {
        for (int layer = 0; layer < 4; ++layer) {
            // These blocks are left out: row 1 has no fire, and rows 2 and 3 have no separate hit
            // layer.
            if ((row == 1 && layer == 3) || (row >= 2 && layer == 2)) continue;
            sheet.title(std::string(shipNames[row]) + " " + layerNames[layer]);
            // Directions count from 1, so slot 0 of each block of 17 is never drawn. Layer 2,
            // direction 3 is sprite 37.
            for (int d = 1; d <= 16; ++d) sheet.sprite(s.cruiserSprites[row][17 * layer + d], std::to_string(d));
        }
        sheet.title(std::string(shipNames[row]) + " as drawn (hull, thrust, fire) on black and on fog");
        for (int d = 1; d <= 16; ++d) sheet.stacked(s, row, d, platform::Black, std::to_string(d));
        for (int d = 1; d <= 16; ++d) sheet.stacked(s, row, d, platform::rgb(25, 25, 25), std::to_string(d));
    }
    sheet.title("Stations, alerts and explosions");
    sheet.sprite(s.colonizerSprite, "colonizer");
    sheet.sprite(s.planetSprite, "planet");
    sheet.sprite(s.boxSprite, "box");
    const char* alertNames[3] = {"no fuel", "attacked", "loss"};
    for (int k = 0; k < 3; ++k) sheet.sprite(s.alertSprites[k], alertNames[k]);
    for (int k : {23, 22, 21}) sheet.sprite(s.hudSprites[k], "boom " + std::to_string(k));
    sheet.title("HUD sprites");
    for (int k = 1; k <= 28; ++k) {
        // 21 to 23 are already on the sheet as the booms above; 19, 20 and 24 are left out too.
        if (k == 19 || k == 20 || (k >= 21 && k <= 24)) continue;
        sheet.sprite(s.hudSprites[k], std::to_string(k));
    }
    sheet.title("HUD pictures copied from the atlas");
    // The arguments are two corners, not a corner and a size: this one is 146 wide and 186 high.
    sheet.copy(s.atlas, 350, 879, 496, 1065, "frame");
    sheet.copy(s.atlas, 464, 855, 496, 880, "exit backing");
    sheet.copy(s.atlas, 351, 1066, 452, 1117, "deposit chart");
    sheet.copy(s.atlas, 121, 158, 131, 194, "build gauge");
    sheet.copy(s.atlas, 135, 162, 139, 191, "filling");
    sheet.copy(s.atlas, 215, 845, 231, 861, "planet");
    sheet.copy(s.atlas, 0, 274, 16, 290, "repeat");
    sheet.title("Button icons (command code)");
    for (int c = 0; c <= 25; ++c) {
        if (c >= 20 && c <= 23) continue;
        // The icons sit side by side in one atlas strip, 16 pixels apiece, with the command code
        // as index: code 5 spans x 80 to 96. Index 0 holds the hover picture instead of a command.
        sheet.copy(s.atlas, 16 * c, 862, 16 * c + 16, 878, c == 0 ? "hover" : std::to_string(c));
    }
    sheet.title("Cursors (slot), three times their size, the hot spot in red");
    for (int slot = 1; slot <= 6; ++slot) sheet.cursor(builtinCursor(slot), 3, std::to_string(slot));
    sheet.newLine();
    if (!writeBmp24(sheet.bmp, argv[1])) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
