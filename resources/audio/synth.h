// Small building blocks for the sound effects: oscillators, envelopes, noise
// and filters, all deterministic.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "resources/audio/wav_writer.h"

struct Noise {
    uint32_t state = 0x1234567u;
    float next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

// A buffer of the given length in seconds.
inline std::vector<float> silence(double seconds) {
    return std::vector<float>(static_cast<size_t>(seconds * SampleRate), 0.0f);
}

// Attack/decay envelope: linear rise over a, exponential fall with time constant d.
inline float envelope(double t, double a, double d) {
    if (t < 0) return 0;
    if (t < a) return static_cast<float>(t / a);
    return static_cast<float>(std::exp(-(t - a) / d));
}

// Adds a tone whose frequency glides from f0 to f1 (exponentially) over its
// length, with a soft attack and decay; shape 0 sine, 1 square-ish, 2 saw-ish.
void addTone(std::vector<float>& buf, double start, double length, double f0, double f1, float gain,
             int shape, double attack, double decay);

// Adds noise through a resonant two-pole band-pass round centreHz (q: its
// sharpness; the centre may glide to centreEndHz), with a decay envelope: the
// body of explosions, crackles and radio hiss.
void addBandNoise(std::vector<float>& buf, double start, double length, float gain, double centreHz,
                  double centreEndHz, double q, double attack, double decay, uint32_t seed);

// Adds a tone of the given harmonics (amplitudes of 1f, 2f, ...) at a fixed
// frequency with no envelope at all: every partial starts at phase 0.
void addSteady(std::vector<float>& buf, double start, double length, double f, const std::vector<float>& harmonics);

// The RMS of the loudest 100 ms of a sound: how loud it is heard.
float loudness(const std::vector<float>& buf);

// Scales the sound to the given loudness (an RMS level), but never above the
// given peak, and fades the last milliseconds out.
void finish(std::vector<float>& buf, float targetLoudness, float maxPeak);
