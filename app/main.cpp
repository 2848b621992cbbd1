// Program entry: the options, then the game window TfrmZrStart over the
// whole screen (or in a window) on SDL (platform/sdl/window_program.h), or
// the options' own answer when they end the program.
#include <chrono>
#include <csignal>
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/key_settings.h"
#include "app/modern_settings.h"
#include "app/options.h"
#include "app/recorder.h"
#include "app/replay_controls.h"
#include "app/replay.h"
#include "app/screen_scale.h"
#include "app/window.h"
#include "app/xdg_folders.h"
#include "persist/save_folder.h"
#include "platform/sdl/key_names.h"
#include "platform/sdl/window_program.h"
#include "resources/builtin/builtin_art.h"
#include "resources/program_icon.h"

#ifndef VEK_WINDOW_CLASS
#define VEK_WINDOW_CLASS "vekorath"
#endif

namespace {

uint64_t clockSeed() {
    return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// A recording's file in folder, named by the local date and time.
std::string datedRecordingPath(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char name[64];
    std::strftime(name, sizeof name, "vekorath-%Y-%m-%d-%H%M%S", &local);
    std::string path = folder + name + ".rec";
    std::error_code ec;
    for (int k = 2; std::filesystem::exists(path, ec); ++k) path = folder + name + "-" + std::to_string(k) + ".rec";
    return path;
}

// The game of the options on the window's services: a new one, one loaded
// or recorded, or the replay of a recording.
class GameProgram : public WindowProgram {
public:
    GameProgram(const Settings& settings, RecordingReader recording, const KeyBindings& keys, double speed)
        : settings_(settings), recording_(std::move(recording)), keys_(keys), speed_(speed) {}

    std::string fitScreen(int width, int height, int scale, int& chosenScale) override {
        const std::string why = fitGameScreen(width, height, scale, screen_);
        chosenScale = screen_.scale;
        return why;
    }

    WindowHandlers& makeGame(Services& services, const std::string& folder) override {
        const bool replaying = !settings_.replay.empty();
        const uint64_t seed =
            replaying ? recording_.summary().header.seed : settings_.seedGiven ? settings_.seed : clockSeed();
        if (replaying) {
            player_ = std::make_unique<ReplayPlayer>(std::move(recording_));
        } else if (!settings_.record.empty() || !settings_.recordDir.empty()) {
            const std::string path = !settings_.record.empty() ? settings_.record : datedRecordingPath(settings_.recordDir);
            RecordingHeader header{seed, screen_.width, screen_.height, screen_.scale, speed_};
            header.keys = keys_;
            header.modern = settings_.modern;
            recorder_ = std::make_unique<Recorder>(path, header, settings_.recordStates);
        }
        game_ = std::make_unique<TfrmZrStart>(services, screen_.width, screen_.height, seed, folder);
        game_->state().saveFolder = chooseSaveFolder(folder, dataHome());
        // The mended controls: a replay's from its recording, the drawn and heard ones the player's.
        game_->state().modern = player_ ? replayedModern(player_->header().modern, settings_.modern) : settings_.modern;
        game_->state().keyBindings = player_ ? player_->header().keys : keys_;
        nameKeysInHints(game_->state(), nameOfVirtualKey);
        if (player_) {
            // Loads come from the recording; nothing is saved.
            game_->replay(player_.get());
            controls_ = std::make_unique<ReplayViewerControls>(*game_, *player_, services, folder, screen_.width);
        } else {
            game_->record(recorder_.get());
            game_->startFrom(settings_.load);
            game_->setAutosave(autosaveTicks(settings_.autosaveMinutes, settings_.speed));
        }
        return *game_;
    }

    ReplayControls* replayControls() override { return controls_.get(); }

    int finish(bool ran) override {
        int status = 0;
        if (ran && player_) {
            for (const std::string& line : player_->log()) std::printf("%s\n", line.c_str());
            if (!player_->done()) std::printf("the replay was closed at tick %d\n", game_->mainTicks());
            std::fflush(stdout);
            status = player_->exitStatus();
        }
        controls_.reset();
        game_.reset();
        return status;
    }

private:
    const Settings& settings_;
    RecordingReader recording_;
    KeyBindings keys_;
    double speed_;
    GameScreen screen_;
    std::unique_ptr<Recorder> recorder_;
    std::unique_ptr<ReplayPlayer> player_;
    std::unique_ptr<TfrmZrStart> game_;
    std::unique_ptr<ReplayViewerControls> controls_;  // a replay's seeks and bar, made with its game
};

}  // namespace

int main(int argc, char** argv) {
    // A write past the file-size limit then fails (EFBIG) and the save says
    // "I cannot :-<" instead of the signal ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    // Bad options are told before anything opens: the game never starts half-configured.
    const OptionsOutcome options = readOptions(argc, argv, configHome() + "vekorath/settings.ini");
    if (!options.start) {
        std::fputs(options.output.c_str(), stdout);
        if (!options.error.empty()) std::fprintf(stderr, "%s\n", options.error.c_str());
        return options.status;
    }
    const Settings& settings = options.settings;
    // The [keys] section names keys as SDL does; a bad or doubled one stops the start.
    KeyBindings keys;
    if (const std::string why = resolveKeySettings(settings.keys, virtualKeyNamed, keys); !why.empty()) {
        std::fprintf(stderr, "vekorath: %s\n", why.c_str());
        return 2;
    }
    // A replay takes the start of the game from its recording, which must be sound before anything opens.
    RecordingReader recording;
    if (!settings.replay.empty()) {
        if (const std::string why = loadRecording(settings.replay, recording); !why.empty()) {
            std::fprintf(stderr, "vekorath: --replay: %s\n", why.c_str());
            return 2;
        }
    }
    if (!settings.record.empty()) {
        if (const std::string why = recordingFileFault(settings.record); !why.empty()) {
            std::fprintf(stderr, "vekorath: --record: \"%s\": %s\n", settings.record.c_str(), why.c_str());
            return 2;
        }
    }
    const bool replaying = !settings.replay.empty();
    WindowRequest request;
    request.scale = settings.scale;
    if (replaying) {
        // The game's screen as recorded, in a window of its own.
        const RecordingHeader& h = recording.summary().header;
        request.framed = true;
        request.width = h.width * h.scale;
        request.height = h.height * h.scale;
        request.scale = h.scale;
    } else if (settings.windowed) {
        request.framed = true;
        request.width = settings.windowWidth;
        request.height = settings.windowHeight;
        request.sizeFrom = settings.windowedFrom;
    }
    request.resizable = settings.modern.resizable;
    request.mixedEffects = settings.modern.mixedEffects;
    request.music = settings.music;
    request.sound = settings.sound;
    request.musicVolume = settings.musicVolume;
    request.soundVolume = settings.soundVolume;
    request.speed = replaying && !settings.speedOnCommandLine ? recording.summary().header.speed : settings.speed;
    for (int slot = 1; slot <= 6; ++slot) request.cursors[slot - 1] = builtinCursor(slot);
    request.windowClass = VEK_WINDOW_CLASS;
    request.icon = programIcon(WindowRequest::IconSize);
    GameProgram program(settings, std::move(recording), keys, request.speed);
    return runWindowProgram(request, program);
}
