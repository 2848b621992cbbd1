// A small supersampling vector rasterizer for the game's pictures: shapes in
// a local frame (rotated, scaled and moved onto the picture), painted by a
// colour function, composited at 4 samples per pixel in each axis and then
// reduced to a picture with an exact image/mask pair.
#pragma once

#include <cmath>
#include <functional>
#include <vector>

#include "platform/canvas.h"

namespace art {

struct Vec2 {
    double x = 0, y = 0;
};
inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, double k) { return {a.x * k, a.y * k}; }

// Straight (not premultiplied) colour with coverage, channels 0..1.
struct Rgba {
    double r = 0, g = 0, b = 0, a = 0;
};
inline Rgba rgba(double r, double g, double b, double a = 1.0) { return {r, g, b, a}; }
// Colour from 0..255 channels.
inline Rgba rgb255(int r, int g, int b, double a = 1.0) { return {r / 255.0, g / 255.0, b / 255.0, a}; }
Rgba mix(Rgba a, Rgba b, double t);
Rgba scaled(Rgba c, double k);  // colour channels times k, alpha kept

double clamp01(double v);
double smoothstep(double e0, double e1, double x);
// Smooth value noise in 0..1, repeating every `period` units in x (0: never).
double noise2(double x, double y, int seed, int period = 0);
// Sum of octaves of noise2, 0..1.
double fractalNoise(double x, double y, int seed, int octaves, int period = 0);

// Maps local shape coordinates to picture coordinates: rotation clockwise by
// `angle` radians (y grows downwards), then scale, then the offset.
struct Transform {
    double angle = 0, scale = 1;
    Vec2 offset;
    Vec2 apply(Vec2 p) const;
    Vec2 inverse(Vec2 q) const;
    // A direction of the picture (e.g. the light) seen in the local frame.
    Vec2 localDirection(Vec2 pictureDir) const;
};

using Paint = std::function<Rgba(Vec2 local)>;
inline Paint solid(Rgba c) {
    return [c](Vec2) { return c; };
}

enum class Blend { Over, Add };

using Polygon = std::vector<Vec2>;
// Helpers that build polygons in local coordinates.
Polygon ellipsePolygon(Vec2 centre, double rx, double ry, int segments = 48);
// A ring between two radii (one outline with a keyhole bridge).
Polygon annulusPolygon(Vec2 centre, double outer, double inner, int segments = 64);
Polygon rectPolygon(double x1, double y1, double x2, double y2);
// A polygon given for the right half (x >= 0), mirrored to the left.
Polygon mirrored(const Polygon& rightHalf);
// A thick line from a to b with square ends.
Polygon thickLine(Vec2 a, Vec2 b, double width);

// Supersampled RGBA picture of w x h pixels.
class Surface {
public:
    static constexpr int Samples = 4;  // per pixel in each axis

    Surface(int w, int h);
    int width() const { return w_; }
    int height() const { return h_; }

    // Fills the polygon (non-zero rule), transformed by t, with the paint
    // evaluated at each sample's local coordinates.
    void fill(const Polygon& local, const Paint& paint, const Transform& t = {}, Blend blend = Blend::Over);
    // Fills every sample of the picture (used for backgrounds and glows).
    void fillAll(const Paint& paint, const Transform& t = {}, Blend blend = Blend::Over);
    // Multiplies the coverage by that of another surface of the same size
    // (keeps only what lies inside `clip`).
    void clipTo(const Surface& clip);

    // Average of the samples of pixel (x, y), premultiplied (colour over black).
    Rgba pixel(int x, int y) const;

    // Writes the picture to dst: the image (colour over black) at (ix, iy) and
    // the mask at (mx, my). A pixel is opaque when its coverage reaches
    // `threshold`; elsewhere the mask is white and the image black.
    void writeImageAndMask(platform::Bitmap& dst, int ix, int iy, int mx, int my,
                           double threshold = 0.4) const;
    // Writes only the image, under an existing mask at (mx, my) of dst: black
    // wherever that mask is white.
    void writeImageUnderMask(platform::Bitmap& dst, int ix, int iy, int mx, int my) const;
    // Writes the picture opaquely (colour over black), no mask.
    void writeOpaque(platform::Bitmap& dst, int x, int y) const;

private:
    struct Sample {
        double r = 0, g = 0, b = 0, a = 0;  // premultiplied
    };
    // Rows of samples are made only when a shape or a clip touches them; until
    // then a row is what the whole-picture fills so far make of it, evaluated
    // sample by sample when read. So a picture made only of such fills (the
    // big planet, the panel frames) never holds its samples.
    struct PendingFill {
        Paint paint;
        Transform t;
        Blend blend;
    };
    void blendSample(Sample& s, const Rgba& c, Blend blend) const;
    std::vector<Sample>& row(int sy);
    Sample sampleAt(int sx, int sy) const;
    int w_, h_, sw_, sh_;
    std::vector<PendingFill> fills_;        // every fillAll so far, in order
    std::vector<std::vector<Sample>> rows_;  // sample rows; empty while untouched
};

platform::Colour toColour(const Rgba& premultiplied);

}  // namespace art
