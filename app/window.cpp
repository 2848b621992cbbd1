// TfrmZrStart: construction of everything fixed for the run, and the routing
// of the platform's events to the game's handlers.
#include "app/window.h"

#include <fstream>

#include "app/new_game.h"
#include "app/recorder.h"
#include "app/replay.h"
#include "media/help_browser.h"
#include "persist/save_file.h"
#include "persist/save_panel_view.h"
#include "sim/tick.h"
#include "state/helpers.h"
#include "app/events_file.h"

namespace {

// Reads the first 40 lines of the callsign words file; missing lines stay empty.
void readCallsignWords(GameState& s) {
    const std::string path = s.services->findFile("Vekorath.unt");
    std::ifstream in(path.empty() ? std::string("Vekorath.unt") : path);
    if (path.empty() || !in) throw StartupError("Cannot open file \"Vekorath.unt\". File not found.");
    std::string line;
    for (int k = 0; k < 40 && std::getline(in, line); ++k) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        s.callsignWords[k] = line;
    }
}

}  // namespace

TfrmZrStart::TfrmZrStart(Services& services, int screenWidth, int screenHeight, uint64_t seed,
                         const std::string& programFolder)
    : state_(std::make_unique<GameState>()), sectors_(std::make_unique<SectorIndex>()) {
    GameState& s = *state_;
    s.services = &services;
    // 4, 5. Program folder and the random seed.
    s.programFolder = programFolder;
    s.rng.seed(seed);
    // 6. Screen size and what follows from it.
    setScreenSize(s, screenWidth, screenHeight);
    // 7, 8. Calm music from the start, when its file is there.
    s.musicPlaying = 1;
    s.musicWanted = 1;
    const std::string music = services.findFile("Vek1.mid");
    if (!music.empty() && services.musicOpen(music)) services.musicPlay();
    // 2, 9. The frame and the minimap.
    s.backBuffer.setSize(screenWidth, screenHeight);
    s.minimapBitmap.setSize(128, 128);
    s.minimapBitmap.brushColour = platform::Black;
    s.minimapBitmap.fillRect(0, 0, 128, 128);
    // 10. The idle hook.
    s.idleHookInstalled = true;
    // 11. The cursor at start-up.
    s.cursorSlot = 6;
    // 12, 13. Buttons and text tables.
    fillHudButtons(s);
    fillTextTables(s);
    // 14. Callsign words.
    readCallsignWords(s);
    // 16. The pictures and the sprite tables: built in, shared by every window.
    s.art = gameArt();
    help_ = std::make_unique<HelpBrowser>(programFolder, screenWidth, screenHeight);
}

void TfrmZrStart::answerHelpRequest() {
    if (!state_->helpOpenRequested) return;
    help_->answerRequest(*state_);
    frameDirty_ = true;
}

TfrmZrStart::~TfrmZrStart() = default;

void TfrmZrStart::restorePlace(const WindowPlace& p) {
    mainTicks_ = p.mainTicks;
    inTitle_ = p.inTitle;
    panelHadPress_ = p.panelHadPress;
    altHeld_ = p.altHeld;
    firstGame_ = p.firstGame;
    if (!inTitle_) title_.introBitmap.setSize(0, 0);
    frameDirty_ = true;
}

void TfrmZrStart::record(Recorder* recorder) {
    recorder_ = recorder;
    state_->saveAccess = recorder;
}

void TfrmZrStart::replay(ReplayPlayer* player) {
    player_ = player;
    state_->saveAccess = player;
    // The first game's bytes come from the recording (any name does).
    if (player != nullptr && player->startsFromLoad()) firstGame_ = "recorded.gma";
}

bool TfrmZrStart::passes(const InputEvent& e) {
    if (player_ != nullptr && !player_->delivering()) return false;
    if (recorder_ != nullptr) recorder_->event(mainTicks_, e);
    return true;
}

void TfrmZrStart::afterTimer() {
    if (recorder_ != nullptr && state_->gamesStarted > 0)
        if (const std::string why = recorder_->takeFailure(); !why.empty()) postMessage(*state_, why);
    if (player_ != nullptr && !player_->delivering()) {
        player_->playDue(*this);
        if (player_->done()) state_->terminate = true;
    }
}

namespace {

InputEvent mouseEvent(InputEvent::Type type, MouseButton b, ShiftState sh, int x, int y) {
    InputEvent e;
    e.type = type;
    e.button = b;
    e.shift = sh;
    e.x = x;
    e.y = y;
    return e;
}

InputEvent keyEvent(InputEvent::Type type, int key, ShiftState sh) {
    InputEvent e;
    e.type = type;
    e.key = key;
    e.shift = sh;
    return e;
}

}  // namespace

void TfrmZrStart::FormCreate() {
    title_.fill(*state_);
    state_->tmrStartEnabled = true;
    state_->tmrStartInterval = 2500;
    afterTimer();
}

void TfrmZrStart::WhenIdle() {
    if (!state_->idleHookInstalled) return;
    title_.frame(*state_);
    frameDirty_ = true;
}

void TfrmZrStart::onStartTimer() {
    if (player_ != nullptr && !player_->delivering()) return;
    if (recorder_ != nullptr) recorder_->startTimer(mainTicks_);
    Start(*state_);
    if (!firstGame_.empty()) {
        readSavedGame(*state_, firstGame_);
        firstGame_.clear();
    }
    inTitle_ = false;
    title_.introBitmap.setSize(0, 0);
    afterTimer();
}

void TfrmZrStart::onMainTimer() {
    tmrMainTimer(*state_, *sectors_);
    ++mainTicks_;
    autosave_.afterTick(*state_);
    frameDirty_ = true;
    if (recorder_ != nullptr) recorder_->afterTick(mainTicks_, *state_);
    afterTimer();
}

void TfrmZrStart::FormDestroy() {
    if (recorder_ != nullptr) recorder_->finish(mainTicks_, *state_);
    state_->cursorSlot = 0;
}

// The load/save panel lies over the game surface: presses, moves and the
// wheel on it are its own; everything else goes to the paint box's handlers.
void TfrmZrStart::mouseDown(MouseButton b, ShiftState sh, int x, int y, bool doubleClick) {
    InputEvent e = mouseEvent(InputEvent::Type::MouseDown, b, sh, x, y);
    e.doubleClick = doubleClick;
    if (!passes(e)) return;
    GameState& s = *state_;
    if (s.helpVisible) {
        help_->mouseDown(b == MouseButton::Left, x, y);
        frameDirty_ = true;
        return;
    }
    if (savePanelContains(s, x, y)) {
        if (b == MouseButton::Left) {
            panelHadPress_ = true;
            savePanelMouseDown(s, x, y, doubleClick);
        }
        return;
    }
    panelHadPress_ = false;
    DrawBoxMouseDown(s, b, sh, x, y);
}

void TfrmZrStart::mouseMove(ShiftState sh, int x, int y) {
    if (!passes(mouseEvent(InputEvent::Type::MouseMove, MouseButton::Left, sh, x, y))) return;
    GameState& s = *state_;
    if (s.helpVisible) {
        help_->mouseMove(x, y);
        frameDirty_ = true;
        return;
    }
    if (savePanelContains(s, x, y)) {
        savePanelMouseMove(s, x, y);
        return;
    }
    s.applicationHint.clear();
    DrawBoxMouseMove(s, sh, x, y);
}

void TfrmZrStart::mouseUp(MouseButton b, ShiftState sh, int x, int y) {
    if (!passes(mouseEvent(InputEvent::Type::MouseUp, b, sh, x, y))) return;
    if (state_->helpVisible) {
        help_->mouseUp(*state_, b == MouseButton::Left, x, y);
        frameDirty_ = true;
        return;
    }
    if (panelHadPress_ && b == MouseButton::Left) {
        panelHadPress_ = false;
        return;
    }
    DrawBoxMouseUp(*state_, b, sh, x, y);
    answerHelpRequest();
}

// delta: 120 per notch of the wheel, positive away from the user.
void TfrmZrStart::mouseWheel(int delta) {
    InputEvent e;
    e.type = InputEvent::Type::Wheel;
    e.delta = delta;
    if (!passes(e)) return;
    GameState& s = *state_;
    const int notches = delta / 120 != 0 ? delta / 120 : (delta > 0 ? 1 : delta < 0 ? -1 : 0);
    if (s.helpVisible) {
        help_->mouseWheel(notches);
        frameDirty_ = true;
        return;
    }
    if (s.savePanel.visible) savePanelWheel(s, notches);
}

// While the panel's field has the focus, its editing keys stay in it; the
// game's own keys (Enter, Esc, the F-keys) go on to FormKeyDown.
void TfrmZrStart::keyDown(int key, ShiftState sh) {
    if (!passes(keyEvent(InputEvent::Type::KeyDown, key, sh))) return;
    GameState& s = *state_;
    // The window gives Shift, Ctrl and Alt with each key; the headless
    // driver's events give Alt only as a key of its own.
    if (key == vk::Menu) altHeld_ = true;
    sh.alt = sh.alt || altHeld_;
    if (s.helpVisible) {
        help_->keyDown(s, key, sh.alt);
        frameDirty_ = true;
        return;
    }
    if (s.savePanel.visible && s.savePanelFocus && !sh.ctrl && savePanelEditKey(s, key)) return;
    FormKeyDown(s, key, sh);
    answerHelpRequest();
}

void TfrmZrStart::keyUp(int key, ShiftState sh) {
    if (!passes(keyEvent(InputEvent::Type::KeyUp, key, sh))) return;
    if (key == vk::Menu) altHeld_ = false;
    if (state_->helpVisible) return;  // the help area took the key
    FormKeyUp(*state_, key, sh);
}

void TfrmZrStart::textInput(const std::string& text) {
    InputEvent e;
    e.type = InputEvent::Type::Text;
    e.text = text;
    if (!passes(e)) return;
    GameState& s = *state_;
    if (!s.helpVisible && s.savePanel.visible && s.savePanelFocus) savePanelText(s, text);
}

platform::Bitmap& TfrmZrStart::composeFrame() {
    frameDirty_ = false;
    if (inTitle_ && title_.introBitmap.width() > 0) return title_.introBitmap;
    // The picture under a panel is only made once a panel is first shown.
    if ((state_->helpVisible || state_->savePanel.visible) && screen_.width() != state_->screenWidth)
        screen_.setSize(state_->screenWidth, state_->screenHeight);
    if (state_->helpVisible) {
        // The help area covers the whole game surface.
        answerHelpRequest();
        frameDirty_ = false;
        help_->draw(screen_);
        return screen_;
    }
    // With no panel over it the frame is the back buffer itself: no copy.
    if (!state_->savePanel.visible) return state_->backBuffer;
    screen_.copyMode = platform::CopyMode::Copy;
    screen_.copyRect(0, 0, state_->backBuffer, 0, 0, state_->screenWidth, state_->screenHeight);
    drawSavePanel(*state_, screen_);
    return screen_;
}
