// CursorSet: the six game cursors as SDL cursors (slots 1..6), from the
// pictures the program hands over, and the system's default (slot 0). A cursor SDL could not make (the dummy video
// driver has none) falls back to the default.
#pragma once

#include <SDL.h>

#include <array>

#include "platform/cursor_image.h"

class CursorSet {
public:
    // Needs the video subsystem. pictures[k]: slot k + 1.
    explicit CursorSet(const std::array<CursorImage, 6>& pictures);
    ~CursorSet();
    CursorSet(const CursorSet&) = delete;
    CursorSet& operator=(const CursorSet&) = delete;

    // Shows the cursor of the slot when it differs from the one shown.
    void show(int slot);
    // Something else changed the cursor: the next show() sets it again.
    void forget() { shown_ = -1; }

private:
    std::array<SDL_Cursor*, 7> cursors_{};
    int shown_ = -1;
};
