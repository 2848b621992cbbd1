// GameLoop: events, timers, idle frames, presenting and the cursor.
#include "platform/sdl/game_loop.h"

#include <algorithm>
#include <exception>

#include "platform/sdl/drawn_message_box.h"
#include "platform/sdl/key_codes.h"
#include "platform/sdl/sdl_services.h"
#include "platform/sdl/text_encoding.h"

namespace {

constexpr int MainInterval = 50000;  // microseconds, tmrMain at speed 1

// The loop's clock in microseconds: the timers of a fast game are a few
// milliseconds apart, and whole milliseconds would make their ticks uneven.
uint64_t clockNow() {
    static const uint64_t frequency = SDL_GetPerformanceFrequency();
    const uint64_t c = SDL_GetPerformanceCounter();
    return c / frequency * 1000000 + c % frequency * 1000000 / frequency;
}

ShiftState shiftFrom(Uint16 mod) {
    ShiftState s;
    s.shift = (mod & KMOD_SHIFT) != 0;
    s.ctrl = (mod & KMOD_CTRL) != 0;
    s.alt = (mod & KMOD_ALT) != 0;
    return s;
}

bool buttonFrom(Uint8 b, MouseButton& out) {
    switch (b) {
    case SDL_BUTTON_LEFT: out = MouseButton::Left; return true;
    case SDL_BUTTON_RIGHT: out = MouseButton::Right; return true;
    case SDL_BUTTON_MIDDLE: out = MouseButton::Middle; return true;
    default: return false;
    }
}

}  // namespace

GameLoop::GameLoop(WindowHandlers& game, Presenter& presenter, CursorSet& cursors, double speed, RunLog* tickLog,
                   RunLog* frameLog)
    : game_(game), presenter_(presenter), cursors_(cursors),
      mainInterval_(static_cast<int>(MainInterval / speed)), tickLog_(tickLog), frameLog_(frameLog) {
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0)
        framePeriod_ = static_cast<uint32_t>(std::clamp(1000 / mode.refresh_rate, 8, 50)) * 1000;
}

template <class F> void GameLoop::guarded(F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        reportError(e.what());
    } catch (...) {
        reportError("Unknown error");
    }
    afterHandler();
}

void GameLoop::reportError(const std::string& text) {
    if (!drawnBox("VEKorath", latin1ToUtf8(text))) showErrorBox(nullptr, text);
    cursors_.forget();
}

bool GameLoop::drawnBox(const std::string& title, const std::string& text) {
    // The box comes from inside a handler: what that handler changed (a load
    // or save hides its panel first) is shown behind it, not the frame before.
    // (A frame that cannot be composed leaves the last one behind the box.)
    try {
        presenter_.present(game_.composeFrame());
    } catch (...) {
    }
    const bool shown = runDrawnMessageBox(presenter_, title, text);
    cursors_.forget();
    cursors_.show(game_.windowFields().cursorSlot);
    presenter_.represent();
    return shown;
}

void GameLoop::afterHandler() {
    const WindowFields w = game_.windowFields();
    cursors_.show(w.cursorSlot);
    if (w.terminate) quit_ = true;
}

void GameLoop::run() {
    guarded([&] { game_.FormCreate(); });
    if (viewer_ != nullptr) guarded([&] { viewer_->begin(); });
    // The window appeared under the pointer: tell the game where it is, as a
    // window system does with a first mouse move (else it reads 0, 0). A
    // pointer outside it is away, so the edge of 0, 0 does not scroll.
    int x = 0, y = 0;
    SDL_PumpEvents();
    heldMods_ = static_cast<Uint16>(SDL_GetModState());
    if (presenter_.pointerInFrame(x, y)) guarded([&] { game_.mouseMove(shiftFrom(heldMods_), x, y); });
    else guarded([&] { game_.mouseLeave(); });
    presentIfDirty();
    while (!quit_) {
        SDL_Event ev;
        while (!quit_ && SDL_PollEvent(&ev) != 0) handleEvent(ev);
        if (quit_) break;
        fireTimers();
        if (quit_) break;
        uint64_t now = clockNow();
        runIdle(now);
        if (quit_) break;
        presentIfDirty();
        now = clockNow();
        if (viewer_ != nullptr) runViewerIndex(now);
        if (quit_) break;
        now = clockNow();
        const int timeout = waitTimeout(now);
        if (timeout > 0 && SDL_WaitEventTimeout(&ev, timeout) != 0) handleEvent(ev);
    }
    guarded([&] { game_.FormDestroy(); });
    cursors_.show(0);
    presenter_.releaseFrame();
}

void GameLoop::followTimers(uint64_t now) {
    const WindowFields w = game_.windowFields();
    if (viewer_ != nullptr) tmrMain_.follow(w.mainTimer && !viewer_->paused(), viewer_->mainInterval(), now);
    else tmrMain_.follow(w.mainTimer, mainInterval_, now);
    tmrStart_.follow(w.startTimer, w.startIntervalMs * 1000, now);
}

void GameLoop::fireTimers() {
    followTimers(clockNow());
    const uint64_t now = clockNow();
    // Each timer fires at most once here: firing moves it past now.
    for (;;) {
        const int which = nextDueTimer(tmrMain_, tmrStart_, now);
        if (which < 0) break;
        if (which == 0) {
            tmrMain_.fired(now);
            guarded([&] { game_.onMainTimer(); });
            if (viewer_ != nullptr) guarded([&] { viewer_->afterTick(); });
            if (tickLog_ != nullptr) tickLog_->note(game_.mainTicks());
        } else {
            tmrStart_.fired(now);
            guarded([&] { game_.onStartTimer(); });
        }
        followTimers(clockNow());
        if (quit_) return;
    }
    presentIfDirty();
}

void GameLoop::runIdle(uint64_t now) {
    const bool installed = game_.windowFields().idleHook;
    if (installed && !idleWasInstalled_) nextIdle_ = now;
    idleWasInstalled_ = installed;
    if (!installed || now < nextIdle_) return;
    if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;  // idle means an empty queue
    guarded([&] { game_.WhenIdle(); });
    nextIdle_ += framePeriod_;
    if (nextIdle_ <= now) nextIdle_ = now + framePeriod_;
}

// The index runs until the next timer is due (a few milliseconds at most,
// so that the window's events wait no longer).
void GameLoop::runViewerIndex(uint64_t now) {
    if (!viewer_->indexing()) return;
    uint64_t until = now + 20000;
    if (tmrMain_.enabled) until = std::min(until, tmrMain_.due);
    if (tmrStart_.enabled) until = std::min(until, tmrStart_.due);
    if (until > now + 1000) guarded([&] { viewer_->indexFor(static_cast<int>(until - now - 1000)); });
    presentIfDirty();
}

// In whole milliseconds, rounded up, as SDL waits.
int GameLoop::waitTimeout(uint64_t now) const {
    if (viewer_ != nullptr && viewer_->indexing()) return 0;
    uint64_t until = now + 1000000;
    if (tmrMain_.enabled) until = std::min(until, tmrMain_.due);
    if (tmrStart_.enabled) until = std::min(until, tmrStart_.due);
    if (game_.windowFields().idleHook) until = std::min(until, nextIdle_);
    return until > now ? static_cast<int>((until - now + 999) / 1000) : 0;
}

void GameLoop::presentIfDirty() {
    const bool bar = viewer_ != nullptr && viewer_->dirty();
    if (!game_.frameDirty() && !bar) return;
    if (game_.frameDirty()) {
        // Under a replay's bar the window is updated once, with the bar.
        guarded([&] { presenter_.present(game_.composeFrame(), viewer_ == nullptr); });
        if (frameLog_ != nullptr) frameLog_->note(game_.mainTicks());
    }
    if (viewer_ != nullptr) guarded([&] { viewer_->show(presenter_); });
}

void GameLoop::handleEvent(const SDL_Event& ev) {
    if (viewer_ != nullptr) {
        bool taken = false;
        guarded([&] { taken = viewer_->handle(ev); });
        if (taken) {
            presentIfDirty();
            return;
        }
    }
    switch (ev.type) {
    case SDL_QUIT:
        quit_ = true;
        break;
    case SDL_WINDOWEVENT:
        if (ev.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
        else if (ev.window.event == SDL_WINDOWEVENT_EXPOSED || ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            presenter_.represent();
        else windowChange(ev.window);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        MouseButton b;
        if (!buttonFrom(ev.button.button, b)) break;
        const int x = std::clamp(ev.button.x, 0, presenter_.width() - 1);
        const int y = std::clamp(ev.button.y, 0, presenter_.height() - 1);
        const ShiftState sh = shiftFrom(heldMods_);
        // The window system's own double click: its time and distance, not ours.
        const bool doubleClick = ev.button.clicks >= 2;
        if (ev.type == SDL_MOUSEBUTTONDOWN) guarded([&] { game_.mouseDown(b, sh, x, y, doubleClick); });
        else guarded([&] { game_.mouseUp(b, sh, x, y); });
        break;
    }
    case SDL_MOUSEMOTION: {
        const int x = std::clamp(ev.motion.x, 0, presenter_.width() - 1);
        const int y = std::clamp(ev.motion.y, 0, presenter_.height() - 1);
        const ShiftState sh = shiftFrom(heldMods_);
        guarded([&] { game_.mouseMove(sh, x, y); });
        break;
    }
    case SDL_MOUSEWHEEL: {
        // One notch is 120, positive away from the user, as the window system counts it.
        int notches = ev.wheel.y;
        if (ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
        if (notches != 0) guarded([&] { game_.mouseWheel(notches * 120); });
        break;
    }
    case SDL_KEYDOWN: {
        // Each key event carries the modifiers as they stood when it happened;
        // the mouse events after it in the queue take them from here.
        heldMods_ = ev.key.keysym.mod;
        const SDL_Keycode k = ev.key.keysym.sym;
        // The close key, also when no window manager takes it.
        if (k == SDLK_F4 && (ev.key.keysym.mod & KMOD_ALT) != 0) {
            quit_ = true;
            break;
        }
        const int code = virtualKey(k, ev.key.keysym.mod);
        if (code != 0) guarded([&] { game_.keyDown(code, shiftFrom(ev.key.keysym.mod)); });
        break;
    }
    case SDL_KEYUP: {
        heldMods_ = ev.key.keysym.mod;
        // Every release reaches the game, also of a key it has no code for
        // (0): a release ends the arrow scrolling whatever the key.
        const int code = virtualKey(ev.key.keysym.sym, ev.key.keysym.mod);
        guarded([&] { game_.keyUp(code, shiftFrom(ev.key.keysym.mod)); });
        break;
    }
    case SDL_TEXTINPUT: {
        const std::string text = ev.text.text;
        if (!text.empty()) guarded([&] { game_.textInput(text); });
        break;
    }
    default:
        break;
    }
    presentIfDirty();
}

// The pointer leaving the window and the focus going or coming back reach the
// game as events of their own (minimising counts as losing the focus), each
// change once.
void GameLoop::windowChange(const SDL_WindowEvent& ev) {
    switch (ev.event) {
    case SDL_WINDOWEVENT_LEAVE: guarded([&] { game_.mouseLeave(); }); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
        if (!focused_) break;
        focused_ = false;
        guarded([&] { game_.focusLost(); });
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        if (focused_) break;
        focused_ = true;
        guarded([&] { game_.focusGained(); });
        break;
    default: break;
    }
}
