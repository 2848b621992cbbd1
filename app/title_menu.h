// The start menu on the title (a mended control, off by default): four text
// buttons over the flying stars in place of the start timer.
#pragma once

#include "platform/canvas.h"

enum class TitleChoice { None = -1, NewGame, LoadGame, Help, Quit };

struct TitleMenu {
    TitleChoice hovered = TitleChoice::None;  // under the pointer
    TitleChoice pressed = TitleChoice::None;  // the left press was on it

    // The button at (x, y) on a screen of width x height.
    static TitleChoice at(int width, int height, int x, int y);
    // The buttons over the title's picture (drawn after every star frame).
    void draw(platform::Bitmap& picture) const;
};
