// Mixed effects: effects side by side in up to seven voices, the oldest giving
// way to an eighth; one order's many starts heard once; the beam 6 dB under
// them, playing on while held and fading once not; the whole under the
// limiter's ceiling.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/sdl/effect_mix.h"
#include "platform/sdl/sound_limiter.h"

namespace {

std::vector<float> level(float v, int frames) { return std::vector<float>(2 * static_cast<size_t>(frames), v); }

// The left channel of `frames` frames mixed in blocks of `block`.
std::vector<float> render(EffectMix& m, int frames, int block = 64) {
    std::vector<float> out(2 * static_cast<size_t>(frames), 0.0f);
    for (int at = 0; at < frames; at += block) m.addTo(out.data() + 2 * at, std::min(block, frames - at), 1.0f);
    std::vector<float> left;
    for (size_t k = 0; k < out.size(); k += 2) left.push_back(out[k]);
    return left;
}

}  // namespace

TEST(EffectMix, EffectsSoundSideBySideTheBeamSixDecibelsUnder) {
    const std::vector<float> beam = level(0.4f, 300), a = level(0.2f, 20000), b = level(0.1f, 20000);
    EffectMix m;
    m.holdBeam(&beam, 4000);
    for (int k = 0; k < 10; ++k) m.start(&a);  // one order to ten cruisers
    std::vector<float> out = render(m, 1000);
    EXPECT_FLOAT_EQ(out[999], 0.2f + 0.4f * EffectMix::BeamGain) << "the beam under one effect, heard once";
    m.start(&b);
    out = render(m, 1000);
    EXPECT_FLOAT_EQ(out[999], 0.1f + 0.2f + 0.2f) << "a second effect over the first";

    // Seven effects fill the voices; an eighth takes the oldest (a) away.
    std::vector<std::vector<float>> more;
    for (int k = 0; k < 6; ++k) more.push_back(level(0.01f * static_cast<float>(k + 1), 20000));
    for (int k = 0; k < 5; ++k) m.start(&more[static_cast<size_t>(k)]);
    out = render(m, 500);
    EXPECT_NEAR(out[499], 0.1f + 0.2f + 0.2f + 0.15f, 1e-5);
    m.start(&more[5]);
    out = render(m, 500);
    EXPECT_NEAR(out[499], 0.1f + 0.2f + 0.15f + 0.06f, 1e-5);
}

TEST(EffectMix, TheBeamPlaysOnWhileHeldAndFadesOnceNot) {
    const std::vector<float> beam = level(0.4f, 100);  // far shorter than the hold
    EffectMix m;
    m.holdBeam(&beam, 1000);
    std::vector<float> out = render(m, 1000, 64);
    for (int k = 0; k < 1000; ++k) ASSERT_FLOAT_EQ(out[static_cast<size_t>(k)], 0.2f) << "frame " << k;
    out = render(m, 400);
    EXPECT_FLOAT_EQ(out[399], 0.0f);
    EXPECT_FALSE(m.active());
    for (int k = 1; k < 400; ++k) EXPECT_LE(std::fabs(out[k] - out[k - 1]), 0.01f) << "no click at the end";
}

// Seven loud effects at once over the beam: the limiter keeps the sum, four
// times full scale at its crests, under its ceiling.
TEST(EffectMix, ManyLoudEffectsStayUnderTheCeiling) {
    std::vector<std::vector<float>> effects;
    for (int n = 0; n < 8; ++n) {
        std::vector<float> tone;
        for (int k = 0; k < 44100; ++k) {
            const float v = 0.5f * static_cast<float>(std::sin(k * (0.01 + 0.002 * n)));
            tone.insert(tone.end(), {v, v});
        }
        effects.push_back(std::move(tone));
    }
    EffectMix m;
    SoundLimiter limiter;
    m.holdBeam(&effects[0], 44100);
    for (size_t k = 1; k < effects.size(); ++k) m.start(&effects[k]);
    std::vector<float> out(2 * 44100, 0.0f);
    for (int at = 0; at < 44100; at += 1024) {
        const int n = std::min(1024, 44100 - at);
        m.addTo(out.data() + 2 * at, n, 1.0f);
        limiter.process(out.data() + 2 * at, n);
    }
    float peak = 0;
    for (float v : out) peak = std::max(peak, std::fabs(v));
    EXPECT_GT(peak, 0.9f);
    EXPECT_LE(peak, SoundLimiter::DefaultCeiling * 1.0001f);
}
