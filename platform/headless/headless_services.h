// The headless twin of the real services: no audio device, no window. Every
// call is recorded, with the number of main-timer ticks run when it was made,
// so tests and the headless driver's report can read what the game asked for.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "state/services.h"

class HeadlessServices : public Services {
public:
    struct SoundCall { int tick; std::string file; };
    struct MusicCall { int tick; std::string file; int position; };
    struct BoxCall { int tick; std::string text; std::string detail; };

    // Folder of the program (with a trailing '/'); files are looked up in the
    // current folder first, then there.
    explicit HeadlessServices(std::string programFolder);

    void playWav(const std::string& name) override;
    bool musicOpen(const std::string& path) override;
    void musicClose() override;
    void musicPlay() override;
    int musicPosition() override;
    int musicLength() override;
    void musicSeek(int position) override;
    std::string findFile(const std::string& name) override;
    void messageBox(const std::string& text, const std::string& detail) override;
    void messagePosted(std::string_view text) override;
    void hudTextDrawn(int x, int y, const platform::FontSpec& font, std::string_view text) override;

    // Virtual time: the music position advances with the ticks the driver runs.
    void advanceMs(int ms);
    // Ticks counted into the logs.
    std::function<int()> tickSource;

    // The sounds and music are logged only while keepCallLogs is set (an
    // agent's long game keeps none).
    bool keepCallLogs = true;
    std::vector<SoundCall> sounds;
    std::vector<MusicCall> music;
    std::vector<BoxCall> messageBoxes;
    // Texts posted to the message line since the driver last took them
    // (kept only while keepPostedMessages is set).
    bool keepPostedMessages = false;
    std::vector<std::string> postedMessages;
    // Every text the HUD wrote, with its place and font (kept only while
    // keepHudTexts is set).
    struct HudText {
        int x = 0, y = 0;
        platform::FontSpec font;
        std::string text;
    };
    bool keepHudTexts = false;
    std::vector<HudText> hudTexts;
    bool musicOpenNow = false;
    bool musicIsPlaying = false;
    std::string musicFile;

private:
    int tick() const { return tickSource ? tickSource() : 0; }
    std::string programFolder_;
    std::vector<std::pair<std::string, long long>> musicLengths_;  // path, length in ms
    long long musicPosMs_ = 0;
    long long musicLenMs_ = 0;
    int pendingSeek_ = -1;
};
