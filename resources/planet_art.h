// The planet as a lit sphere, shared by the world-view planet, the rotating
// planet of the planet panel and the small planet icon.
#pragma once

#include "resources/raster.h"

namespace art {

// Colour of the planet's sphere of radius r centred on c, turned by
// `longitude` radians, at picture point q; alpha 0 outside the sphere and its
// thin atmosphere.
Rgba planetColour(Vec2 q, Vec2 c, double r, double longitude);

}  // namespace art
