// Clan marks: one outlined bar under each clan object in view.
#include "render/clan_marks.h"

#include <array>

#include "render/cruisers.h"
#include "state/helpers.h"

namespace {

using platform::rgb;

constexpr std::array<platform::Colour, 8> Palette{
    rgb(230, 159, 0),   // orange
    rgb(86, 180, 233),  // sky blue
    rgb(0, 158, 115),   // bluish green
    rgb(240, 228, 66),  // yellow
    rgb(0, 114, 178),   // blue
    rgb(213, 94, 0),    // vermillion
    rgb(204, 121, 167), // reddish purple
    rgb(255, 255, 255), // white, for the palette's black
};

// A bar of half-width hw and height h, its top edge `below` under the centre,
// with a black outline that keeps it apart from the stars and the sprite.
void bar(platform::Bitmap& b, int sx, int sy, int hw, int below, int h, platform::Colour c) {
    b.brushColour = platform::Black;
    b.fillRect(sx - hw - 1, sy + below - 1, sx + hw + 1, sy + below + h + 1);
    b.brushColour = c;
    b.fillRect(sx - hw, sy + below, sx + hw, sy + below + h);
}

}  // namespace

platform::Colour clanMarkColour(int clan) {
    return clan >= 1 && clan <= 8 ? Palette[static_cast<size_t>(clan - 1)] : platform::Black;
}

void drawClanMarks(GameState& s) {
    platform::Bitmap& b = s.backBuffer;
    b.brushStyle = platform::BrushStyle::Solid;
    for (int i = 1; i <= s.highestObject; ++i) {
        const GameObject& o = s.obj(i);
        if (o.alive != 1 || o.owner < 1 || o.owner > 8) continue;
        if (o.kind != kind::Planet && !isCruiserKind(o.kind)) continue;
        if (!inDrawnArea(s, o.x, o.y)) continue;
        const int sx = wrapSub(o.x, s.cameraX), sy = wrapSub(o.y, s.cameraY);
        // Below the force-field bar that shows near the pointer.
        if (o.kind == kind::Planet) bar(b, sx, sy, 24, 108, 5, clanMarkColour(o.owner));
        else bar(b, sx, sy, 10, 26, 4, clanMarkColour(o.owner));
    }
}
