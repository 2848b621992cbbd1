// EffectMix: several effects at once (modern.mixedEffects). Each effect gets a
// voice of its own, up to seven; a further one takes the voice that has played
// longest (crossfaded, as the one voice does). The shots' beam is a voice
// apart, 6 dB under the rest: held by every tick that draws a shot, it plays
// on (from its start again) while held and fades out once nobody holds it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/sdl/effect_voice.h"

class EffectMix {
public:
    static constexpr int Voices = 7;          // besides the beam's
    static constexpr float BeamGain = 0.5f;   // -6 dB

    // Starts an effect (interleaved stereo floats that outlive their use). The
    // same effect started again before any of it sounded (an order to ten
    // cruisers starts it ten times) is heard once.
    void start(const std::vector<float>* samples);
    // The beam is wanted for `frames` more frames from now.
    void holdBeam(const std::vector<float>* samples, int frames);
    // Everything stops (faded).
    void stop();
    bool active() const;

    // Adds `frames` stereo frames of every voice, times gain, to out.
    void addTo(float* out, int frames, float gain);

private:
    std::array<EffectVoice, Voices> voices_;
    std::array<uint64_t, Voices> startedAt_{};  // the clock when each voice's effect started
    EffectVoice beam_;
    const std::vector<float>* beamSamples_ = nullptr;
    int64_t beamLeft_ = 0;                      // frames the beam is still held
    uint64_t clock_ = 0;                        // frames mixed so far
};
