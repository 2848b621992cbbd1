// The title starfield: 420 stars flying out of the screen centre while the
// first game is being prepared.
#pragma once

#include <array>

#include "platform/canvas.h"
#include "state/game_state.h"

struct IntroStar {
    int32_t distance = 0;  // from the screen centre, pixels
    int32_t speed = 0;     // pixels per frame, 2..5
    int32_t size = 0;      // diameter, 1..4
    float sinA = 0, cosA = 0;
};

struct TitleStarfield {
    std::array<IntroStar, 420> introStars{};
    platform::Bitmap introBitmap;

    // FormCreate's part: the stars' random distances, speeds and sizes.
    void fill(GameState& s);
    // StarGenerator: one frame into introBitmap.
    void frame(const GameState& s);

private:
    // The boxes the last frame drew its stars in: the rest of introBitmap is
    // black, so clearing them clears the whole picture (the title draws 60
    // frames a second, and a clear of a large screen costs more than the stars).
    struct Box {
        int x1, y1, x2, y2;
    };
    std::array<Box, 420> drawn_{};
    bool onlyStarsDrawn_ = false;
};
