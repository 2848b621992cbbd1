// SdlServices: effects, music hand-off, file lookup and message boxes.
#include "platform/sdl/sdl_services.h"

#include <cstdio>

#include "platform/find_file.h"
#include "platform/sdl/text_encoding.h"

SdlServices::SdlServices(AudioMixer& mixer, std::string programFolder, bool music, bool sound)
    : mixer_(mixer), programFolder_(std::move(programFolder)), sound_(sound), wavs_(mixer.sampleRate()) {
    if (mixer_.isOpen() && sound_) {
        for (int n = 1; n <= 11; ++n) {
            const std::string path = findFile("Vek" + std::to_string(n) + ".wav");
            if (!path.empty()) wavs_.get(path);
        }
    }
    if (music) music_ = makeMusicBackend(mixer_);
}

SdlServices::~SdlServices() {
    // The music renders in the mixer's callback: stop it before it goes.
    mixer_.setSource(nullptr);
    music_.reset();
    // Not even a fade may read the effects once they are gone.
    mixer_.dropEffects();
}

const std::vector<float>* SdlServices::effect(const std::string& name) {
    if (!mixer_.isOpen() || !sound_) return nullptr;
    const std::string path = findFile(name);
    return path.empty() ? nullptr : wavs_.get(path);
}

void SdlServices::playWav(const std::string& name) {
    if (const std::vector<float>* samples = effect(name)) {
        if (mixed_) mixer_.playMixed(samples);
        else mixer_.playVoice(samples);
    }
}

void SdlServices::holdBeam(const std::string& name) {
    if (!mixed_) {
        playWav(name);
        return;
    }
    if (const std::vector<float>* samples = effect(name)) mixer_.holdBeam(samples);
}

bool SdlServices::musicOpen(const std::string& path) { return music_ && music_->open(path); }
void SdlServices::musicClose() {
    if (music_) music_->close();
}
void SdlServices::musicPlay() {
    if (music_) music_->play();
}
int SdlServices::musicPosition() { return music_ ? music_->position() : 0; }
int SdlServices::musicLength() { return music_ ? music_->length() : 0; }
void SdlServices::musicSeek(int position) {
    if (music_) music_->seek(position);
}

std::string SdlServices::findFile(const std::string& name) { return platform::findFile(programFolder_, name); }

void SdlServices::messageBox(const std::string& text, const std::string& detail) {
    const std::string utf8 = latin1ToUtf8(text) + (detail.empty() ? "" : "\n" + detail);
    // In the game window first: SDL's own box on X11 runs in a forked copy of
    // the process that a signal to the game does not end.
    if (gameWindowBox && gameWindowBox("VEKorath", utf8)) return;
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "VEKorath", utf8.c_str(), parent_) == 0) return;
    std::fprintf(stderr, "VEKorath: %s\n", utf8.c_str());
}

void showErrorBox(SDL_Window* parent, const std::string& text) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "VEKorath", latin1ToUtf8(text).c_str(), parent) == 0) return;
    std::fprintf(stderr, "VEKorath: %s\n", latin1ToUtf8(text).c_str());
}
