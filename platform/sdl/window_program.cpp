// runWindowProgram: SDL up, the window's shape from the display, the audio
// and the services, the game, the window and its loop, then everything shut
// down before a start-up failure is told.
#include "platform/sdl/window_program.h"

#include <SDL.h>

#include <cstdio>
#include <exception>
#include <memory>

#include "platform/sdl/audio_mixer.h"
#include "platform/sdl/cursors.h"
#include "platform/sdl/game_loop.h"
#include "platform/sdl/presenter.h"
#include "platform/sdl/replay_viewer.h"
#include "platform/sdl/run_log.h"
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

}  // namespace

int runWindowProgram(const WindowRequest& request, WindowProgram& program) {
    passLateWakeups();
    SDL_SetHint(SDL_HINT_APP_NAME, "VEKorath");
    if (!request.windowClass.empty()) nameWindowClass(request.windowClass);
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
    if (request.framed) {
        shape.framed = true;
        shape.width = request.width;
        shape.height = request.height;
        shape.resizable = request.resizable;
        if (!placeFramedWindow(shape, request.sizeFrom)) {
            SDL_Quit();
            return 2;
        }
    }
    if (const std::string why = program.fitScreen(shape.width, shape.height, request.scale, shape.scale);
        !why.empty()) {
        SDL_Quit();
        std::fprintf(stderr, "vekorath: --scale: %s\n", why.c_str());
        return 2;
    }
    const std::string folder = programFolder();
    RunLog tickLog(SDL_getenv("VEKORATH_TICK_LOG"), RunLog::Lines::Ticks);
    RunLog frameLog(SDL_getenv("VEKORATH_FRAME_LOG"), RunLog::Lines::Frames);

    // A start-up failure is told once everything is shut down: SDL's X11 box
    // runs in a forked copy of the process, and a fork beside the audio and
    // timer threads can leave the copy waiting on a lock no thread will free.
    std::string failure;
    int status = 0;
    {
        // No audio device is no error: the game then runs silent.
        AudioMixer mixer;
        if (request.music || request.sound) mixer.open();
        mixer.setGains(request.musicVolume / 100.0f, request.soundVolume / 100.0f);
        SdlServices services(mixer, folder, request.music, request.sound);
        services.setMixedEffects(request.mixedEffects);
        WindowHandlers* game = nullptr;
        try {
            game = &program.makeGame(services, folder);
        } catch (const std::exception& e) {
            failure = e.what();
        } catch (...) {
            failure = "Unknown error";
        }
        if (game != nullptr) {
            Presenter presenter;
            bool ran = false;
            if (!presenter.open(shape)) {
                failure = std::string("Cannot open the game window: ") + SDL_GetError();
            } else {
                if (!request.icon.empty()) setWindowIcon(presenter.window(), request.icon, WindowRequest::IconSize);
                services.setParentWindow(presenter.window());
                CursorSet cursors(request.cursors);
                GameLoop loop(*game, presenter, cursors, request.speed, &tickLog, &frameLog);
                std::unique_ptr<ReplayViewer> viewer;
                if (ReplayControls* controls = program.replayControls())
                    viewer = std::make_unique<ReplayViewer>(*controls, request.speed, shape.height / shape.scale);
                loop.setViewer(viewer.get());
                services.gameWindowBox = [&loop](const std::string& title, const std::string& text) {
                    return loop.drawnBox(title, text);
                };
                loop.run();
                services.gameWindowBox = nullptr;
                services.setParentWindow(nullptr);
                loop.setViewer(nullptr);
                viewer.reset();
                ran = true;
            }
            status = program.finish(ran);
        }
    }
    SDL_Quit();
    if (failure.empty()) return status;
    showErrorBox(nullptr, failure);
    return 1;
}
