// EffectMix: the voices, the beam's hold and its restarts within a buffer.
#include "platform/sdl/effect_mix.h"

#include <algorithm>

void EffectMix::start(const std::vector<float>* samples) {
    if (samples == nullptr) return;
    size_t pick = 0;
    for (size_t k = 0; k < voices_.size(); ++k) {
        const EffectVoice& v = voices_[k];
        if (v.playing() == samples && v.framesPlayed() == 0) return;
        if (!voices_[pick].active()) continue;  // a free voice was found
        if (!v.active() || startedAt_[k] < startedAt_[pick]) pick = k;
    }
    voices_[pick].start(samples);
    startedAt_[pick] = clock_;
}

void EffectMix::holdBeam(const std::vector<float>* samples, int frames) {
    if (samples == nullptr || samples->size() < 2) return;
    if (samples != beamSamples_) beam_.start(samples);
    beamSamples_ = samples;
    beamLeft_ = std::max<int64_t>(beamLeft_, frames);
}

void EffectMix::stop() {
    for (EffectVoice& v : voices_) v.start(nullptr);
    beam_.start(nullptr);
    beamSamples_ = nullptr;
    beamLeft_ = 0;
}

bool EffectMix::active() const {
    if (beam_.active()) return true;
    for (const EffectVoice& v : voices_)
        if (v.active()) return true;
    return false;
}

void EffectMix::addTo(float* out, int frames, float gain) {
    for (EffectVoice& v : voices_)
        if (v.active()) v.addTo(out, frames, gain);
    // The beam in pieces: held, it starts again where it ends.
    int done = 0;
    while (done < frames) {
        if (beamLeft_ > 0 && beam_.playing() == nullptr && beamSamples_ != nullptr) beam_.start(beamSamples_);
        if (beamLeft_ <= 0 && beam_.playing() != nullptr) beam_.start(nullptr);  // fades out
        int n = frames - done;
        if (beamLeft_ > 0) n = static_cast<int>(std::min<int64_t>({n, beamLeft_, static_cast<int64_t>(beam_.framesLeft())}));
        if (n <= 0) n = frames - done;  // a cut last frame: no restart inside it
        if (beam_.active()) beam_.addTo(out + 2 * done, n, gain * BeamGain);
        beamLeft_ -= n;
        done += n;
    }
    if (beamLeft_ < 0) beamLeft_ = 0;
    clock_ += static_cast<uint64_t>(frames);
}
