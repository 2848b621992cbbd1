// The title starfield drawn on the idle hook before the first game.
#include "app/title.h"

#include <cmath>

#include "state/helpers.h"

// Animates stars flying outward from the screen centre into a bitmap. fill must run first, since
// it gives the stars their angles and speeds; frame then advances and draws them. The boxes drawn
// in one frame are kept so that the next can erase just those, unless the bitmap was resized in
// between.
void TitleStarfield::fill(GameState& s) {
    introBitmap.setSize(s.screenWidth, s.screenHeight);
    onlyStarsDrawn_ = false;
    for (int k = 0; k < 420; ++k) {
        IntroStar& st = introStars[k];
        st.distance = random(s, s.screenHeight);
        st.speed = random(s, 4) + 2;
        st.size = random(s, 4) + 1;
        // Evenly spaced angles: k = 105 is a quarter turn, sine 1 and cosine about 0, so that star
        // flies straight right.
        const double a = 2.0 * M_PI * k / 420.0;
        st.sinA = static_cast<float>(std::sin(a));
        st.cosA = static_cast<float>(std::cos(a));
    }
}

void TitleStarfield::frame(const GameState& s) {
    if (introBitmap.width() != s.screenWidth || introBitmap.height() != s.screenHeight) {
        introBitmap.setSize(s.screenWidth, s.screenHeight);
        onlyStarsDrawn_ = false;
    }
    introBitmap.brushColour = platform::Black;
    introBitmap.brushStyle = platform::BrushStyle::Solid;
    // The whole picture black.
    if (onlyStarsDrawn_) {
        // All old boxes are erased before any star is drawn; erasing inside the drawing loop would
        // cut into stars already placed.
        for (const Box& b : drawn_) introBitmap.fillRect(b.x1, b.y1, b.x2, b.y2);
    } else {
        introBitmap.fillRect(0, 0, s.screenWidth, s.screenHeight);
    }
    introBitmap.brushColour = platform::White;
    introBitmap.penColour = platform::Black;  // the canvas's default pen
    introBitmap.penStyle = platform::PenStyle::Solid;
    for (size_t k = 0; k < introStars.size(); ++k) {
        IntroStar& st = introStars[k];
        st.distance += st.speed;
        // The whole sum is truncated (exact in double), not the product alone.
        int x = static_cast<int>(s.screenCentreX + static_cast<double>(st.distance) * st.sinA);
        int y = static_cast<int>(s.screenCentreY + static_cast<double>(st.distance) * st.cosA);
        // A star past an edge restarts at the centre within the same frame, keeping its angle and
        // speed.
        if (x < 0 || x >= s.screenWidth || y < 0 || y >= s.screenHeight) {
            st.distance = 0;
            x = s.screenCentreX;
            y = s.screenCentreY;
        }
        introBitmap.ellipse(x, y, x + st.size, y + st.size);
        drawn_[k] = Box{x, y, x + st.size, y + st.size};
    }
    onlyStarsDrawn_ = true;
}
