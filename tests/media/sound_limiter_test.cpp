// The mix's limiter: quiet sound passes untouched; a loud one leaves below the
// ceiling with its wave shape kept (a clamp would flatten every top), and the
// gain comes back once the loud moment is over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/sdl/sound_limiter.h"

namespace {

// Stereo sine frames at 44100 Hz.
std::vector<float> sine(double amplitude, double seconds, double hz = 440) {
    std::vector<float> b(2 * static_cast<size_t>(seconds * 44100));
    for (size_t k = 0; k < b.size() / 2; ++k)
        b[2 * k] = b[2 * k + 1] = static_cast<float>(amplitude * std::sin(2 * M_PI * hz * k / 44100.0));
    return b;
}

// The largest magnitude of the samples from..to (the whole buffer by default).
float peak(const std::vector<float>& b, size_t from = 0, size_t to = 0) {
    float m = 0;
    const float* p = b.data();
    const size_t end = to != 0 ? to : b.size();
    for (size_t k = from; k < end; ++k) m = std::max(m, std::fabs(p[k]));
    return m;
}

}  // namespace

TEST(SoundLimiter, QuietSoundPassesUntouched) {
    SoundLimiter l;
    const std::vector<float> in = sine(0.9, 0.5);
    std::vector<float> out = in;
    l.process(out.data(), static_cast<int>(out.size() / 2));
    EXPECT_EQ(out, in);
}

TEST(SoundLimiter, LoudSoundIsTurnedDownNotFlattened) {
    SoundLimiter l;
    std::vector<float> b = sine(2.5, 1.0);
    l.process(b.data(), static_cast<int>(b.size() / 2));
    EXPECT_LE(peak(b), SoundLimiter::DefaultCeiling + 1e-6f);
    EXPECT_GT(peak(b), 0.9f * SoundLimiter::DefaultCeiling) << "turned down further than needed";
    // After the first cycle the gain holds still: the output is the sine,
    // scaled, so only its crests come near the ceiling (an eighth of a sine's
    // samples; a clamp keeps about three quarters of them there).
    size_t nearCeiling = 0;
    for (size_t k = 2 * 441; k < b.size(); ++k) nearCeiling += std::fabs(b[k]) > 0.98f * SoundLimiter::DefaultCeiling;
    EXPECT_LT(nearCeiling, b.size() / 5);
}

TEST(SoundLimiter, GainComesBackAfterALoudMoment) {
    SoundLimiter l;
    std::vector<float> loud = sine(4.0, 0.3);
    l.process(loud.data(), static_cast<int>(loud.size() / 2));
    std::vector<float> quiet = sine(0.5, 1.0);
    l.process(quiet.data(), static_cast<int>(quiet.size() / 2));
    EXPECT_LT(peak(quiet, 0, 2 * 2205), 0.45f) << "the quiet sound just after is held down a moment";
    EXPECT_NEAR(peak(quiet, quiet.size() / 2), 0.5f, 0.005f) << "half a second later it is back at its level";
}
