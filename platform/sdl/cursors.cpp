// CursorSet: monochrome cursors from the program's pictures.
#include "platform/sdl/cursors.h"

// Makes one SDL cursor per picture up front; show() then switches between them and calls SDL only
// when the slot changes.
CursorSet::CursorSet(const std::array<CursorImage, 6>& pictures) {
    for (int slot = 1; slot <= 6; ++slot) {
        const CursorImage& img = pictures[slot - 1];
        cursors_[slot] = SDL_CreateCursor(img.data.data(), img.mask.data(), 32, 32, img.hotX, img.hotY);
    }
}

CursorSet::~CursorSet() {
    for (int slot = 1; slot <= 6; ++slot)
        if (cursors_[slot] != nullptr) SDL_FreeCursor(cursors_[slot]);
}

void CursorSet::show(int slot) {
    // Any slot out of range counts as 0, which keeps the index below inside the array.
    if (slot < 0 || slot > 6) slot = 0;
    if (slot == shown_) return;
    shown_ = slot;
    SDL_Cursor* c = slot == 0 ? nullptr : cursors_[slot];
    if (c == nullptr) c = SDL_GetDefaultCursor();
    if (c != nullptr) SDL_SetCursor(c);
}
