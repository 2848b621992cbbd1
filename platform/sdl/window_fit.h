// Whether a framed window fits the desktop, and where it goes: pure
// arithmetic over the desktop's usable area (the display less its panels,
// as the window system reports it), so the tests check it without a window.
#pragma once

#include <algorithm>
#include <string>

struct DesktopArea {
    int x = 0, y = 0, w = 0, h = 0;
};

// "" when a client area of w x h fits the area; otherwise what is wrong,
// naming the largest window that fits.
inline std::string windowFitFault(int w, int h, const DesktopArea& usable) {
    if (w <= usable.w && h <= usable.h) return {};
    return "\"" + std::to_string(w) + "x" + std::to_string(h) +
           "\" is larger than the desktop; the largest window that fits is " +
           std::to_string(usable.w) + "x" + std::to_string(usable.h);
}

// The top-left corner of a w x h window centred on the area, never above or
// left of it, so that the title bar and the top-left of the game stay in reach.
inline void placeWindow(int w, int h, const DesktopArea& usable, int& x, int& y) {
    x = usable.x + std::max(0, (usable.w - w) / 2);
    y = usable.y + std::max(0, (usable.h - h) / 2);
}
