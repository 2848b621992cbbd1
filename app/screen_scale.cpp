// fitGameScreen: integer scales only, so that pixels stay square and sharp.
#include "app/screen_scale.h"

// Divides the client area by a whole scale, picking that scale itself when given 0, and fills out
// even when it returns a refusal.
std::string fitGameScreen(int areaWidth, int areaHeight, int scale, GameScreen& out) {
    if (scale == 0) {
        scale = 1;
        // Tried from the largest down: 2560x1600 fails at 4 and 3 (853 wide) and stops at 2 with
        // 1280x800.
        for (int n = 4; n > 1; --n)
            if (areaWidth / n >= 1024 && areaHeight / n >= 768) {
                scale = n;
                break;
            }
    }
    out.scale = scale;
    out.width = areaWidth / scale;
    out.height = areaHeight / scale;
    if (out.width >= 320 && out.height >= 240) return {};
    return "a screen of " + std::to_string(areaWidth) + "x" + std::to_string(areaHeight) + " at scale " +
           std::to_string(scale) + " leaves the game " + std::to_string(out.width) + "x" +
           std::to_string(out.height) + " pixels, less than the 320x240 it needs";
}
