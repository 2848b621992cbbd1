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
    const int32_t c0 = s.cameraX / 64, r0 = s.cameraY / 64;
    const int32_t ox = s.cameraX % 64, oy = s.cameraY % 64;
    // Cells outside the table (a camera near an edge) count as unexplored.
    auto unexplored = [&](int32_t a, int32_t bb) {
        const int64_t c = static_cast<int64_t>(c0) + a, r = static_cast<int64_t>(r0) + bb;
        return c < 0 || r < 0 || c > 1023 || r > 1023 || s.fog[c][r] != 0;
    };
    // One fill per run of unexplored cells along a row: the same pixels as a
    // fill per cell, with a few long rows instead of many short ones.
    const int32_t columns = s.screenWidth / 64, rows = s.screenHeight / 64;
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
