// Program entry: the options, SDL set-up, the game window TfrmZrStart over
// the whole screen (or in a window), its message loop, and the standard error
// box when start-up fails.
#include <SDL.h>

#include <chrono>
#include <csignal>
#include <ctime>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>

#include "app/frame_log.h"
#include "app/options.h"
#include "app/recorder.h"
#include "app/replay.h"
#include "app/screen_scale.h"
#include "app/tick_log.h"
#include "app/window.h"
#include "app/xdg_folders.h"
#include "persist/save_folder.h"
#include "platform/sdl/audio_mixer.h"
#include "platform/sdl/cursors.h"
#include "platform/sdl/game_loop.h"
#include "platform/sdl/presenter.h"
#include "platform/sdl/replay_viewer.h"
#include "platform/sdl/sdl_services.h"
#include "platform/sdl/window_fit.h"
#include "platform/sdl/window_identity.h"
#include "platform/sdl/x11_errors.h"

namespace {

std::string programFolder() {
    std::string folder = "./";
    if (char* base = SDL_GetBasePath()) {
        folder = base;
        SDL_free(base);
        if (folder.empty() || folder.back() != '/') folder += '/';
    }
    return folder;
}

bool drawsNowhere() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
}

// An X display that is named but did not answer (a server still starting, a
// busy one) gets a few more tries before the game gives up on it.
bool retryX11() {
    if (SDL_getenv("DISPLAY") == nullptr) return false;
    for (int attempt = 0; attempt < 5; ++attempt) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_Delay(200);
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        const bool up = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, nullptr);
        if (up && !drawsNowhere()) return true;
    }
    return false;
}

// A framed window goes wholly on the desktop's usable area (display 0, less
// its panels). When `asked` names where its size came from, a size larger
// than that area is refused there, before any window opens (false, told).
bool placeFramedWindow(WindowShape& shape, const std::string& asked) {
    SDL_Rect r{shape.x, shape.y, shape.width, shape.height};
    if (SDL_GetDisplayUsableBounds(0, &r) != 0 || r.w <= 0 || r.h <= 0) {
        shape.x = shape.y = SDL_WINDOWPOS_CENTERED;  // nothing known: the window system's choice
        return true;
    }
    const DesktopArea usable{r.x, r.y, r.w, r.h};
    if (!asked.empty()) {
        if (const std::string why = windowFitFault(shape.width, shape.height, usable); !why.empty()) {
            std::fprintf(stderr, "vekorath: %s: %s\n", asked.c_str(), why.c_str());
            return false;
        }
    }
    placeWindow(shape.width, shape.height, usable, shape.x, shape.y);
    return true;
}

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
    passLateWakeups();
    SDL_SetHint(SDL_HINT_APP_NAME, "VEKorath");
    nameWindowClass();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        showErrorBox(nullptr, std::string("Cannot start the display: ") + SDL_GetError());
        return 1;
    }
    // Without a window system SDL falls back to drawing nowhere; the game would
    // then run unseen until killed. Only when asked for by name is that wanted.
    if (SDL_getenv("SDL_VIDEODRIVER") == nullptr && drawsNowhere() && !retryX11()) {
        // The box is shown with SDL shut down: its X11 box does not work
        // beside the driver that draws nowhere.
        SDL_Quit();
        showErrorBox(nullptr, "Cannot start the display: no window system is available.");
        return 1;
    }
    SDL_Rect bounds{0, 0, 1024, 768};
    if (SDL_GetDisplayBounds(0, &bounds) != 0 || bounds.w <= 0 || bounds.h <= 0) bounds = SDL_Rect{0, 0, 1024, 768};
    WindowShape shape{bounds.x, bounds.y, bounds.w, bounds.h, false, 1};
    int scale = settings.scale;
    if (replaying) {
        // The game's screen as recorded, in a window of its own.
        const RecordingHeader& h = recording.summary().header;
        shape = WindowShape{bounds.x, bounds.y, h.width * h.scale, h.height * h.scale, true, h.scale};
        scale = h.scale;
    } else if (settings.windowed) {
        shape.framed = true;
        shape.width = settings.windowWidth;
        shape.height = settings.windowHeight;
    }
    if (shape.framed && !placeFramedWindow(shape, settings.windowed && !replaying ? settings.windowedFrom : "")) {
        SDL_Quit();
        return 2;
    }
    GameScreen screen;
    if (const std::string why = fitGameScreen(shape.width, shape.height, scale, screen); !why.empty()) {
        SDL_Quit();
        std::fprintf(stderr, "vekorath: --scale: %s\n", why.c_str());
        return 2;
    }
    shape.scale = screen.scale;
    const std::string folder = programFolder();
    const char* tickLogPath = SDL_getenv("VEKORATH_TICK_LOG");
    TickLog tickLog(tickLogPath != nullptr ? tickLogPath : "");
    const char* frameLogPath = SDL_getenv("VEKORATH_FRAME_LOG");
    FrameLog frameLog(frameLogPath != nullptr ? frameLogPath : "");

    // A start-up failure is told once everything is shut down: SDL's X11 box
    // runs in a forked copy of the process, and a fork beside the audio and
    // timer threads can leave the copy waiting on a lock no thread will free.
    std::string failure;
    int status = 0;
    {
        const double speed = replaying && !settings.speedOnCommandLine ? recording.summary().header.speed : settings.speed;
        const uint64_t seed = replaying ? recording.summary().header.seed : settings.seedGiven ? settings.seed : clockSeed();
        std::unique_ptr<Recorder> recorder;
        std::unique_ptr<ReplayPlayer> player;
        if (replaying) {
            player = std::make_unique<ReplayPlayer>(std::move(recording));
        } else if (!settings.record.empty() || !settings.recordDir.empty()) {
            const std::string path = !settings.record.empty() ? settings.record : datedRecordingPath(settings.recordDir);
            recorder = std::make_unique<Recorder>(path, RecordingHeader{seed, screen.width, screen.height, screen.scale, speed},
                                                  settings.recordStates);
        }
        // No audio device is no error: the game then runs silent.
        AudioMixer mixer;
        if (settings.music || settings.sound) mixer.open();
        mixer.setGains(settings.musicVolume / 100.0f, settings.soundVolume / 100.0f);
        SdlServices services(mixer, folder, settings.music, settings.sound);
        std::unique_ptr<TfrmZrStart> game;
        try {
            game = std::make_unique<TfrmZrStart>(services, screen.width, screen.height, seed, folder);
            game->state().saveFolder = chooseSaveFolder(folder, dataHome());
            if (player) {
                // Loads come from the recording; nothing is saved.
                game->replay(player.get());
            } else {
                game->record(recorder.get());
                game->startFrom(settings.load);
                game->setAutosave(autosaveTicks(settings.autosaveMinutes, settings.speed));
            }
        } catch (const std::exception& e) {
            failure = e.what();
        } catch (...) {
            failure = "Unknown error";
        }
        if (game) {
            Presenter presenter;
            if (!presenter.open(shape)) {
                failure = std::string("Cannot open the game window: ") + SDL_GetError();
            } else {
                services.setParentWindow(presenter.window());
                CursorSet cursors;
                GameLoop loop(*game, presenter, cursors, speed, &tickLog, &frameLog);
                // A replay is shown with its bar: pause, speed and seeking.
                std::unique_ptr<ReplayViewer> viewer;
                if (player)
                    viewer = std::make_unique<ReplayViewer>(*game, *player, services, folder, speed, screen.width,
                                                            screen.height);
                loop.setViewer(viewer.get());
                services.gameWindowBox = [&loop](const std::string& title, const std::string& text) {
                    return loop.drawnBox(title, text);
                };
                loop.run();
                services.gameWindowBox = nullptr;
                services.setParentWindow(nullptr);
                if (player) {
                    for (const std::string& line : player->log()) std::printf("%s\n", line.c_str());
                    if (!player->done()) std::printf("the replay was closed at tick %d\n", game->mainTicks());
                    std::fflush(stdout);
                    status = player->exitStatus();
                }
                viewer.reset();
                game.reset();
            }
        }
    }
    SDL_Quit();
    if (failure.empty()) return status;
    showErrorBox(nullptr, failure);
    return 1;
}
