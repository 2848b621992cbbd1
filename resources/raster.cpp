// The supersampling rasterizer behind the game's pictures.
#include "resources/raster.h"

#include <algorithm>
#include <cstdint>

namespace art {

// The factor t is not clamped, so a value outside 0..1 extrapolates past a or b. Alpha is blended
// like the channels, so mixing two opaque colours stays opaque.
Rgba mix(Rgba a, Rgba b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
Rgba scaled(Rgba c, double k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

double clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
// The distance from e0 to e1 is clamped to 0..1 and eased so that the slope is zero at both ends.
// With edges 0.3 and 0.5, x = 0.35 gives t = 0.25 and a result of about 0.156. The edges must
// differ, as their difference is the divisor.
double smoothstep(double e0, double e1, double x) {
    const double t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

namespace {
// Hashes a grid point to a repeatable value from 0 to 1, both ends included. The arithmetic is
// unsigned so that overflow wraps, which also makes negative coordinates valid.
double lattice(int x, int y, int seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(seed) * 2147483647u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / double(0xFFFFFF);
}
}  // namespace

double noise2(double x, double y, int seed, int period) {
    // Floor, unlike a plain cast, rounds negative coordinates down, so the fraction stays in 0..1:
    // x = -0.25 lies in cell -1 at 0.75.
    const double fx = std::floor(x), fy = std::floor(y);
    int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    int x1 = x0 + 1;
    if (period > 0) {
        x0 = ((x0 % period) + period) % period;
        // The right-hand column wraps as well, so the last cell blends into the first without a
        // seam: with period 16, x = 15.5 lies between columns 15 and 0. Adding the period before
        // the second remainder handles negative columns, since % keeps the sign. Rows in y do not
        // wrap.
        x1 = ((x1 % period) + period) % period;
    }
    const double tx = x - fx, ty = y - fy;
    const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    const double a = lattice(x0, y0, seed), b = lattice(x1, y0, seed);
    const double c = lattice(x0, y0 + 1, seed), d = lattice(x1, y0 + 1, seed);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

// Each octave doubles the frequency and halves the weight, and dividing by the total weight brings
// the sum back to 0..1. At least one octave is needed, or that total is zero.
double fractalNoise(double x, double y, int seed, int octaves, int period) {
    double sum = 0, amp = 1, total = 0, f = 1;
    for (int o = 0; o < octaves; ++o) {
        // The period grows with the frequency, so every octave repeats over the same distance in
        // x. The shifted seed keeps the octaves from reusing one lattice.
        sum += noise2(x * f, y * f, seed + 17 * o, period > 0 ? static_cast<int>(period * f) : 0) * amp;
        total += amp;
        amp *= 0.5;
        f *= 2;
    }
    return sum / total;
}

Vec2 Transform::apply(Vec2 p) const {
    const double c = std::cos(angle), s = std::sin(angle);
    // Clockwise on a y-down picture: (0, -1) (up) turns towards (1, 0) (right).
    return {offset.x + scale * (c * p.x - s * p.y), offset.y + scale * (s * p.x + c * p.y)};
}

// Undoes apply in reverse order: offset, scale, then the opposite rotation. The scale must not be
// zero.
Vec2 Transform::inverse(Vec2 q) const {
    const double c = std::cos(angle), s = std::sin(angle);
    const double x = (q.x - offset.x) / scale, y = (q.y - offset.y) / scale;
    return {c * x + s * y, -s * x + c * y};
}

// Only the rotation is undone, so the length is kept. This lets a light stay fixed in the picture
// while the shape turns.
Vec2 Transform::localDirection(Vec2 d) const {
    const double c = std::cos(angle), s = std::sin(angle);
    return {c * d.x + s * d.y, -s * d.x + c * d.y};
}

Polygon ellipsePolygon(Vec2 centre, double rx, double ry, int segments) {
    Polygon p;
    p.reserve(static_cast<size_t>(segments));
    for (int k = 0; k < segments; ++k) {
        const double a = 2 * M_PI * k / segments;
        p.push_back({centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)});
    }
    return p;
}

// The outer circle runs one way and the inner one back, so their windings cancel in the hole and
// the non-zero rule leaves it empty. Both circles repeat their first point, so the two bridge
// edges coincide and cancel too.
Polygon annulusPolygon(Vec2 c, double outer, double inner, int segments) {
    Polygon p;
    for (int k = 0; k <= segments; ++k) {
        const double a = 2 * M_PI * k / segments;
        p.push_back({c.x + outer * std::cos(a), c.y + outer * std::sin(a)});
    }
    for (int k = segments; k >= 0; --k) {
        const double a = 2 * M_PI * k / segments;
        p.push_back({c.x + inner * std::cos(a), c.y + inner * std::sin(a)});
    }
    return p;
}

Polygon rectPolygon(double x1, double y1, double x2, double y2) { return {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}; }

Polygon mirrored(const Polygon& right) {
    Polygon p = right;
    for (auto it = right.rbegin(); it != right.rend(); ++it) {
        // Points on the axis are their own mirror image and are not added twice.
        if (it->x != 0) p.push_back({-it->x, it->y});
    }
    return p;
}

Polygon thickLine(Vec2 a, Vec2 b, double width) {
    const Vec2 d = b - a;
    const double len = std::hypot(d.x, d.y);
    // A zero length has no direction to divide by; fill ignores the empty polygon.
    if (len == 0) return {};
    const Vec2 n = {-d.y / len * width / 2, d.x / len * width / 2};
    return {a + n, b + n, b - n, a - n};
}

Surface::Surface(int w, int h)
    : w_(w), h_(h), sw_(w * Samples), sh_(h * Samples), rows_(static_cast<size_t>(std::max(0, sh_))) {}

std::vector<Surface::Sample>& Surface::row(int sy) {
    std::vector<Sample>& r = rows_[static_cast<size_t>(sy)];
    if (r.empty() && sw_ > 0) {
        // The row is built aside because sampleAt takes a non-empty row as finished. Resizing it
        // in place would make sampleAt return blank samples instead of the pending fills.
        std::vector<Sample> made(static_cast<size_t>(sw_));
        for (int sx = 0; sx < sw_; ++sx) made[static_cast<size_t>(sx)] = sampleAt(sx, sy);
        r = std::move(made);
    }
    return r;
}

Surface::Sample Surface::sampleAt(int sx, int sy) const {
    const std::vector<Sample>& r = rows_[static_cast<size_t>(sy)];
    if (!r.empty()) return r[static_cast<size_t>(sx)];
    Sample s;
    const Vec2 q = {(sx + 0.5) / Samples, (sy + 0.5) / Samples};
    // Replays the fills in call order without storing the result, so reading a picture does not
    // allocate its rows.
    for (const PendingFill& f : fills_) blendSample(s, f.paint(f.t.inverse(q)), f.blend);
    return s;
}

// Takes a straight colour and multiplies it by its alpha, since samples are premultiplied. Half
// coverage over half coverage gives 0.5 + 0.5 * 0.5 = 0.75. Add caps only the alpha; colour may
// pass 1 until toColour clamps it.
void Surface::blendSample(Sample& s, const Rgba& c, Blend blend) const {
    const double a = clamp01(c.a);
    if (blend == Blend::Over) {
        s.r = c.r * a + s.r * (1 - a);
        s.g = c.g * a + s.g * (1 - a);
        s.b = c.b * a + s.b * (1 - a);
        s.a = a + s.a * (1 - a);
    } else {
        s.r += c.r * a;
        s.g += c.g * a;
        s.b += c.b * a;
        s.a = std::min(1.0, s.a + a);
    }
}

void Surface::fill(const Polygon& local, const Paint& paint, const Transform& t, Blend blend) {
    if (local.size() < 3) return;
    std::vector<Vec2> pts;
    pts.reserve(local.size());
    double minY = 1e9, maxY = -1e9;
    for (const Vec2& p : local) {
        const Vec2 q = t.apply(p);
        pts.push_back({q.x * Samples, q.y * Samples});
        minY = std::min(minY, pts.back().y);
        maxY = std::max(maxY, pts.back().y);
    }
    const int y0 = std::max(0, static_cast<int>(std::floor(minY))), y1 = std::min(sh_ - 1, static_cast<int>(std::ceil(maxY)));
    struct Crossing {
        double x;
        int dir;
    };
    std::vector<Crossing> xs;
    const size_t n = pts.size();
    for (int sy = y0; sy <= y1; ++sy) {
        const double yc = sy + 0.5;
        xs.clear();
        for (size_t k = 0; k < n; ++k) {
            const Vec2 a = pts[k], b = pts[(k + 1) % n];
            // The half-open test counts a vertex shared by two edges once when the outline passes
            // through it, and skips horizontal edges, which would divide by zero below.
            if ((a.y <= yc && b.y > yc) || (b.y <= yc && a.y > yc)) {
                const double x = a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y);
                xs.push_back({x, b.y > a.y ? 1 : -1});
            }
        }
        if (xs.empty()) continue;
        std::sort(xs.begin(), xs.end(), [](const Crossing& p, const Crossing& q) { return p.x < q.x; });
        int winding = 0;
        for (size_t k = 0; k + 1 < xs.size(); ++k) {
            winding += xs[k].dir;
            if (winding == 0) continue;
            // A span takes the samples whose centres lie from its left crossing up to, but not
            // including, its right one. Crossings at 2.3 and 5.6 give samples 2 to 5. Neighbouring
            // spans thus never blend the same sample twice.
            const int sx0 = std::max(0, static_cast<int>(std::ceil(xs[k].x - 0.5)));
            const int sx1 = std::min(sw_ - 1, static_cast<int>(std::ceil(xs[k + 1].x - 0.5)) - 1);
            if (sx0 > sx1) continue;
            std::vector<Sample>& r = row(sy);
            for (int sx = sx0; sx <= sx1; ++sx) {
                const Vec2 q = {(sx + 0.5) / Samples, yc / Samples};
                blendSample(r[static_cast<size_t>(sx)], paint(t.inverse(q)), blend);
            }
        }
    }
}

void Surface::fillAll(const Paint& paint, const Transform& t, Blend blend) {
    // Rows already made take the fill now; the others will when read.
    for (int sy = 0; sy < sh_; ++sy) {
        std::vector<Sample>& r = rows_[static_cast<size_t>(sy)];
        if (r.empty()) continue;
        for (int sx = 0; sx < sw_; ++sx) {
            const Vec2 q = {(sx + 0.5) / Samples, (sy + 0.5) / Samples};
            blendSample(r[static_cast<size_t>(sx)], paint(t.inverse(q)), blend);
        }
    }
    // Recorded even when some rows exist, for the rows still unmade. The paint may run at any
    // later read, so whatever it captures by reference must outlive this surface.
    fills_.push_back({paint, t, blend});
}

void Surface::clipTo(const Surface& clip) {
    const size_t total = static_cast<size_t>(sw_) * sh_, clipTotal = static_cast<size_t>(clip.sw_) * clip.sh_;
    for (size_t k = 0; k < total && k < clipTotal; ++k) {
        const int sx = static_cast<int>(k % sw_), sy = static_cast<int>(k / sw_);
        const double a = clip.sampleAt(static_cast<int>(k % clip.sw_), static_cast<int>(k / clip.sw_)).a;
        // Calling row fixes the pending fills into samples before they are scaled, so fills made
        // after the clip are not clipped. All four channels shrink together because they are
        // premultiplied.
        Sample& s = row(sy)[static_cast<size_t>(sx)];
        s.r *= a;
        s.g *= a;
        s.b *= a;
        s.a *= a;
    }
}

// Averaging premultiplied samples keeps empty ones from tinting the edge: white on 8 of 16 samples
// gives 0.5 in every channel.
Rgba Surface::pixel(int x, int y) const {
    Rgba sum;
    for (int j = 0; j < Samples; ++j) {
        for (int i = 0; i < Samples; ++i) {
            const Sample s = sampleAt(x * Samples + i, y * Samples + j);
            sum.r += s.r;
            sum.g += s.g;
            sum.b += s.b;
            sum.a += s.a;
        }
    }
    const double k = 1.0 / (Samples * Samples);
    return {sum.r * k, sum.g * k, sum.b * k, sum.a * k};
}

platform::Colour toColour(const Rgba& c) {
    auto ch = [](double v) { return static_cast<int>(std::lround(clamp01(v) * 255)); };
    return platform::rgb(ch(c.r), ch(c.g), ch(c.b));
}

void Surface::writeImageAndMask(platform::Bitmap& dst, int ix, int iy, int mx, int my, double threshold) const {
    for (int y = 0; y < h_; ++y) {
        for (int x = 0; x < w_; ++x) {
            const Rgba p = pixel(x, y);
            const bool opaque = p.a >= threshold;
            dst.setPixel(mx + x, my + y, opaque ? platform::Black : platform::White);
            // Edge pixels keep their colour over black, lifted a little so
            // that the outline stays visible on dark ground.
            Rgba c = p;
            // Dividing by the coverage restores the full colour from 0.625 upwards; below that the
            // lift stops at 1.6, so coverage 0.4 reaches 0.64 of it.
            if (opaque && p.a < 1) c = scaled(p, std::min(1.6, 1.0 / p.a));
            dst.setPixel(ix + x, iy + y, opaque ? toColour(c) : platform::Black);
        }
    }
}

void Surface::writeImageUnderMask(platform::Bitmap& dst, int ix, int iy, int mx, int my) const {
    for (int y = 0; y < h_; ++y) {
        for (int x = 0; x < w_; ++x) {
            Rgba p = pixel(x, y);
            // The mask is read back from dst, so it must be written before this call.
            const bool opaque = dst.pixel(mx + x, my + y) == platform::Black;
            // Coverage of 0.05 or less is left unlifted, and so stays nearly black even where the
            // mask is opaque.
            if (opaque && p.a > 0.05 && p.a < 1) p = scaled(p, std::min(1.6, 1.0 / p.a));
            dst.setPixel(ix + x, iy + y, opaque ? toColour(p) : platform::Black);
        }
    }
}

// Coverage is ignored here, so partly covered pixels come out darker and empty ones black.
void Surface::writeOpaque(platform::Bitmap& dst, int x0, int y0) const {
    for (int y = 0; y < h_; ++y) {
        for (int x = 0; x < w_; ++x) dst.setPixel(x0 + x, y0 + y, toColour(pixel(x, y)));
    }
}

}  // namespace art
