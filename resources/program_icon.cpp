// programIcon: the planet of the world view and the cruiser of the sprite
// atlas, composed on a transparent square.
#include "resources/program_icon.h"

#include <cmath>

#include "resources/planet_art.h"
#include "resources/raster.h"
#include "resources/ship_art.h"

std::vector<uint8_t> programIcon(int size) {
    using namespace art;
    Surface s(size, size);
    const double k = size / 128.0;
    s.fillAll([=](Vec2 q) { return planetColour(q, {50 * k, 78 * k}, 44 * k, 0.8); });
    // Heading up and to the right, over the planet's rim.
    const ShipDesign ship = shipDesign(ShipKind::Zerkovan);
    const double angle = directionAngle(3);
    const int box = static_cast<int>(76 * k);
    Transform t;
    t.angle = angle;
    t.scale = fitScale(ship, angle, box, box);
    t.offset = {84 * k, 44 * k};
    drawParts(s, ship.hull, t);
    std::vector<uint8_t> rgba(static_cast<size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const Rgba p = s.pixel(x, y);  // premultiplied
            uint8_t* o = &rgba[(static_cast<size_t>(y) * size + x) * 4];
            const double a = clamp01(p.a);
            const auto channel = [a](double c) {
                return static_cast<uint8_t>(std::lround(a > 0 ? clamp01(c / a) * 255 : 0));
            };
            o[0] = channel(p.r);
            o[1] = channel(p.g);
            o[2] = channel(p.b);
            o[3] = static_cast<uint8_t>(std::lround(a * 255));
        }
    return rgba;
}
