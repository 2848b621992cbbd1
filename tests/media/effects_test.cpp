// The effect files as built: their levels are matched, each sounds unlike the
// others (their spectra), and the shot's beam, restarted at every tick of a
// fight, hums on without a click at the restarts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sdl/effect_voice.h"
#include "tests/support/test_game.h"

namespace {

constexpr int Rate = 44100;

// One of our own WAV files (16-bit mono PCM, the header of 44 bytes) as floats.
std::vector<float> readEffect(int n) {
    std::ifstream in(buildDir() + "Vek" + std::to_string(n) + ".wav", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<float> out;
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(36, 4, "data") != 0) return out;
    for (size_t k = 44; k + 1 < bytes.size(); k += 2) {
        const int16_t v = static_cast<int16_t>(static_cast<uint8_t>(bytes[k]) | static_cast<uint8_t>(bytes[k + 1]) << 8);
        out.push_back(v / 32768.0f);
    }
    return out;
}

double db(double v) { return 20 * std::log10(std::max(v, 1e-9)); }

struct Levels {
    double peak = 0, rms = 0, loudness = 0;  // dBFS; loudness: the loudest 100 ms
};

Levels levels(const std::vector<float>& b) {
    double peak = 0, sum = 0, window = 0, best = 0;
    const size_t w = Rate / 10;
    for (size_t k = 0; k < b.size(); ++k) {
        peak = std::max(peak, double(std::fabs(b[k])));
        sum += double(b[k]) * b[k];
        window += double(b[k]) * b[k];
        if (k >= w) window -= double(b[k - w]) * b[k - w];
        best = std::max(best, window);
    }
    return {db(peak), db(std::sqrt(sum / double(b.size()))), db(std::sqrt(best / double(std::min(w, b.size()))))};
}

// The power spectrum averaged over Hann-windowed frames of 4096 samples.
std::vector<double> spectrum(const std::vector<float>& b) {
    const size_t n = 4096;
    std::vector<double> power(n / 2, 0.0);
    std::vector<float> padded = b;
    padded.resize(std::max(padded.size(), n), 0.0f);
    for (size_t at = 0; at + n <= padded.size(); at += n / 2) {
        std::vector<std::complex<double>> x(n);
        for (size_t k = 0; k < n; ++k) x[k] = padded[at + k] * (0.5 - 0.5 * std::cos(2 * M_PI * double(k) / n));
        for (size_t i = 1, j = 0; i < n; ++i) {  // bit reversal, then the butterflies
            size_t bit = n >> 1;
            for (; j & bit; bit >>= 1) j ^= bit;
            j ^= bit;
            if (i < j) std::swap(x[i], x[j]);
        }
        for (size_t len = 2; len <= n; len <<= 1) {
            const std::complex<double> w = std::polar(1.0, -2 * M_PI / double(len));
            for (size_t i = 0; i < n; i += len) {
                std::complex<double> r = 1;
                for (size_t k = 0; k < len / 2; ++k, r *= w) {
                    const std::complex<double> u = x[i + k], v = x[i + k + len / 2] * r;
                    x[i + k] = u + v;
                    x[i + k + len / 2] = u - v;
                }
            }
        }
        for (size_t k = 0; k < n / 2; ++k) power[k] += std::norm(x[k]);
    }
    return power;
}

// The spectral centroid in Hz and the share of the energy (dB) in six bands.
struct Colour {
    double centroid = 0;
    std::vector<double> bands;
};

Colour colour(const std::vector<float>& b) {
    const std::vector<double> p = spectrum(b);
    const double hz = double(Rate) / 4096;
    const double edges[] = {0, 150, 400, 1000, 2500, 6000, 22050};
    Colour c;
    double total = 0, weighted = 0;
    for (size_t k = 0; k < p.size(); ++k) {
        total += p[k];
        weighted += p[k] * double(k) * hz;
    }
    c.centroid = weighted / total;
    for (int band = 0; band < 6; ++band) {
        double e = 0;
        for (size_t k = 0; k < p.size(); ++k)
            if (double(k) * hz >= edges[band] && double(k) * hz < edges[band + 1]) e += p[k];
        c.bands.push_back(10 * std::log10(std::max(e / total, 1e-4)));  // -40 dB: as good as none
    }
    return c;
}

}  // namespace

TEST(Effects, LevelsAreMatchedAndBelowFullScale) {
    for (int n = 1; n <= 11; ++n) {
        const std::vector<float> b = readEffect(n);
        ASSERT_FALSE(b.empty()) << "Vek" << n << ".wav";
        const Levels l = levels(b);
        const Colour c = colour(b);
        std::printf("Vek%d.wav: %.2f s, peak %.1f dBFS, rms %.1f dBFS, loudness %.1f dBFS, centroid %.0f Hz, bands",
                    n, double(b.size()) / Rate, l.peak, l.rms, l.loudness, c.centroid);
        for (double e : c.bands) std::printf(" %.0f", e);
        std::printf("\n");
        EXPECT_LT(l.peak, -3.0) << "Vek" << n;
        if (n == 2)
            EXPECT_LT(l.loudness, -21.0) << "the beam sounds through whole fights: well below the others";
        else
            EXPECT_NEAR(l.loudness, -15.0, 2.5) << "Vek" << n;
    }
}

TEST(Effects, EachSoundsUnlikeTheOthers) {
    std::vector<Colour> c;
    for (int n = 1; n <= 11; ++n) c.push_back(colour(readEffect(n)));
    double closest = 1e9;
    int closestA = 0, closestB = 0;
    for (int a = 0; a < 11; ++a)
        for (int b = a + 1; b < 11; ++b) {
            double d = 0;
            for (int k = 0; k < 6; ++k) d += (c[a].bands[k] - c[b].bands[k]) * (c[a].bands[k] - c[b].bands[k]);
            if (std::sqrt(d) < closest) {
                closest = std::sqrt(d);
                closestA = a + 1;
                closestB = b + 1;
            }
            const double centroids = std::fabs(std::log2(c[a].centroid / c[b].centroid));
            EXPECT_TRUE(std::sqrt(d) >= 6.0 || centroids >= 0.25)
                << "Vek" << a + 1 << " and Vek" << b + 1 << ": band distance " << std::sqrt(d)
                << " dB, centroids " << c[a].centroid << " and " << c[b].centroid << " Hz";
        }
    std::printf("the closest spectra: Vek%d and Vek%d, %.1f dB apart over the six bands (centroids %.0f and %.0f Hz)\n",
                closestA, closestB, closest, c[closestA - 1].centroid, c[closestB - 1].centroid);
}

// 2 s of the beam restarted at every tick, through the game's effect voice:
// at exact 50 ms steps, and at the audio device's blocks of 1024 frames (a
// restart is heard at the start of the first block after the tick). No step
// from one sample to the next at a restart is larger than the beam's own
// largest step, and the hum keeps its level across them.
TEST(Effects, BeamRestartedEveryTickHumsWithoutClicks) {
    const std::vector<float> mono = readEffect(2);
    ASSERT_GT(mono.size(), size_t(Rate / 10));
    std::vector<float> beam;
    for (float v : mono) beam.insert(beam.end(), {v, v});
    double ownStep = 0, ownRms = 0;
    for (size_t k = 1; k < size_t(0.08 * Rate); ++k) {
        ownStep = std::max(ownStep, double(std::fabs(mono[k] - mono[k - 1])));
        ownRms += double(mono[k]) * mono[k];
    }
    ownRms = std::sqrt(ownRms / (0.08 * Rate));
    for (int block : {1, 1024}) {
        EffectVoice voice;
        std::vector<float> out(2 * 2 * Rate, 0.0f);
        std::vector<size_t> seams;
        size_t at = 0, nextTick = 0;
        while (at < out.size() / 2) {
            if (at >= nextTick) {
                voice.start(&beam);
                if (at > 0) seams.push_back(at);
                nextTick += Rate / 20;
            }
            const int frames = static_cast<int>(std::min<size_t>(size_t(block), out.size() / 2 - at));
            voice.addTo(out.data() + 2 * at, frames, 1.0f);
            at += size_t(frames);
        }
        double worst = 0, quietest = 1e9;
        for (size_t s : seams) {
            for (size_t k = s - 8; k < s + EffectVoice::FadeFrames + 8; ++k)
                worst = std::max(worst, double(std::fabs(out[2 * k] - out[2 * k - 2])));
            double e = 0;  // the level over the 5 ms after the restart
            for (size_t k = s; k < s + 220; ++k) e += double(out[2 * k]) * out[2 * k];
            quietest = std::min(quietest, std::sqrt(e / 220));
        }
        std::printf("restarts every %s: %zu seams, largest step there %.4f (the beam's own %.4f), "
                    "level after a restart at least %.1f dB of the beam's\n",
                    block == 1 ? "50 ms exactly" : "tick at blocks of 1024 frames", seams.size(), worst, ownStep,
                    db(quietest / ownRms));
        ASSERT_GE(seams.size(), size_t(39));
        EXPECT_LE(worst, 1.05 * ownStep) << "a click at a restart (blocks of " << block << ")";
        EXPECT_GT(db(quietest / ownRms), -6.0) << "the hum drops out at a restart (blocks of " << block << ")";
    }
}

// The voice alone: an effect started in silence starts as it is; a stop or a
// new start mid-sound fades the old one out instead of cutting it (the cut of
// a wave at its crest is a click).
TEST(Effects, VoiceFadesOutWhatItStops) {
    const std::vector<float> loud(2 * 1000, 0.5f), other(2 * 1000, -0.25f);
    EffectVoice v;
    v.start(&loud);
    std::vector<float> out(2 * 300, 0.0f);
    v.addTo(out.data(), 300, 1.0f);
    EXPECT_EQ(out[0], 0.5f) << "started in silence, untouched";
    // A stop; a new start; ten starts at once, as one order to ten cruisers makes.
    for (int starts : {0, 1, 10}) {
        EffectVoice w;
        w.start(&loud);
        std::fill(out.begin(), out.end(), 0.0f);
        w.addTo(out.data(), 100, 1.0f);
        if (starts == 0) w.start(nullptr);
        for (int k = 0; k < starts; ++k) w.start(&other);
        w.addTo(out.data() + 200, 200, 1.0f);
        const float end = starts ? -0.25f : 0.0f;
        float step = 0;
        for (size_t k = 2; k < 400; k += 2) step = std::max(step, std::fabs(out[k] - out[k - 2]));
        EXPECT_LT(step, 0.8f / EffectVoice::FadeFrames * 1.5f) << starts << " starts";
        EXPECT_FLOAT_EQ(out[2 * 299], end) << "after the fade only the new sound is left";
    }
    v.start(nullptr);
    v.addTo(out.data(), 300, 1.0f);
    EXPECT_FALSE(v.active()) << "a stopped effect is gone once faded out";
}
