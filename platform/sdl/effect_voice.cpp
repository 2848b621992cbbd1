// EffectVoice: the playing effect plus the tail of the one it replaced.
#include "platform/sdl/effect_voice.h"

#include <algorithm>

void EffectVoice::start(const std::vector<float>* samples) {
    // An effect replaced before it sounded at all (ten started by one order)
    // leaves the fade under way as it is: the one fading is what was heard.
    if (samples_ != nullptr && pos_ > 0 && pos_ < samples_->size()) {
        fading_ = samples_;
        fadePos_ = pos_;
        fadeLeft_ = FadeFrames;
    }
    samples_ = samples;
    pos_ = 0;
    fadeIn_ = fading_ != nullptr ? fadeLeft_ : 0;
}

void EffectVoice::addTo(float* out, int frames, float gain) {
    if (fading_ != nullptr) {
        const std::vector<float>& v = *fading_;
        for (int k = 0; k < frames && fadeLeft_ > 0 && fadePos_ + 1 < v.size(); ++k, --fadeLeft_, fadePos_ += 2) {
            const float g = gain * static_cast<float>(fadeLeft_) / (FadeFrames + 1);
            out[2 * k] += g * v[fadePos_];
            out[2 * k + 1] += g * v[fadePos_ + 1];
        }
        if (fadeLeft_ <= 0 || fadePos_ + 1 >= v.size()) fading_ = nullptr;
    }
    if (samples_ != nullptr) {
        const std::vector<float>& v = *samples_;
        const size_t n = std::min(static_cast<size_t>(frames) * 2, v.size() - pos_);
        size_t k = 0;
        for (; k + 1 < n && fadeIn_ > 0; k += 2, --fadeIn_) {
            const float g = gain * (1.0f - static_cast<float>(fadeIn_) / (FadeFrames + 1));
            out[k] += g * v[pos_ + k];
            out[k + 1] += g * v[pos_ + k + 1];
        }
        for (; k < n; ++k) out[k] += gain * v[pos_ + k];
        pos_ += n;
        if (pos_ >= v.size()) {
            samples_ = nullptr;
            pos_ = 0;
        }
    }
}
