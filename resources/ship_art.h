// Vector descriptions of the cruisers and their overlays, drawn at any of the
// 16 directions (direction d points (d - 1) * 22.5 degrees clockwise from up).
#pragma once

#include <vector>

#include "resources/raster.h"

namespace art {

// How a part is lit: a fixed light from the upper left of the screen, so a
// turning ship keeps its light where the player expects it.
enum class Shade { Flat, Cylinder, Dome, Glow, Flame };

struct Part {
    Polygon shape;           // local coordinates, nose towards -y
    Rgba colour;
    Shade shade = Shade::Dome;
    Vec2 centre;             // centre of the shading bulge (a flame: its nozzle)
    Vec2 half{1, 1};         // half extents of the shading bulge (a flame: width, length)
    double emissive = 0;     // light of its own, 0..1
};

struct ShipDesign {
    std::vector<Part> hull;    // the hull picture
    std::vector<Part> thrust;  // engine flames, behind the nozzles
    std::vector<Part> fire;    // muzzle flashes, or glows over the hull
};

enum class ShipKind { Zerkovan, Cloyster, Moltres, Gengar };
ShipDesign shipDesign(ShipKind kind);

// Paint of one part under the transform t.
Paint partPaint(const Part& p, const Transform& t);
// Draws the parts onto the surface (glows are added, the rest laid over).
void drawParts(Surface& s, const std::vector<Part>& parts, const Transform& t);

// Largest scale at which the hull and the engine flames of the design, turned
// by `angle`, fit a w x h picture centred on pixel (w / 2, h / 2). The firing
// flashes lie over the hull's front and may be clipped by the picture's edge:
// the ship keeps its size whether or not it fires.
double fitScale(const ShipDesign& d, double angle, int w, int h);
// Transform for a w x h picture with the ship's origin on pixel (w/2, h/2).
Transform shipTransform(double angle, double scale, int w, int h);
// Angle in radians of direction 1..16.
double directionAngle(int d);

}  // namespace art
