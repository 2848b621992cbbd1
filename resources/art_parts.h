// The pieces of the sprite atlas, each drawn by its own file, and the
// explosion sheet; drawAtlas (resources/art.cpp) puts them together.
#pragma once

#include "platform/canvas.h"

namespace art {

void drawWarships(platform::Bitmap& atlas);       // the four warships, 16 directions each
void drawStations(platform::Bitmap& atlas);       // colonizer, planet, box, alerts, gun flash
void drawPanelPictures(platform::Bitmap& atlas);  // planet panel frames and buildings
void drawHudPieces(platform::Bitmap& atlas);      // frame, backing, charts, gauges
void drawButtonIcons(platform::Bitmap& atlas);    // the 16 x 16 icons, highlight and marks
void drawExplosions(platform::Bitmap& sheet);     // the three explosion frames

}  // namespace art
