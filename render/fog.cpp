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
    for (int32_t a = 0; a <= s.screenWidth / 64; ++a) {
        for (int32_t bb = 0; bb <= s.screenHeight / 64; ++bb) {
            // Cells outside the table (a camera near an edge) count as unexplored.
            const int64_t c = static_cast<int64_t>(c0) + a, r = static_cast<int64_t>(r0) + bb;
            const bool unexplored = c < 0 || r < 0 || c > 1023 || r > 1023 || s.fog[c][r] != 0;
            if (unexplored) b.fillRect(a * 64 - ox, bb * 64 - oy, a * 64 - ox + 64, bb * 64 - oy + 64);
        }
    }
}
