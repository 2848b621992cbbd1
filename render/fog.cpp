// The selection centre and the fog of war drawn over the world view.
#include "render/fog.h"

#include <cstdint>

void computeSelectionCentre(GameState& s) {
    // With nothing selected the box is (65535, 65535, 0, 0): the centre is 32767.
    s.selCentreX = static_cast<int32_t>((static_cast<uint32_t>(s.selMinX) + static_cast<uint32_t>(s.selMaxX)) / 2u);
    s.selCentreY = static_cast<int32_t>((static_cast<uint32_t>(s.selMinY) + static_cast<uint32_t>(s.selMaxY)) / 2u);
}

bool coverFogAhead = true;

namespace {

constexpr platform::Colour FogColour = platform::rgb(25, 25, 25);

// Calls fill(x1, y1, x2, y2) for every rectangle of fog over the view: one
// per run of unexplored cells along a row of cells, the same pixels as one
// per cell with a few long rows instead of many short ones.
template <typename Fill>
void forEachFogRun(const GameState& s, Fill fill) {
    const int32_t c0 = s.cameraX / 64, r0 = s.cameraY / 64;
    const int32_t ox = s.cameraX % 64, oy = s.cameraY % 64;
    // Cells outside the table (a camera near an edge) count as unexplored.
    auto unexplored = [&](int32_t a, int32_t bb) {
        const int64_t c = static_cast<int64_t>(c0) + a, r = static_cast<int64_t>(r0) + bb;
        return c < 0 || r < 0 || c > 1023 || r > 1023 || s.fog[c][r] != 0;
    };
    const int32_t columns = s.screenWidth / 64, rows = s.screenHeight / 64;
    for (int32_t bb = 0; bb <= rows; ++bb) {
        for (int32_t a = 0; a <= columns; ++a) {
            if (!unexplored(a, bb)) continue;
            int32_t end = a;
            while (end + 1 <= columns && unexplored(end + 1, bb)) ++end;
            fill(a * 64 - ox, bb * 64 - oy, end * 64 - ox + 64, bb * 64 - oy + 64);
            a = end;
        }
    }
}

}  // namespace

void coverFoggedRows(GameState& s) {
    platform::Bitmap& b = s.backBuffer;
    if (!b.deferred() || !coverFogAhead) return;
    forEachFogRun(s, [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        if (x1 <= 0 && x2 >= b.width()) b.coverRows(y1, y2, FogColour);
    });
}

void drawFog(GameState& s) {
    platform::Bitmap& b = s.backBuffer;
    b.brushColour = FogColour;
    b.brushStyle = platform::BrushStyle::Solid;
    b.copyMode = platform::CopyMode::Copy;
    forEachFogRun(s, [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2) { b.fillRect(x1, y1, x2, y2); });
}
