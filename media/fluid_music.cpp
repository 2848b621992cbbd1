// FluidMusic: one FluidSynth player per open piece, deleted to close. The
// player is only touched under the lock that render() also holds.
#include "media/fluid_music.h"

#include <fluidsynth.h>

#include <algorithm>
#include <filesystem>

#include "media/midi_length.h"

FluidMusic::FluidMusic(double sampleRate, std::string soundFontPath)
    : sampleRate_(sampleRate), soundFontPath_(std::move(soundFontPath)) {
    // An empty path starts no loader, so no synthesizer is ever made; pieces can still be opened
    // and measured, and render() adds nothing.
    if (!soundFontPath_.empty()) loader_ = std::thread([this] { loadSoundFont(); });
}

FluidMusic::~FluidMusic() {
    // Joined before lock_ is taken: the loader takes the same lock at its end, so joining while
    // holding it would deadlock.
    if (loader_.joinable()) loader_.join();
    std::lock_guard<std::mutex> g(lock_);
    // The player uses the synthesizer and the synthesizer uses the settings, so they go in that
    // order.
    deletePlayerLocked();
    if (synth_) delete_fluid_synth(synth_);
    if (settings_) delete_fluid_settings(settings_);
}

std::string FluidMusic::findSoundFont() {
    const char* candidates[] = {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
                                "/usr/share/sounds/sf2/FluidR3_GM.sf2"};
    // With an error_code the check reports a failure as false instead of throwing; the first
    // candidate that is a regular file wins.
    std::error_code ec;
    for (const char* c : candidates)
        if (std::filesystem::is_regular_file(c, ec)) return c;
    return {};
}

void FluidMusic::loadSoundFont() {
    // A null handler silences that level of FluidSynth's log, for the whole process.
    fluid_set_log_function(FLUID_PANIC, nullptr, nullptr);
    fluid_set_log_function(FLUID_ERR, nullptr, nullptr);
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
    fluid_settings_t* settings = new_fluid_settings();
    if (!settings) return;
    fluid_settings_setnum(settings, "synth.sample-rate", sampleRate_);
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_settings_setnum(settings, "synth.gain", Gain);
    fluid_settings_setint(settings, "synth.threadsafe-api", 1);
    fluid_synth_t* synth = new_fluid_synth(settings);
    // Loading works on local variables without the lock, so render() is not held up meanwhile. On
    // failure both objects are freed and the members stay as they were.
    if (!synth || fluid_synth_sfload(synth, soundFontPath_.c_str(), 1) == FLUID_FAILED) {
        if (synth) delete_fluid_synth(synth);
        delete_fluid_settings(settings);
        return;
    }
    std::lock_guard<std::mutex> g(lock_);
    settings_ = settings;
    synth_ = synth;
    ready_ = true;
    // A piece opened during the load was only noted down; it gets its player now, with any seek
    // and play request made since.
    if (!file_.empty()) makePlayerLocked();
}

// The caller holds lock_. Rebuilds the player for file_ from nothing, and does nothing more while
// the synthesizer is not there.
void FluidMusic::makePlayerLocked() {
    deletePlayerLocked();
    if (!synth_ || file_.empty()) return;
    player_ = new_fluid_player(synth_);
    if (!player_) return;
    if (fluid_player_add(player_, file_.c_str()) != FLUID_OK) {
        deletePlayerLocked();
        return;
    }
    // A refused seek stays pending, and render() tries it again.
    if (pendingSeek_ >= 0 && fluid_player_seek(player_, pendingSeek_) == FLUID_OK) {
        lastTick_ = pendingSeek_;
        pendingSeek_ = -1;
    }
    if (wantPlaying_) fluid_player_play(player_);
}

void FluidMusic::deletePlayerLocked() {
    if (!player_) return;
    fluid_player_stop(player_);
    delete_fluid_player(player_);
    player_ = nullptr;
    // Channel -1 means all channels; notes held when the player stopped would otherwise go on
    // sounding.
    if (synth_) fluid_synth_all_notes_off(synth_, -1);
}

bool FluidMusic::open(const std::string& path) {
    // Measured before the lock is taken; a negative length fails the call and leaves the piece
    // already open untouched.
    const long long len = midiLengthTicks(path);
    if (len < 0) return false;
    std::lock_guard<std::mutex> g(lock_);
    file_ = path;
    length_ = static_cast<int>(std::min<long long>(len, 0x7FFFFFFF));
    wantPlaying_ = false;
    pendingSeek_ = -1;
    lastTick_ = 0;
    makePlayerLocked();
    return true;
}

void FluidMusic::close() {
    std::lock_guard<std::mutex> g(lock_);
    deletePlayerLocked();
    file_.clear();
    length_ = 0;
    wantPlaying_ = false;
    pendingSeek_ = -1;
    lastTick_ = 0;
}

void FluidMusic::play() {
    std::lock_guard<std::mutex> g(lock_);
    if (file_.empty()) return;
    // Asked to play at its end, the piece starts over.
    if (lastTick_ >= length_ && pendingSeek_ < 0) {
        lastTick_ = 0;
        // Set before the rebuild, because makePlayerLocked() starts the new player only when this
        // is true.
        wantPlaying_ = true;
        makePlayerLocked();
        return;
    }
    wantPlaying_ = true;
    if (player_) fluid_player_play(player_);
}

int FluidMusic::position() {
    std::lock_guard<std::mutex> g(lock_);
    if (file_.empty()) return 0;
    // A seek not yet carried out already counts as the position, so a caller reads back what it
    // asked for.
    if (pendingSeek_ >= 0) return pendingSeek_;
    return std::min(lastTick_, length_);
}

int FluidMusic::length() {
    std::lock_guard<std::mutex> g(lock_);
    return length_;
}

void FluidMusic::seek(int tick) {
    std::lock_guard<std::mutex> g(lock_);
    if (file_.empty()) return;
    // With a length of 480, a seek to -5 becomes 0 and one to 600 becomes 480, which the next test
    // treats as the end.
    pendingSeek_ = std::clamp(tick, 0, length_);
    if (pendingSeek_ >= length_) {
        // Beyond the end: the piece is at its end and the loop restarts it.
        lastTick_ = length_;
        pendingSeek_ = -1;
    }
}

void FluidMusic::render(float* out, int frames) {
    std::lock_guard<std::mutex> g(lock_);
    if (!ready_ || !synth_) return;
    // Seeks are carried out here, before the next samples are made; a refused one is kept for the
    // next call.
    if (player_ && pendingSeek_ >= 0 && fluid_player_seek(player_, pendingSeek_) == FLUID_OK) {
        lastTick_ = pendingSeek_;
        pendingSeek_ = -1;
    }
    while (frames > 0) {
        // Works in blocks of at most 1024 frames through scratch_: 2500 frames go as 1024, 1024
        // and 452.
        const int n = std::min(frames, 1024);
        std::fill_n(scratch_, 2 * n, 0.0f);
        // Left starts at 0 and right at 1, both with a step of 2, which gives interleaved stereo.
        fluid_synth_write_float(synth_, n, scratch_, 0, 2, scratch_, 1, 2);
        // Added, not assigned, so what is already in the buffer stays in the mix.
        for (int k = 0; k < 2 * n; ++k) out[k] += scratch_[k];
        out += 2 * n;
        frames -= n;
    }
    if (player_ && pendingSeek_ < 0) {
        const int t = fluid_player_get_current_tick(player_);
        // While the player is not playing, the position may only grow; min keeps it within the
        // length.
        if (fluid_player_get_status(player_) == FLUID_PLAYER_PLAYING || t > lastTick_) lastTick_ = std::min(t, length_);
        // A finished player puts the position exactly at the end, which is what play() tests to
        // start over.
        if (fluid_player_get_status(player_) == FLUID_PLAYER_DONE) lastTick_ = length_;
    }
}
