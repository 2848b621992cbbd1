// EffectVoice: the one effect that sounds at a time. Starting an effect stops
// the one playing; the stopped one is not cut dead (a jump in the wave is a
// click) but crossfaded over a few milliseconds into the start of the new one.
// An effect started in silence starts as it is.
#pragma once

#include <cstddef>
#include <vector>

class EffectVoice {
public:
    // Frames over which a stopped effect fades out and the one that stopped
    // it fades in: 4 ms at 44100 Hz.
    static constexpr int FadeFrames = 176;

    // Starts an effect (interleaved stereo floats); nullptr only stops the
    // one playing. The samples must outlive their use here.
    void start(const std::vector<float>* samples);
    bool active() const { return samples_ != nullptr || fading_ != nullptr; }
    // The effect playing (nullptr when only a fade or nothing is left), and
    // how many stereo frames of it have sounded and are still to come.
    const std::vector<float>* playing() const { return samples_; }
    size_t framesPlayed() const { return pos_ / 2; }
    size_t framesLeft() const { return samples_ != nullptr ? (samples_->size() - pos_) / 2 : 0; }

    // Adds `frames` stereo frames of the voice, times gain, to out.
    void addTo(float* out, int frames, float gain);

private:
    const std::vector<float>* samples_ = nullptr;
    size_t pos_ = 0;
    int fadeIn_ = 0;            // frames of the crossfade still ahead
    const std::vector<float>* fading_ = nullptr;
    size_t fadePos_ = 0;
    int fadeLeft_ = 0;
};
