// AudioMixer: the one SDL audio device of the program (float stereo) and its
// callback, which mixes an extra source (the music) with one effect voice (or,
// with mixed effects, several and the shots' beam) and passes the sum through
// a limiter, so that nothing ever clips.
// Everything but the callback is called on the game's thread.
#pragma once

#include <SDL.h>

#include <functional>
#include <vector>

#include "platform/sdl/effect_mix.h"
#include "platform/sdl/effect_voice.h"
#include "platform/sdl/sound_limiter.h"

class AudioMixer {
public:
    // Renders `frames` stereo frames (interleaved float) into out, which holds
    // silence on entry. Runs on the audio thread, with the device locked.
    using Source = std::function<void(float* out, int frames)>;

    AudioMixer() = default;
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // Opens the default output device as AUDIO_F32SYS stereo and starts it.
    // False (and the mixer stays silent) when there is no usable device.
    bool open();
    void close();
    bool isOpen() const { return device_ != 0; }
    // What the device really gave; 0 while closed.
    int sampleRate() const { return isOpen() ? spec_.freq : 0; }

    // Starts an effect: interleaved stereo floats at sampleRate(). The voice
    // stops whatever effect was playing (faded out over 4 ms, so that a stop
    // never clicks). The samples must outlive the mixer's use of them (the
    // WAV cache keeps them for the run). nullptr stops it.
    void playVoice(const std::vector<float>* samples);
    bool voiceActive();
    // Mixed effects: an effect beside those playing (EffectMix), and the
    // shots' beam held for a quarter of a second more.
    void playMixed(const std::vector<float>* samples);
    void holdBeam(const std::vector<float>* samples);
    // Every effect ends at once, fades too: nothing reads their samples after.
    void dropEffects();

    // The extra source rendered under the voice; empty to remove it.
    void setSource(Source source);

    // Plain factors on the source's output and on the voice where they are
    // mixed (1 keeps their own levels).
    void setGains(float sourceGain, float voiceGain);

    // Holds off the callback, for work on state the callback reads.
    void lock();
    void unlock();

private:
    static void callback(void* self, Uint8* stream, int len);
    void mix(float* out, int frames);

    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec spec_{};
    EffectVoice voice_;
    EffectMix mixed_;
    Source source_;
    float sourceGain_ = 1, voiceGain_ = 1;
    SoundLimiter limiter_;
};

// Scoped lock of the mixer's device.
class AudioLock {
public:
    explicit AudioLock(AudioMixer& m) : m_(m) { m_.lock(); }
    ~AudioLock() { m_.unlock(); }
    AudioLock(const AudioLock&) = delete;
    AudioLock& operator=(const AudioLock&) = delete;

private:
    AudioMixer& m_;
};
