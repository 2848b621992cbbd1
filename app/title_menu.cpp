// TitleMenu: the buttons stacked in the middle of the screen, their captions
// in the HUD's font with its shadow; the one under the pointer lit yellow.
#include "app/title_menu.h"

#include "render/hud_parts.h"

namespace {

constexpr const char* Captions[4] = {"New game", "Load game", "Help", "Quit"};
constexpr int ButtonWidth = 160, ButtonHeight = 26, Gap = 10;

// The top-left corner of button k.
void corner(int width, int height, int k, int& x, int& y) {
    const int total = 4 * ButtonHeight + 3 * Gap;
    x = (width - ButtonWidth) / 2;
    y = (height - total) / 2 + k * (ButtonHeight + Gap);
}

}  // namespace

TitleChoice TitleMenu::at(int width, int height, int x, int y) {
    for (int k = 0; k < 4; ++k) {
        int bx = 0, by = 0;
        corner(width, height, k, bx, by);
        if (x >= bx && x < bx + ButtonWidth && y >= by && y < by + ButtonHeight) return static_cast<TitleChoice>(k);
    }
    return TitleChoice::None;
}

void TitleMenu::draw(platform::Bitmap& picture) const {
    constexpr platform::Colour Frame = platform::rgb(0, 125, 255);
    constexpr platform::Colour Lit = platform::rgb(255, 255, 0);
    picture.penStyle = platform::PenStyle::Solid;
    for (int k = 0; k < 4; ++k) {
        int x = 0, y = 0;
        corner(picture.width(), picture.height(), k, x, y);
        const bool lit = static_cast<int>(hovered) == k;
        // Black inside: the stars pass behind the buttons.
        picture.penColour = lit ? Lit : Frame;
        picture.brushStyle = platform::BrushStyle::Solid;
        picture.brushColour = platform::Black;
        picture.rectangle(x, y, x + ButtonWidth, y + ButtonHeight);
        picture.brushStyle = platform::BrushStyle::Clear;
        platform::FontSpec font = hud::WindowFont;
        if (lit) font.colour = Lit;
        picture.font = font;
        const int tx = x + (ButtonWidth - picture.textWidth(Captions[k])) / 2;
        const int ty = y + (ButtonHeight - picture.textHeight(Captions[k])) / 2;
        platform::FontSpec shadow = font;
        shadow.colour = platform::Black;
        picture.font = shadow;
        picture.textOut(tx + 1, ty + 1, Captions[k]);
        picture.font = font;
        picture.textOut(tx, ty, Captions[k]);
    }
}
