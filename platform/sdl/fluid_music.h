// The music player on FluidSynth: open, close, play, position, length and
// seek on one MIDI file, rendered into the audio stream by render(), which
// the audio callback calls on its own thread. Positions are MIDI ticks.
// The soundfont loads on a worker thread, so start-up never waits for it:
// the first of the given soundfonts that loads is used, so a broken one is
// passed over; without any (or without a file) there is simply no music.
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;
typedef struct _fluid_player_t fluid_player_t;

class FluidMusic {
public:
    // sampleRate: the rate the audio device really runs at; soundFonts: the
    // paths to try, in order.
    FluidMusic(double sampleRate, std::vector<std::string> soundFonts);
    ~FluidMusic();
    FluidMusic(const FluidMusic&) = delete;
    FluidMusic& operator=(const FluidMusic&) = delete;

    // Game thread.
    bool open(const std::string& path);
    void close();
    void play();
    int position();
    int length();
    void seek(int tick);

    // True once a soundfont has loaded.
    bool ready() const { return ready_; }
    // True once every soundfont has been tried (or one has loaded).
    bool settled() const { return settled_; }
    // The soundfont in use; empty until ready().
    std::string soundFont();

    // Audio thread: adds frames of interleaved stereo float samples to out.
    void render(float* out, int frames);

    // The synthesiser's output gain: with TimGM6mb the pieces peak below
    // -4 dBFS at it, and their loudest second stays 3 dB and more under the
    // effects, which are heard over them.
    static constexpr double Gain = 0.7;
    // The most voices sounding at once; a new note beyond them ends the oldest.
    static constexpr int Polyphony = 96;

    // The General MIDI soundfonts installed here, best first.
    static std::vector<std::string> findSoundFonts();

private:
    void loadSoundFont();
    void makePlayerLocked();
    void deletePlayerLocked();

    std::mutex lock_;
    std::thread loader_;
    std::atomic<bool> ready_{false};
    std::atomic<bool> settled_{false};
    double sampleRate_;
    std::vector<std::string> soundFonts_;
    std::string soundFont_;     // the one that loaded
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    fluid_player_t* player_ = nullptr;
    std::string file_;          // the open file, empty when closed
    int length_ = 0;            // total ticks, parsed from the file
    bool wantPlaying_ = false;
    int pendingSeek_ = -1;      // applied before the next block is rendered
    int lastTick_ = 0;
    float scratch_[2 * 1024];
};
