// Heading and direction table: single-precision arc tangent of ey / ex, and
// the sprite direction from the bounds at odd multiples of pi/16.
#include "sim/heading.h"

#include <cmath>

#include "state/helpers.h"

namespace {

constexpr double PiOver16 = 0.19634954084936207;
constexpr double ThreePiOver16 = 0.5890486225480862;
constexpr double FivePiOver16 = 0.9817477042468103;
constexpr double SevenPiOver16 = 1.3744467859455345;
constexpr float HalfPi = 1.57079632679489662f;

}  // namespace

int directionFromHeading(float heading, bool leftwards) {
    const double a = heading;
    int rightDir;  // the direction for ex > 0
    if (a > SevenPiOver16) rightDir = 9;
    else if (a > FivePiOver16) rightDir = 8;
    else if (a > ThreePiOver16) rightDir = 7;
    else if (a > PiOver16) rightDir = 6;
    else if (a > -PiOver16) rightDir = 5;
    else if (a > -ThreePiOver16) rightDir = 4;
    else if (a > -FivePiOver16) rightDir = 3;
    else if (a > -SevenPiOver16) rightDir = 2;
    else rightDir = 1;
    // Leftwards the same slope points the opposite way: eight steps round.
    if (!leftwards) return rightDir;
    return rightDir + 8 > 16 ? rightDir - 8 : rightDir + 8;
}

void computeHeading(GameObject& o) {
    const int32_t ex = wrapSub(o.destX, o.x);
    const int32_t ey = wrapSub(o.destY, o.y);
    if (ex == 0) {
        o.heading = HalfPi;
        o.direction = ey < 0 ? 1 : 9;
        o.headingReversed = ey < 0 ? 1 : 0;
        return;
    }
    if (ey == 0) {
        o.heading = 0.0f;
        o.direction = ex < 0 ? 13 : 5;
        o.headingReversed = ex < 0 ? 1 : 0;
        return;
    }
    const float q = static_cast<float>(ey) / static_cast<float>(ex);
    o.heading = static_cast<float>(std::atan(static_cast<double>(q)));
    o.direction = directionFromHeading(o.heading, ex < 0);
    o.headingReversed = ex < 0 ? 1 : 0;
}
