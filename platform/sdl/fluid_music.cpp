// FluidMusic: one FluidSynth player per open piece, deleted to close. The
// player is only touched under the lock that render() also holds.
#include "platform/sdl/fluid_music.h"

#include <fluidsynth.h>

#include <algorithm>
#include <filesystem>

#include "platform/midi_length.h"

FluidMusic::FluidMusic(double sampleRate, std::vector<std::string> soundFonts)
    : sampleRate_(sampleRate), soundFonts_(std::move(soundFonts)) {
    if (soundFonts_.empty())
        settled_ = true;
    else
        loader_ = std::thread([this] { loadSoundFont(); });
}

FluidMusic::~FluidMusic() {
    if (loader_.joinable()) loader_.join();
    std::lock_guard<std::mutex> g(lock_);
    deletePlayerLocked();
    if (synth_) delete_fluid_synth(synth_);
    if (settings_) delete_fluid_settings(settings_);
}

std::vector<std::string> FluidMusic::findSoundFonts() {
    // The first is the one the pieces' levels are set by.
    const char* candidates[] = {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
                                "/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/soundfonts/default.sf2",
                                "/usr/share/soundfonts/FluidR3_GM.sf2", "/usr/share/sounds/sf3/default-GM.sf3",
                                "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"};
    std::vector<std::string> found, seen;
    std::error_code ec;
    for (const char* c : candidates) {
        if (!std::filesystem::is_regular_file(c, ec)) continue;
        // default-GM is usually a link to one of the others: tried once.
        const std::string real = std::filesystem::canonical(c, ec).string();
        if (ec || std::find(seen.begin(), seen.end(), real) != seen.end()) continue;
        seen.push_back(real);
        found.push_back(c);
    }
    return found;
}

std::string FluidMusic::soundFont() {
    std::lock_guard<std::mutex> g(lock_);
    return soundFont_;
}

void FluidMusic::loadSoundFont() {
    fluid_set_log_function(FLUID_PANIC, nullptr, nullptr);
    fluid_set_log_function(FLUID_ERR, nullptr, nullptr);
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
    fluid_settings_t* settings = new_fluid_settings();
    if (!settings) {
        settled_ = true;
        return;
    }
    // Rendered at the device's own rate, so nothing is resampled after it.
    fluid_settings_setnum(settings, "synth.sample-rate", sampleRate_);
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_settings_setnum(settings, "synth.gain", Gain);
    fluid_settings_setint(settings, "synth.threadsafe-api", 1);
    // The cost grows with the voices sounding: the calm piece uses at most 21
    // at once, the battle piece 66 (the release tails of its string stabs);
    // the cap leaves room above that and keeps any pile-up bounded.
    fluid_settings_setint(settings, "synth.polyphony", Polyphony);
    // The pieces ask for reverb (their space) and never for chorus, which
    // costs a third of the synthesiser's time when left running.
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setint(settings, "synth.reverb.active", 1);
    fluid_synth_t* synth = new_fluid_synth(settings);
    std::string loaded;
    if (synth) {
        for (const std::string& path : soundFonts_) {
            if (fluid_synth_sfload(synth, path.c_str(), 1) != FLUID_FAILED) {
                loaded = path;
                break;
            }
        }
    }
    if (loaded.empty()) {
        if (synth) delete_fluid_synth(synth);
        delete_fluid_settings(settings);
        settled_ = true;
        return;
    }
    std::lock_guard<std::mutex> g(lock_);
    settings_ = settings;
    synth_ = synth;
    soundFont_ = loaded;
    ready_ = true;
    settled_ = true;
    if (!file_.empty()) makePlayerLocked();
}

void FluidMusic::makePlayerLocked() {
    deletePlayerLocked();
    if (!synth_ || file_.empty()) return;
    player_ = new_fluid_player(synth_);
    if (!player_) return;
    if (fluid_player_add(player_, file_.c_str()) != FLUID_OK) {
        deletePlayerLocked();
        return;
    }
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
    if (synth_) fluid_synth_all_notes_off(synth_, -1);
}

bool FluidMusic::open(const std::string& path) {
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
    if (player_ && pendingSeek_ >= 0 && fluid_player_seek(player_, pendingSeek_) == FLUID_OK) {
        lastTick_ = pendingSeek_;
        pendingSeek_ = -1;
    }
    while (frames > 0) {
        const int n = std::min(frames, 1024);
        std::fill_n(scratch_, 2 * n, 0.0f);
        fluid_synth_write_float(synth_, n, scratch_, 0, 2, scratch_, 1, 2);
        for (int k = 0; k < 2 * n; ++k) out[k] += scratch_[k];
        out += 2 * n;
        frames -= n;
    }
    if (player_ && pendingSeek_ < 0) {
        const int t = fluid_player_get_current_tick(player_);
        if (fluid_player_get_status(player_) == FLUID_PLAYER_PLAYING || t > lastTick_) lastTick_ = std::min(t, length_);
        if (fluid_player_get_status(player_) == FLUID_PLAYER_DONE) lastTick_ = length_;
    }
}
