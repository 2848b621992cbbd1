// SoundLimiter: a peak follower with an instant attack and an exponential
// release; the gain is ceiling / held peak while that peak is above the ceiling.
#include "platform/sdl/sound_limiter.h"

#include <algorithm>
#include <cmath>

SoundLimiter::SoundLimiter(double sampleRate, float ceiling)
    : ceiling_(ceiling), release_(static_cast<float>(std::exp(-1.0 / (0.1 * sampleRate)))), held_(ceiling) {}

void SoundLimiter::process(float* samples, int frames) {
    for (int k = 0; k < frames; ++k) {
        float* f = samples + 2 * k;
        const float peak = std::max(std::fabs(f[0]), std::fabs(f[1]));
        // Falls back towards the ceiling, or jumps up to a louder peak.
        held_ = std::max(peak, ceiling_ + (held_ - ceiling_) * release_);
        if (held_ > ceiling_) {
            const float gain = ceiling_ / held_;
            f[0] *= gain;
            f[1] *= gain;
        }
    }
}
