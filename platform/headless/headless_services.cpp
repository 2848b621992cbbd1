// HeadlessServices: records what the game asks of the machine. The music
// player keeps a virtual position in milliseconds, advanced by the driver's
// virtual time, and reads the piece's length from the MIDI file itself.
#include "platform/headless/headless_services.h"

#include <filesystem>

#include "platform/midi_length.h"
#include "platform/find_file.h"

namespace fs = std::filesystem;

// Requests for sounds, music and boxes are appended to public lists, stamped by tick(), which
// gives 0 while no tickSource is set. Music is a small state machine: musicOpen takes the length
// and rewinds, musicPlay starts the clock, and advanceMs moves the position until the end stops
// it. While no piece is open, seeking is ignored and position and length read 0.
HeadlessServices::HeadlessServices(std::string programFolder) : programFolder_(std::move(programFolder)) {}

void HeadlessServices::playWav(const std::string& name) {
    if (keepCallLogs) sounds.push_back({tick(), name});
}

bool HeadlessServices::musicOpen(const std::string& path) {
    // Each piece's length is read from its file once: the game switches
    // between the two pieces whenever a fight comes into view.
    long long len = -1;
    for (const auto& [p, ms] : musicLengths_)
        if (p == path) len = ms;
    if (len < 0) {
        len = midiLengthMs(path);
        if (len < 0) return false;
        musicLengths_.emplace_back(path, len);
    }
    musicOpenNow = true;
    musicIsPlaying = false;
    const size_t slash = path.find_last_of('/');
    musicFile.assign(path, slash == std::string::npos ? 0 : slash + 1);
    musicLenMs_ = len;
    musicPosMs_ = 0;
    pendingSeek_ = -1;
    if (keepCallLogs) music.push_back({tick(), musicFile, 0});
    return true;
}

void HeadlessServices::musicClose() {
    musicOpenNow = false;
    musicIsPlaying = false;
}

void HeadlessServices::musicPlay() {
    if (!musicOpenNow) return;
    if (musicPosMs_ >= musicLenMs_) musicPosMs_ = 0;
    musicIsPlaying = true;
}

int HeadlessServices::musicPosition() { return musicOpenNow ? static_cast<int>(musicPosMs_) : 0; }
int HeadlessServices::musicLength() { return musicOpenNow ? static_cast<int>(musicLenMs_) : 0; }

void HeadlessServices::musicSeek(int position) {
    if (!musicOpenNow) return;
    musicPosMs_ = position < 0 ? 0 : (position > musicLenMs_ ? musicLenMs_ : position);
    if (keepCallLogs && !music.empty()) music.back().position = static_cast<int>(musicPosMs_);
}

// With a 1000 ms piece at 990, a step of 50 gives 1040, which is held at 1000 and stops playing;
// the next musicPlay starts again from 0.
void HeadlessServices::advanceMs(int ms) {
    if (!musicOpenNow || !musicIsPlaying) return;
    musicPosMs_ += ms;
    if (musicPosMs_ >= musicLenMs_) {
        musicPosMs_ = musicLenMs_;
        musicIsPlaying = false;
    }
}

std::string HeadlessServices::findFile(const std::string& name) { return platform::findFile(programFolder_, name); }

void HeadlessServices::messageBox(const std::string& text, const std::string& detail) {
    messageBoxes.push_back({tick(), text, detail});
}

void HeadlessServices::messagePosted(std::string_view text) {
    if (keepPostedMessages) postedMessages.emplace_back(text);
}

void HeadlessServices::hudTextDrawn(int x, int y, const platform::FontSpec& font, std::string_view text) {
    if (keepHudTexts) hudTexts.push_back(HudText{x, y, font, std::string(text)});
}
