// Autosave: the tick count and the save.
#include "app/autosave.h"

#include <cmath>
#include <cstdio>

#include "persist/save_file.h"
#include "persist/save_folder.h"

// Rounds to the nearest whole tick: 5 minutes at speed 2 is 300000 / 25 = 12000 ticks.
int autosaveTicks(double minutes, double speed) {
    if (minutes <= 0) return 0;
    const double ticks = std::round(minutes * 60000.0 / (50.0 / speed));
    // A tiny interval must not become 0, which means never; the cap keeps the cast in range.
    return ticks < 1 ? 1 : ticks > 2e9 ? 2000000000 : static_cast<int>(ticks);
}

void Autosave::afterTick(const GameState& s) {
    if (every_ <= 0 || ++ticks_ < every_) return;
    // Reset before saving, so a failed save waits a full interval again.
    ticks_ = 0;
    const std::string path = savePath(s, "autosave.gma");
    if (const std::string why = saveGameFileError(s, path); !why.empty())
        std::fprintf(stderr, "vekorath: the autosave to %s failed: %s\n", path.c_str(), why.c_str());
}
