// Placeholder pictures until the art lands: blank bitmaps of the right sizes.
#include "resources/art.h"

void drawAtlas(platform::Bitmap& atlas) { atlas.setSize(980, 1500); }
void drawExplosionSheet(platform::Bitmap& sheet) { sheet.setSize(198, 264); }
CursorImage cursorImage(int slot) {
    CursorImage c;
    const int hot[7][2] = {{0, 0}, {0, 9}, {9, 0}, {9, 9}, {9, 9}, {8, 8}, {0, 0}};
    c.hotX = hot[slot][0];
    c.hotY = hot[slot][1];
    return c;
}
