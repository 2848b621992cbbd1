// SoundLimiter: the last stage of the mix. Below its ceiling the sound passes
// unchanged; a peak above it turns the gain down at once, just enough that
// nothing leaves above the ceiling, and the gain then comes back smoothly
// over about a tenth of a second. Unlike a clamp it never flattens a wave
// top: a loud moment is made quieter as a whole, both channels alike.
#pragma once

class SoundLimiter {
public:
    // The largest magnitude that leaves by default: -0.5 dBFS.
    static constexpr float DefaultCeiling = 0.944f;

    // ceiling: the largest magnitude that leaves (1 is full scale).
    explicit SoundLimiter(double sampleRate = 44100, float ceiling = DefaultCeiling);

    // Limits frames of interleaved stereo samples in place.
    void process(float* samples, int frames);

    float ceiling() const { return ceiling_; }

private:
    float ceiling_;
    float release_;    // factor per frame by which the held peak falls back
    float held_ = 0;   // the peak the gain is set for, never below the ceiling
};
