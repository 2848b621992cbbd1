// The selection centre and the fog of war drawn over the world view.
#include "render/fog.h"

#include <cstdint>

void computeSelectionCentre(GameState& s) {
    // With nothing selected the box is (65535, 65535, 0, 0): the centre is 32767.
    s.selCentreX = static_cast<int32_t>((static_cast<uint32_t>(s.selMinX) + static_cast<uint32_t>(s.selMaxX)) / 2u);
    s.selCentreY = static_cast<int32_t>((static_cast<uint32_t>(s.selMinY) + static_cast<uint32_t>(s.selMaxY)) / 2u);
}

void drawFog(GameState& s) {
    platform::Bitmap& b = s.backBuffer;
    b.brushColour = platform::rgb(25, 25, 25);
    b.brushStyle = platform::BrushStyle::Solid;
    b.copyMode = platform::CopyMode::Copy;
    // The cell of the view's top-left corner and the offset into it, rounded
    // down (the shift is arithmetic), so that the first square starts at or
    // left of the screen's edge even for a camera left of the galaxy.
    const int32_t c0 = s.cameraX >> 6, r0 = s.cameraY >> 6;
    const int32_t ox = s.cameraX & 63, oy = s.cameraY & 63;
    // Cells outside the table (a camera near an edge) count as unexplored.
    auto unexplored = [&](int32_t a, int32_t bb) {
        const int64_t c = static_cast<int64_t>(c0) + a, r = static_cast<int64_t>(r0) + bb;
        return c < 0 || r < 0 || c > 1023 || r > 1023 || s.fog[c][r] != 0;
    };
    // As many squares as reach into the view (W / 64 + 1 of them would leave
    // up to 63 pixels at the right or bottom uncovered once the view is
    // offset), one fill per run of unexplored cells along a row.
    const int32_t columns = (s.screenWidth - 1 + ox) / 64, rows = (s.screenHeight - 1 + oy) / 64;
    for (int32_t bb = 0; bb <= rows; ++bb) {
        for (int32_t a = 0; a <= columns; ++a) {
            if (!unexplored(a, bb)) continue;
            int32_t end = a;
            while (end + 1 <= columns && unexplored(end + 1, bb)) ++end;
            b.fillRect(a * 64 - ox, bb * 64 - oy, end * 64 - ox + 64, bb * 64 - oy + 64);
            a = end;
        }
    }
}
