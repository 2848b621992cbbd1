// The pause mark (a mended control, off by default): "PAUSED" over the
// frozen frame, centred, in the HUD's font with its shadow.
#pragma once

#include "platform/canvas.h"

void drawPauseMark(platform::Bitmap& frame);
