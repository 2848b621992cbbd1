// AudioMixer: device set-up and the callback that mixes music and one voice.
#include "platform/sdl/audio_mixer.h"

#include <cstring>

// Game-thread calls change the voices, the source and the gains under the device lock, and SDL's
// audio thread reads them in callback(), which hands a silent buffer to mix(). There the source
// renders first and is scaled, the effects are added on top, and the limiter comes last because it
// must see the whole sum. Effects asked for while the device is closed are dropped, but a source
// or gains set then are kept for the next open().
AudioMixer::~AudioMixer() { close(); }

bool AudioMixer::open() {
    if (device_ != 0) return true;
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &AudioMixer::callback;
    want.userdata = this;
    // Only the rate may differ: format and channels are converted by SDL.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &spec_, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) return false;
    // SDL opens the device paused, so the limiter can be replaced without the lock, at the rate
    // really obtained, before the first callback runs.
    limiter_ = SoundLimiter(spec_.freq);
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioMixer::close() {
    if (device_ == 0) return;
    // Once this returns the callback no longer runs, so the state below is reset without a lock.
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    voice_ = EffectVoice();
    mixed_ = EffectMix();
    source_ = nullptr;
}

void AudioMixer::playVoice(const std::vector<float>* samples) {
    if (device_ == 0) return;
    AudioLock l(*this);
    voice_.start(samples);
}

bool AudioMixer::voiceActive() {
    if (device_ == 0) return false;
    AudioLock l(*this);
    return voice_.active() || mixed_.active();
}

void AudioMixer::playMixed(const std::vector<float>* samples) {
    if (device_ == 0) return;
    AudioLock l(*this);
    mixed_.start(samples);
}

void AudioMixer::holdBeam(const std::vector<float>* samples) {
    if (device_ == 0) return;
    AudioLock l(*this);
    // A quarter of a second in frames: 11025 at 44100 Hz.
    mixed_.holdBeam(samples, spec_.freq / 4);
}

void AudioMixer::dropEffects() {
    AudioLock l(*this);
    voice_ = EffectVoice();
    mixed_ = EffectMix();
}

void AudioMixer::setSource(Source source) {
    if (device_ == 0) {
        source_ = std::move(source);
        return;
    }
    AudioLock l(*this);
    source_ = std::move(source);
}

void AudioMixer::setGains(float sourceGain, float voiceGain) {
    AudioLock l(*this);
    sourceGain_ = sourceGain;
    voiceGain_ = voiceGain;
}

void AudioMixer::lock() {
    if (device_ != 0) SDL_LockAudioDevice(device_);
}

void AudioMixer::unlock() {
    if (device_ != 0) SDL_UnlockAudioDevice(device_);
}

void AudioMixer::callback(void* self, Uint8* stream, int len) {
    std::memset(stream, 0, static_cast<size_t>(len));
    // A stereo frame is two floats, 8 bytes, so 8192 bytes make 1024 frames.
    static_cast<AudioMixer*>(self)->mix(reinterpret_cast<float*>(stream), len / static_cast<int>(2 * sizeof(float)));
}

void AudioMixer::mix(float* out, int frames) {
    if (source_) {
        source_(out, frames);
        if (sourceGain_ != 1)
            for (int k = 0; k < frames * 2; ++k) out[k] *= sourceGain_;
    }
    voice_.addTo(out, frames, voiceGain_);
    mixed_.addTo(out, frames, voiceGain_);
    limiter_.process(out, frames);
}
