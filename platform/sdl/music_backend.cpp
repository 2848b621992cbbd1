// The program's music player: FluidSynth with a General MIDI soundfont,
// rendered into the mixer's extra source at the device's real sample rate.
#include "platform/sdl/music_backend.h"

#include "platform/sdl/fluid_music.h"
#include "platform/sdl/audio_mixer.h"

namespace {

class FluidBackend : public MusicBackend {
public:
    FluidBackend(AudioMixer& mixer, std::vector<std::string> soundFonts)
        : mixer_(mixer), music_(mixer.sampleRate(), std::move(soundFonts)) {
        // Set only once music_ is built, since the callback renders from it; it holds a bare this,
        // so the object must stay at its address while the source is set.
        mixer_.setSource([this](float* out, int frames) { music_.render(out, frames); });
    }
    // Runs before music_ is destroyed, so the mixer's source no longer refers to the player by
    // then.
    ~FluidBackend() override { mixer_.setSource({}); }

    bool open(const std::string& path) override { return music_.open(path); }
    void close() override { music_.close(); }
    void play() override { music_.play(); }
    int position() override { return music_.position(); }
    int length() override { return music_.length(); }
    void seek(int position) override { music_.seek(position); }

private:
    // Not owned: the mixer must outlive this object, whose destructor still calls it.
    AudioMixer& mixer_;
    FluidMusic music_;
};

}  // namespace

std::unique_ptr<MusicBackend> makeMusicBackend(AudioMixer& mixer) {
    // Checked first because the constructor reads the sample rate once, for good.
    if (!mixer.isOpen()) return nullptr;
    std::vector<std::string> soundFonts = FluidMusic::findSoundFonts();
    if (soundFonts.empty()) return nullptr;
    return std::make_unique<FluidBackend>(mixer, std::move(soundFonts));
}
