// Oscillators and noise for the effect sounds.
#include "resources/audio/synth.h"

#include <algorithm>

// Mixes tones and filtered noise into a caller's sample buffer, then measures and levels the
// result. The add functions sum onto what is already there, so layers may overlap, and they drop
// samples past the buffer's end instead of growing it. Start and length are in seconds and must
// not be negative, as they are cast to size_t. finish goes last, because its gain comes from the
// peak and loudness of the whole mix.
void addTone(std::vector<float>& buf, double start, double length, double f0, double f1, float gain, int shape,
             double attack, double decay) {
    const size_t s0 = static_cast<size_t>(start * SampleRate);
    const size_t n = static_cast<size_t>(length * SampleRate);
    double phase = 0;
    for (size_t k = 0; k < n && s0 + k < buf.size(); ++k) {
        const double t = static_cast<double>(k) / SampleRate;
        const double f = f0 * std::pow(f1 / f0, t / length);
        // Summing the phase sample by sample keeps the wave continuous while f glides.
        phase += f / SampleRate;
        const double p = phase - std::floor(phase);
        double v;
        switch (shape) {
        case 1: v = std::tanh(4.0 * std::sin(2 * M_PI * p)) * 0.8; break;    // soft square
        case 2: v = (2.0 * p - 1.0) * 0.7 + 0.3 * std::sin(2 * M_PI * p); break;  // saw with body
        default: v = std::sin(2 * M_PI * p); break;
        }
        const double tail = std::min(1.0, (length - t) / 0.01);  // no click at the end
        buf[s0 + k] += static_cast<float>(v * gain * envelope(t, attack, decay) * tail);
    }
}

void addBandNoise(std::vector<float>& buf, double start, double length, float gain, double centreHz,
                  double centreEndHz, double q, double attack, double decay, uint32_t seed) {
    Noise noise;
    // The seed must not be 0: the xorshift would stay at 0 and next() would return -1 for ever.
    noise.state = seed;
    const size_t s0 = static_cast<size_t>(start * SampleRate);
    const size_t n = static_cast<size_t>(length * SampleRate);
    double low = 0, band = 0;  // state-variable filter
    for (size_t k = 0; k < n && s0 + k < buf.size(); ++k) {
        const double t = static_cast<double>(k) / SampleRate;
        const double fc = centreHz * std::pow(centreEndHz / centreHz, t / length);
        // The cap holds f at 2 * sin(pi / 6) = 1 at most, which keeps the filter stable.
        const double f = 2 * std::sin(M_PI * std::min(fc, SampleRate / 6.0) / SampleRate);
        low += f * band;
        const double high = noise.next() - low - band / q;
        band += f * high;
        const double tail = std::min(1.0, (length - t) / 0.02);
        buf[s0 + k] += static_cast<float>(band * gain * envelope(t, attack, decay) * tail);
    }
}

void addSteady(std::vector<float>& buf, double start, double length, double f, const std::vector<float>& harmonics) {
    const size_t s0 = static_cast<size_t>(start * SampleRate);
    const size_t n = static_cast<size_t>(length * SampleRate);
    for (size_t k = 0; k < n && s0 + k < buf.size(); ++k) {
        double v = 0;
        for (size_t h = 0; h < harmonics.size(); ++h)
            v += harmonics[h] * std::sin(2 * M_PI * f * static_cast<double>(h + 1) * static_cast<double>(k) / SampleRate);
        buf[s0 + k] += static_cast<float>(v);
    }
}

float loudness(const std::vector<float>& buf) {
    const size_t w = SampleRate / 10;
    double sum = 0, best = 0;
    for (size_t k = 0; k < buf.size(); ++k) {
        sum += double(buf[k]) * buf[k];
        // Drops the sample leaving the 100 ms window, so sum covers at most the last 4410 squares.
        if (k >= w) sum -= double(buf[k - w]) * buf[k - w];
        best = std::max(best, sum);
    }
    // A sound shorter than the window is averaged over its own length; the 1 avoids dividing by
    // zero when empty.
    return static_cast<float>(std::sqrt(best / static_cast<double>(std::min(w, std::max<size_t>(1, buf.size())))));
}

void finish(std::vector<float>& buf, float targetLoudness, float maxPeak) {
    float m = 0;
    for (float v : buf) m = std::max(m, std::fabs(v));
    const float l = loudness(buf);
    if (m > 0 && l > 0) {
        // The smaller gain wins: target 0.2 at loudness 0.1 asks for 2, but maxPeak 0.9 over a
        // peak of 0.8 allows only 1.125.
        const float g = std::min(targetLoudness / l, maxPeak / m);
        for (float& v : buf) v *= g;
    }
    const size_t fade = std::min<size_t>(buf.size(), SampleRate / 200);
    for (size_t k = 0; k < fade; ++k) buf[buf.size() - 1 - k] *= static_cast<float>(k) / fade;
}
