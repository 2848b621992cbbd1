// A record of every text the heads-up display writes, with its place and font,
// so that tests can read the HUD without reading glyphs. Off unless set.
#pragma once

#include <string>
#include <vector>

#include "platform/canvas.h"

struct HudTextEntry {
    int x = 0, y = 0;
    platform::FontSpec font;
    std::string text;
};

// When not null, every HUD text is also appended here.
extern std::vector<HudTextEntry>* hudTextLog;
