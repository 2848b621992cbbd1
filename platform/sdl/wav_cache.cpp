// WavCache: SDL_LoadWAV plus an SDL_AudioStream conversion to float stereo.
#include "platform/sdl/wav_cache.h"

#include <SDL.h>

std::vector<float> decodeWav(const std::string& path, int rate) {
    std::vector<float> out;
    if (rate <= 0) return out;
    SDL_AudioSpec spec{};
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (SDL_LoadWAV(path.c_str(), &spec, &buf, &len) == nullptr) return out;
    SDL_AudioStream* st = SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 2, rate);
    if (st != nullptr) {
        // The flush makes the converter give up the samples it holds back for resampling; without
        // it the end of the effect could be missing.
        if (SDL_AudioStreamPut(st, buf, static_cast<int>(len)) == 0 && SDL_AudioStreamFlush(st) == 0) {
            const int avail = SDL_AudioStreamAvailable(st);
            out.resize(static_cast<size_t>(avail) / sizeof(float));
            const int got = SDL_AudioStreamGet(st, out.data(), static_cast<int>(out.size() * sizeof(float)));
            // The byte count is -1 on failure, which leaves the result empty.
            out.resize(got > 0 ? static_cast<size_t>(got) / sizeof(float) : 0);
            out.resize(out.size() & ~static_cast<size_t>(1));  // whole stereo frames
        }
        SDL_FreeAudioStream(st);
    }
    SDL_FreeWAV(buf);
    return out;
}

const std::vector<float>* WavCache::get(const std::string& path) {
    auto it = entries_.find(path);
    if (it == entries_.end()) {
        std::vector<float> samples = decodeWav(path, rate_);
        // Stays null when decoding gave nothing, and is stored all the same: the entry marks the
        // path as tried.
        std::unique_ptr<std::vector<float>> e;
        if (!samples.empty()) e = std::make_unique<std::vector<float>>(std::move(samples));
        it = entries_.emplace(path, std::move(e)).first;
    }
    // Entries are never erased and each vector sits behind a unique_ptr, so the pointer stays
    // valid while other files are loaded.
    return it->second.get();
}
