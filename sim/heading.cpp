// Heading and direction table: single-precision arc tangent of ey / ex, and
// the sprite direction from the bounds at odd multiples of pi/16.
#include "sim/heading.h"

#include "sim/heading_atan.h"
#include "state/helpers.h"

namespace {

constexpr double PiOver16 = 0.19634954084936207;
constexpr double ThreePiOver16 = 0.5890486225480862;
constexpr double FivePiOver16 = 0.9817477042468103;
constexpr double SevenPiOver16 = 1.3744467859455345;
constexpr float HalfPi = 1.57079632679489662f;

}  // namespace

int directionFromHeading(float heading, bool leftwards) {
    // The bounds ascend, so the direction is one more than the number of
    // bounds the arc tangent lies above (none for NaN); counted, not
    // branched on, as headings come in no order.
    const double a = heading;
    const int rightDir = 1 + (a > -SevenPiOver16) + (a > -FivePiOver16) + (a > -ThreePiOver16) + (a > -PiOver16) +
                         (a > PiOver16) + (a > ThreePiOver16) + (a > FivePiOver16) + (a > SevenPiOver16);
    // Leftwards the same slope points the opposite way: eight steps round.
    const int left = rightDir > 8 ? rightDir - 8 : rightDir + 8;
    return leftwards ? left : rightDir;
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
    o.heading = headingAtan(q);
    o.direction = directionFromHeading(o.heading, ex < 0);
    o.headingReversed = ex < 0 ? 1 : 0;
}
