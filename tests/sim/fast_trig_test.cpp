// The fast arc tangent of the heading and the fast step along it against the
// library's atan, cos and sin, bit for bit: random and chosen inputs always,
// every float when VEK_TRIG_EXHAUSTIVE=1.
#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <thread>
#include <vector>

#include "sim/heading_atan.h"
#include "sim/heading_step.h"

namespace {

// Computes each arc tangent and each step twice, with the fast code and with library formulas
// written out here, and demands equal bits or equal coordinates. A Move holds the inputs of one
// step and cruiserFor turns it into an object for stepAlongHeading. The ordinary tests use seeded
// random and chosen inputs; the exhaustive ones divide ranges of float bit patterns among threads.
// HalfPi as a float lies slightly above pi/2, which makes its cosine negative.
constexpr float HalfPi = 1.57079632679489662f;

// Evaluated in double and rounded once; std::atan on the float itself would pick the float
// overload, whose last bit may differ.
float libraryAtan(float q) { return static_cast<float>(std::atan(static_cast<double>(q))); }

// The step as the cruiser pass wrote it with the library alone.
int32_t libraryCoordinate(int32_t v, double step) {
    // Cut toward zero, not rounded: 1000 - 4.4e-7 gives 999 and -1000 + 4.4e-7 gives -999.
    const double r = std::trunc(static_cast<double>(v) + step);
    // Converting a double outside the int32_t range is undefined, so both ends are caught first.
    // The negated comparison also sends NaN here.
    if (!(r > -2147483648.0)) return INT32_MIN;
    if (!(r < 2147483647.0)) return INT32_MAX;
    return static_cast<int32_t>(r);
}

// The tables below fill this by position, so the order of the fields matters.
struct Move {
    float heading;
    int32_t speed, x, y;
    uint8_t reversed;
};

GameObject cruiserFor(const Move& m) {
    GameObject o{};
    o.heading = m.heading;
    o.speed = m.speed;
    o.x = m.x;
    o.y = m.y;
    o.headingReversed = m.reversed;
    return o;
}

// Compares stepAlongHeading with the library's step; true when they agree.
bool stepAgrees(const Move& m, double cosine, double sine) {
    // Cosine and sine come from the caller, so that one pair can serve several moves with the same
    // heading.
    GameObject o = cruiserFor(m);
    stepAlongHeading(o);
    const double sx = cosine * m.speed, sy = sine * m.speed;
    return o.x == libraryCoordinate(m.x, m.reversed ? -sx : sx) &&
           o.y == libraryCoordinate(m.y, m.reversed ? -sy : sy);
}

bool stepAgrees(const Move& m) {
    return stepAgrees(m, std::cos(static_cast<double>(m.heading)), std::sin(static_cast<double>(m.heading)));
}

// Comparing bits tells -0.0 from 0.0, which == would not; two NaNs count as equal whatever their
// payload.
bool sameFloat(float a, float b) {
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b) || (std::isnan(a) && std::isnan(b));
}

::testing::AssertionResult atanAgrees(float q) {
    const float fast = headingAtan(q), library = libraryAtan(q);
    if (sameFloat(fast, library)) return ::testing::AssertionSuccess();
    char text[160];
    // %a prints the exact value in hexadecimal, so a difference in the last bit shows.
    std::snprintf(text, sizeof text, "q = %a: fast %a, library %a", static_cast<double>(q), static_cast<double>(fast),
                  static_cast<double>(library));
    return ::testing::AssertionFailure() << text;
}

::testing::AssertionResult stepAgreesAt(const Move& m) {
    if (stepAgrees(m)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "heading " << std::hexfloat << m.heading << std::defaultfloat << " speed "
                                         << m.speed << " at " << m.x << "," << m.y << " reversed " << int(m.reversed);
}

float floatFromBits(uint32_t b) { return std::bit_cast<float>(b); }

}  // namespace

TEST(FastAtan, MatchesTheLibraryOnRandomFloatsAndSlopes) {
    std::mt19937_64 rng(20240611);
    int failures = 0;
    const auto check = [&](float q) {
        const ::testing::AssertionResult agrees = atanAgrees(q);
        // All mismatches are counted but only five are reported, which keeps a broken
        // approximation from flooding the log.
        if (!agrees && ++failures <= 5) ADD_FAILURE() << agrees.message();
    };
    // Random bit patterns spread over all exponents, so tiny and huge values, infinities and NaNs
    // turn up as well.
    for (int i = 0; i < 1000000; ++i) check(floatFromBits(static_cast<uint32_t>(rng())));
    // Slopes ey / ex of moves across the galaxy and over the whole 32-bit range.
    std::uniform_int_distribution<int32_t> near(-70000, 70000), full(INT32_MIN, INT32_MAX);
    for (int i = 0; i < 2000000; ++i) {
        const bool wide = i % 2 == 1;
        const int32_t ex = wide ? full(rng) : near(rng), ey = wide ? full(rng) : near(rng);
        if (ex != 0 && ey != 0) check(static_cast<float>(ey) / static_cast<float>(ex));
    }
    EXPECT_EQ(failures, 0);
}

TEST(FastAtan, MatchesTheLibraryNearRoundingMidpointsAndAtTheEdges) {
    // Slopes whose arc tangent lies next to a point halfway between two
    // floats: there the fast path must leave the answer to the library.
    std::mt19937_64 rng(7);
    // Just inside pi/2: the tangent of 1.5707 is about 10381 and grows without bound closer to it.
    std::uniform_real_distribution<double> angle(-1.5707, 1.5707);
    int declined = 0;
    for (int i = 0; i < 200000; ++i) {
        const float f = static_cast<float>(angle(rng));
        // The midpoint of two neighbouring floats is exact in double, needing one more bit than a
        // float has. f stays below 2, so nextafter goes up.
        const double mid = (static_cast<double>(f) + static_cast<double>(std::nextafter(f, 2.0f))) / 2;
        float q = static_cast<float>(std::tan(mid));
        // Rounding the tangent to float moves it off the midpoint a little, so three neighbours on
        // each side are tried too.
        for (int k = 0; k < 3; ++k) q = std::nextafter(q, -INFINITY);
        for (int k = 0; k < 7; ++k, q = std::nextafter(q, INFINITY)) {
            float unused;
            declined += !headingAtanFast(q, unused);
            ASSERT_TRUE(atanAgrees(q));
        }
    }
    EXPECT_GT(declined, 0);  // the fallback was met, not only the fast path
    // Zeros, subnormals, the bounds of the three ranges of the approximation,
    // every power of two with its neighbours, the largest floats, infinities.
    std::vector<float> edges = {0.0f, -0.0f, std::numeric_limits<float>::denorm_min(),
                                std::numeric_limits<float>::min(), std::numeric_limits<float>::max(),
                                INFINITY, -INFINITY, NAN, 1.0f, 1.0f / 3, 16777216.0f, 4.6566e-10f, 2147483648.0f};
    // From the smallest subnormal, 2^-149, to the largest power of two a float holds.
    for (int e = -149; e <= 127; ++e) edges.push_back(std::ldexp(1.0f, e));
    for (const float edge : edges) {
        // Visits four floats below the edge to four above, each with both signs. nextafter keeps
        // NaN and stops at an infinity, so there some values repeat.
        float q = edge;
        for (int k = 0; k < 4; ++k) q = std::nextafter(q, -INFINITY);
        for (int k = 0; k < 9; ++k, q = std::nextafter(q, INFINITY)) {
            EXPECT_TRUE(atanAgrees(q));
            EXPECT_TRUE(atanAgrees(-q));
        }
    }
    EXPECT_TRUE(std::signbit(headingAtan(-0.0f)));
}

TEST(FastStep, MatchesTheLibraryOnHeadingsSpeedsAndPositions) {
    std::mt19937_64 rng(99);
    std::uniform_real_distribution<float> anyHeading(-4.0f, 4.0f);
    std::uniform_int_distribution<int32_t> slope(-70000, 70000), place(0, 70000), small(1, 100),
        large(101, 100000), full(INT32_MIN, INT32_MAX);
    // The ends of the range and points 1, 99 and 100000 inside them: from 99 inside, a step of 100
    // just crosses the limit.
    const int32_t extremes[] = {INT32_MIN, INT32_MIN + 1, INT32_MIN + 99, -2147383648, 2147383647,
                                INT32_MAX - 99, INT32_MAX - 1, INT32_MAX};
    const float specials[] = {0.0f, -0.0f, HalfPi, -HalfPi, 4.0f, -4.0f, std::nextafter(4.0f, 5.0f),
                              3.14159274f, -3.14159274f, 1e6f, -3e38f};
    int failures = 0;
    for (int i = 0; i < 1500000; ++i) {
        Move m{};
        switch (i % 4) {  // the heading: an arc tangent of a slope, a special one, any in [-4, 4]
            case 0:
            case 1: {
                // Setting the lowest bit makes both numbers odd and so never zero: 0 becomes 1, -4
                // becomes -3.
                const int32_t ex = slope(rng) | 1, ey = slope(rng) | 1;
                m.heading = libraryAtan(static_cast<float>(ey) / static_cast<float>(ex));
                break;
            }
            case 2: m.heading = specials[rng() % std::size(specials)]; break;
            default: m.heading = anyHeading(rng); break;
        }
        // Half of the draws give 1 to 100; the other four cases take an eighth each.
        switch (rng() % 8) {  // the speed
            case 0: m.speed = 0; break;
            case 1: m.speed = large(rng); break;
            // The unsigned branch makes the whole choice 64-bit unsigned; the cast brings a
            // negative value from full back unchanged.
            case 2: m.speed = static_cast<int32_t>(rng() % 2 ? 100001 + rng() % 1000000 : full(rng)); break;
            case 3: m.speed = -small(rng); break;
            default: m.speed = small(rng); break;
        }
        const auto position = [&] { return rng() % 5 == 0 ? extremes[rng() % std::size(extremes)] : place(rng); };
        m.x = position();
        m.y = position();
        m.reversed = rng() % 2;
        const ::testing::AssertionResult agrees = stepAgreesAt(m);
        if (!agrees && ++failures <= 5) ADD_FAILURE() << agrees.message();
    }
    EXPECT_EQ(failures, 0);
}

TEST(FastStep, KeepsTheLibrarysStraightMovesAndStandingStill) {
    // cos(float(pi/2)) is -4.37e-8: a move straight down steps x by a hair
    // to the left, and the truncation takes it one whole unit.
    struct Case {
        float heading;
        int32_t speed, x, y;
        uint8_t reversed;
        int32_t newX, newY;
    };
    // From y = 500, the step of 10 * (1 - 1e-15) lands so near 510 that the double sum rounds to
    // it; from 0 it stays just below 10 and is cut to 9. At speed 100000 the gap is about 1e-10,
    // too wide to vanish, so y becomes 169999.
    const Case cases[] = {
        {HalfPi, 10, 1000, 500, 0, 999, 510},           // ey > 0: x - 4.4e-7
        {HalfPi, 10, 1000, 500, 1, 1000, 490},          // ey < 0: x + 4.4e-7
        {HalfPi, 10, -1000, 500, 1, -999, 490},         // ... toward zero on the left
        {HalfPi, 10, 0, 0, 0, 0, 9},                    // sin is 1 - 1e-15, seen near 0
        {HalfPi, 100000, 70000, 70000, 0, 69999, 169999},
        {-HalfPi, 3, 5, 5, 0, 4, 2},
        {0.0f, 12, 100, 100, 0, 112, 100},              // straight across
        {0.0f, 12, 100, 100, 1, 88, 100},
        {-0.0f, 12, -100, -100, 0, -88, -100},
        {0.0f, 100000, INT32_MAX - 5, 0, 0, INT32_MAX, 0},  // kept inside the range
        {0.0f, 100000, INT32_MIN + 5, 0, 1, INT32_MIN, 0},
    };
    for (const Case& c : cases) {
        const Move m{c.heading, c.speed, c.x, c.y, c.reversed};
        GameObject o = cruiserFor(m);
        stepAlongHeading(o);
        EXPECT_EQ(o.x, c.newX) << c.heading << " " << c.speed << " " << c.x;
        EXPECT_EQ(o.y, c.newY) << c.heading << " " << c.speed << " " << c.y;
        // The formula is checked besides the written numbers, which would expose an error common
        // to both computations.
        EXPECT_TRUE(stepAgreesAt(m));
    }
    // At speed 0 the step is +-0.0 (cos or sin may be negative) and v +- 0.0
    // truncates to v everywhere, the ends of the range included.
    for (const float h : {0.0f, -0.0f, HalfPi, -HalfPi, 2.0f, -2.0f, 3.0f, -1.0f, 1e30f, -1e30f})
        for (const int32_t v : {0, 1, -1, 70000, INT32_MIN, INT32_MAX})
            for (uint8_t rev : {0, 1}) {
                const Move m{h, 0, v, v, rev};
                EXPECT_TRUE(stepAgreesAt(m));
                GameObject o = cruiserFor(m);
                stepAlongHeading(o);
                EXPECT_EQ(o.x, v);
                EXPECT_EQ(o.y, v);
            }
}

namespace {

bool exhaustiveWanted() {
    const char* e = std::getenv("VEK_TRIG_EXHAUSTIVE");
    return e != nullptr && std::strcmp(e, "1") == 0;
}

unsigned workerCount() {
    // hardware_concurrency may return 0 when it cannot tell, which gives one worker; 8 gives 4.
    const unsigned n = std::thread::hardware_concurrency();
    return n > 2 ? n / 2 : 1;
}

// Runs body(first, last) over [begin, end) split into chunks among the workers.
template <typename Body>
void shareOut(uint64_t begin, uint64_t end, Body body) {
    // Workers claim chunks by advancing this counter, so no range is handed out twice. body runs
    // in several threads at once and must share only what is thread-safe.
    std::atomic<uint64_t> next{begin};
    constexpr uint64_t Chunk = 1 << 20;
    std::vector<std::thread> workers;
    for (unsigned w = 0; w < workerCount(); ++w)
        workers.emplace_back([&] {
            // A worker stops once its claim starts at or beyond end; the min shortens a last chunk
            // that is not full.
            for (uint64_t first; (first = next.fetch_add(Chunk)) < end;) body(first, std::min(first + Chunk, end));
        });
    // The threads use next and body by reference, so they must finish before this call returns.
    for (std::thread& t : workers) t.join();
}

}  // namespace

TEST(FastTrigExhaustive, EveryFloatSlope) {
    if (!exhaustiveWanted()) GTEST_SKIP() << "set VEK_TRIG_EXHAUSTIVE=1";
    const auto t0 = std::chrono::steady_clock::now();
    std::atomic<uint64_t> mismatches{0}, declined{0};
    std::atomic<uint32_t> firstMismatch{0};
    shareOut(0, uint64_t{1} << 32, [&](uint64_t first, uint64_t last) {
        // Counted locally and added once per chunk, so the threads do not contend for the atomics
        // at each value.
        uint64_t bad = 0, fallback = 0;
        // b needs 64 bits: the final chunk ends at 2^32, which a 32-bit counter could never reach.
        for (uint64_t b = first; b < last; ++b) {
            const float q = floatFromBits(static_cast<uint32_t>(b));
            if (!std::isfinite(q)) continue;
            float fast;
            // Where the fast path declines, headingAtan supplies the answer, so the fallback is
            // compared too.
            if (!headingAtanFast(q, fast)) {
                ++fallback;
                fast = headingAtan(q);
            }
            // Each chunk stores its own first mismatch, and chunks may overwrite each other: the
            // reported bits are an example, not necessarily the lowest.
            if (!sameFloat(fast, libraryAtan(q)) && bad++ == 0) firstMismatch = static_cast<uint32_t>(b);
        }
        mismatches += bad;
        declined += fallback;
    });
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("atan: every finite float, %llu mismatches, %llu left to the library, %.1f s on %u threads\n",
                static_cast<unsigned long long>(mismatches.load()), static_cast<unsigned long long>(declined.load()),
                seconds, workerCount());
    EXPECT_EQ(mismatches.load(), 0u) << "first at bits " << std::hex << firstMismatch.load();
}

TEST(FastTrigExhaustive, EveryHeadingOfTheArcTangentRange) {
    if (!exhaustiveWanted()) GTEST_SKIP() << "set VEK_TRIG_EXHAUSTIVE=1";
    // A few speeds and positions, each coordinate its own case.
    const Move moves[] = {
        {0, 1, 0, 70000, 0},          {0, 1, -70000, 1, 1},
        {0, 37, 12345, 69999, 1},     {0, 100, INT32_MAX - 3, INT32_MIN + 3, 0},
        {0, 100, INT32_MIN + 3, INT32_MAX - 3, 1}, {0, 100000, 35000, -35000, 0},
        {0, 99999, 2147383647, -2147383648, 1},    {0, 5, 1, -1, 0},
    };
    // The margin of 0.01 takes in the float just above pi/2 that an arc tangent can round to.
    const float top = static_cast<float>(1.5707963267948966 + 0.01);
    // Bit patterns of non-negative floats rise with their values, so counting up to the pattern of
    // top meets each float between; the extra one includes top.
    const uint64_t count = std::bit_cast<uint32_t>(top) + uint64_t{1};  // 0 .. top, each sign
    const auto t0 = std::chrono::steady_clock::now();
    std::atomic<uint64_t> mismatches{0};
    std::atomic<uint32_t> firstMismatch{0};
    shareOut(0, 2 * count, [&](uint64_t first, uint64_t last) {
        uint64_t bad = 0;
        for (uint64_t i = first; i < last; ++i) {
            // The second half repeats the patterns with the sign bit set: i = count gives -0.0.
            const uint32_t bits = static_cast<uint32_t>(i < count ? i : (i - count) | 0x80000000u);
            const float h = floatFromBits(bits);
            const double c = std::cos(static_cast<double>(h)), s = std::sin(static_cast<double>(h));
            for (Move m : moves) {
                // m is a copy, so the table shared by the threads is never written.
                m.heading = h;
                if (!stepAgrees(m, c, s) && bad++ == 0) firstMismatch = bits;
            }
        }
        mismatches += bad;
    });
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("step: %llu headings x %zu moves, %llu mismatches, %.1f s on %u threads\n",
                static_cast<unsigned long long>(2 * count), std::size(moves),
                static_cast<unsigned long long>(mismatches.load()), seconds, workerCount());
    // Counts pairs of heading and move, so one heading can add up to eight.
    EXPECT_EQ(mismatches.load(), 0u) << "first at bits " << std::hex << firstMismatch.load();
}
