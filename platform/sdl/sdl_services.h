// SdlServices: the real Services of the program: effects through the
// AudioMixer, the music through a MusicBackend (when there is one), files in
// the current folder then the program's, and message boxes drawn in the game
// window (SDL's own box while there is none). Game thread only.
#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/sdl/audio_mixer.h"
#include "platform/sdl/music_backend.h"
#include "platform/sdl/wav_cache.h"
#include "state/services.h"

class SdlServices : public Services {
public:
    // The mixer may be closed (no audio device): effects are then skipped.
    // The effect files "Vek1.wav" .. "Vek11.wav" are decoded here, up front.
    // Without music no synthesiser is made; without sound no effect is read
    // or played.
    SdlServices(AudioMixer& mixer, std::string programFolder, bool music = true, bool sound = true);
    ~SdlServices() override;

    void playWav(const std::string& name) override;
    void holdBeam(const std::string& name) override;
    // Effects sound side by side (modern.mixedEffects) instead of each
    // cutting the one before.
    void setMixedEffects(bool on) { mixed_ = on; }
    bool musicOpen(const std::string& path) override;
    void musicClose() override;
    void musicPlay() override;
    int musicPosition() override;
    int musicLength() override;
    void musicSeek(int position) override;
    std::string findFile(const std::string& name) override;
    void messageBox(const std::string& text, const std::string& detail) override;

    // The window message boxes belong to (nullptr before it exists).
    void setParentWindow(SDL_Window* w) { parent_ = w; }
    // Shows a text (UTF-8, lines split at '\n') in a modal loop of the game
    // window, in this process, so that a termination signal still ends the
    // game; false when there is no window (SDL's own box is then shown).
    std::function<bool(const std::string& title, const std::string& text)> gameWindowBox;

private:
    // The decoded effect of a file name; nullptr without sound or the file.
    const std::vector<float>* effect(const std::string& name);

    AudioMixer& mixer_;
    std::string programFolder_;
    bool sound_;
    bool mixed_ = false;
    WavCache wavs_;
    std::unique_ptr<MusicBackend> music_;
    SDL_Window* parent_ = nullptr;
};

// The standard box for an error when there is no game window to draw it in
// (start-up): SDL's error box, else the message on stderr.
void showErrorBox(SDL_Window* parent, const std::string& text);
