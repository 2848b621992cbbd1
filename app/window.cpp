// TfrmZrStart: construction of everything fixed for the run, and the routing
// of the platform's events to the game's handlers.
#include "app/window.h"

#include <fstream>

#include "app/new_game.h"
#include "app/recorder.h"
#include "app/replay.h"
#include "input/global_commands.h"
#include "input/panel_clicks.h"
#include "media/help.h"
#include "media/help_browser.h"
#include "persist/save_file.h"
#include "persist/save_panel.h"
#include "persist/save_panel_view.h"
#include "render/pause_mark.h"
#include "render/game_art.h"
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
    // The panel's and the help's commands, for the keys and the screen buttons.
    s.panelCommands = PanelCommands{OpenGame, SaveGAme, LoadSave, CancelSave, Help};
    help_ = std::make_unique<HelpBrowser>(programFolder, screenWidth, screenHeight);
}

void TfrmZrStart::answerHelpRequest() {
    if (!state_->helpOpenRequested) return;
    help_->answerRequest(*state_);
    frameDirty_ = true;
}

TfrmZrStart::~TfrmZrStart() = default;

WindowFields TfrmZrStart::windowFields() const {
    const GameState& s = *state_;
    return WindowFields{s.tmrMainEnabled, s.tmrStartEnabled, s.tmrStartInterval, s.idleHookInstalled, s.cursorSlot,
                        s.terminate};
}

void TfrmZrStart::restorePlace(const WindowPlace& p) {
    mainTicks_ = p.mainTicks;
    inTitle_ = p.inTitle;
    panelHadPress_ = p.panelHadPress;
    altHeld_ = p.altHeld;
    firstGame_ = p.firstGame;
    autoPaused_ = p.autoPaused;
    hoverBeforeAutoPause_ = p.hoverBeforeAutoPause;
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

void TfrmZrStart::FormCreate() {
    title_.fill(*state_);
    // The start menu waits for the player instead of the timer.
    state_->tmrStartEnabled = !state_->modern.startMenu;
    state_->tmrStartInterval = 2500;
    afterTimer();
}

void TfrmZrStart::WhenIdle() {
    if (!state_->idleHookInstalled) return;
    if (state_->helpVisible) return;  // opened from the start menu, the help covers the stars
    title_.frame(*state_);
    if (menuShown()) menu_.draw(title_.introBitmap);
    frameDirty_ = true;
}

void TfrmZrStart::startFirstGame() {
    Start(*state_);
    if (!firstGame_.empty()) {
        readSavedGame(*state_, firstGame_);
        firstGame_.clear();
    }
    inTitle_ = false;
    title_.introBitmap.setSize(0, 0);
}

void TfrmZrStart::onStartTimer() {
    if (player_ != nullptr && !player_->delivering()) return;
    if (recorder_ != nullptr) recorder_->startTimer(mainTicks_);
    startFirstGame();
    afterTimer();
}

void TfrmZrStart::runTitleChoice(TitleChoice c) {
    GameState& s = *state_;
    switch (c) {
    case TitleChoice::NewGame: startFirstGame(); break;
    case TitleChoice::LoadGame:
        // A load needs a galaxy to load into: the new one, with the panel over it.
        startFirstGame();
        OpenGame(s);
        break;
    case TitleChoice::Help:
        Help(s);
        answerHelpRequest();
        break;
    case TitleChoice::Quit: Quit(s); break;
    case TitleChoice::None: break;
    }
    menu_.hovered = TitleChoice::None;
}

void TfrmZrStart::afterHelpInput() {
    frameDirty_ = true;
    if (inTitle_ && !state_->helpVisible) state_->tmrMainEnabled = false;
}

bool TfrmZrStart::paused() const {
    const GameState& s = *state_;
    return !inTitle_ && s.gamesStarted > 0 && !s.tmrMainEnabled && !s.tmrStartEnabled && !s.helpVisible;
}

void TfrmZrStart::notePauseChange(bool wasPaused) {
    if (paused() != wasPaused) autoPaused_ = false;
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
    if (menuShown()) {
        menu_.pressed = b == MouseButton::Left ? TitleMenu::at(s.screenWidth, s.screenHeight, x, y) : TitleChoice::None;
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
    if (s.modern.panelsCatchClicks && panelTakesPress(s, x, y)) return;
    DrawBoxMouseDown(s, b, sh, x, y);
}

void TfrmZrStart::mouseMove(ShiftState sh, int x, int y) {
    if (!passes(mouseEvent(InputEvent::Type::MouseMove, MouseButton::Left, sh, x, y))) return;
    GameState& s = *state_;
    s.pointerAway = false;
    if (s.helpVisible) {
        help_->mouseMove(x, y);
        frameDirty_ = true;
        return;
    }
    // The game's own handler hears the move too: the first tick knows where the pointer is.
    if (menuShown()) menu_.hovered = TitleMenu::at(s.screenWidth, s.screenHeight, x, y);
    if (savePanelContains(s, x, y)) {
        savePanelMouseMove(s, x, y);
        return;
    }
    s.applicationHint.clear();
    DrawBoxMouseMove(s, sh, x, y);
}

void TfrmZrStart::mouseUp(MouseButton b, ShiftState sh, int x, int y) {
    if (!passes(mouseEvent(InputEvent::Type::MouseUp, b, sh, x, y))) return;
    GameState& s = *state_;
    if (s.helpVisible) {
        help_->mouseUp(s, b == MouseButton::Left, x, y);
        afterHelpInput();
        return;
    }
    if (menuShown()) {
        const TitleChoice c = TitleMenu::at(s.screenWidth, s.screenHeight, x, y);
        const bool chosen = b == MouseButton::Left && c != TitleChoice::None && c == menu_.pressed;
        menu_.pressed = TitleChoice::None;
        if (chosen) runTitleChoice(c);
        return;
    }
    if (panelHadPress_ && b == MouseButton::Left) {
        panelHadPress_ = false;
        return;
    }
    if (s.modern.panelsCatchClicks && panelTakesRelease(s, x, y)) return;
    const bool wasPaused = paused();
    DrawBoxMouseUp(s, b, sh, x, y);
    notePauseChange(wasPaused);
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
        afterHelpInput();
        return;
    }
    // F1 opens the help as its button's hint says (not under the title's timer,
    // which would start the game behind it).
    if (s.modern.f1Help && key == vk::F1 && (!inTitle_ || menuShown())) {
        Help(s);
        answerHelpRequest();
        return;
    }
    if (menuShown()) {
        if (key == vk::Return) runTitleChoice(TitleChoice::NewGame);
        return;
    }
    if (s.savePanel.visible && s.savePanelFocus && !sh.ctrl && savePanelEditKey(s, key)) return;
    const bool wasPaused = paused();
    FormKeyDown(s, key, sh);
    notePauseChange(wasPaused);
    answerHelpRequest();
}

void TfrmZrStart::keyUp(int key, ShiftState sh) {
    if (!passes(keyEvent(InputEvent::Type::KeyUp, key, sh))) return;
    if (key == vk::Menu) altHeld_ = false;
    if (state_->helpVisible) return;  // the help area took the key
    FormKeyUp(*state_, key, sh);
}

void TfrmZrStart::mouseLeave() {
    InputEvent e;
    e.type = InputEvent::Type::MouseLeave;
    if (!passes(e)) return;
    state_->pointerAway = true;
}

void TfrmZrStart::focusLost() {
    InputEvent e;
    e.type = InputEvent::Type::FocusLost;
    if (!passes(e)) return;
    GameState& s = *state_;
    s.pointerAway = true;
    const bool running = !inTitle_ && s.gamesStarted > 0 && s.tmrMainEnabled && !s.tmrStartEnabled;
    if (s.modern.autoPause && running && !autoPaused_) {
        hoverBeforeAutoPause_ = s.hoveredCommand;
        Pause(s);
        autoPaused_ = true;
    }
}

// Only a pause the game made itself ends at the return; the button's hover
// goes back to what the last tick left, so the click that brings the focus
// back does not pause again.
void TfrmZrStart::focusGained() {
    InputEvent e;
    e.type = InputEvent::Type::FocusGained;
    if (!passes(e)) return;
    if (!autoPaused_) return;
    autoPaused_ = false;
    if (!paused()) return;
    Pause(*state_);
    state_->hoveredCommand = hoverBeforeAutoPause_;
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
    markShown_ = false;
    if (inTitle_ && title_.introBitmap.width() > 0 && !state_->helpVisible) return title_.introBitmap;
    const bool mark = state_->modern.pauseMark && paused();
    // The picture under a panel is only made once a panel is first shown.
    if ((state_->helpVisible || state_->savePanel.visible || mark) && screen_.width() != state_->screenWidth)
        screen_.setSize(state_->screenWidth, state_->screenHeight);
    if (state_->helpVisible) {
        // The help area covers the whole game surface.
        answerHelpRequest();
        frameDirty_ = false;
        help_->draw(screen_);
        return screen_;
    }
    // With no panel over it the frame is the back buffer itself: no copy.
    if (!state_->savePanel.visible && !mark) return state_->backBuffer;
    screen_.copyMode = platform::CopyMode::Copy;
    screen_.copyRect(0, 0, state_->backBuffer, 0, 0, state_->screenWidth, state_->screenHeight);
    // The mark goes over the frozen frame, never into it (the next tick's frame
    // has none), and under the panel.
    if (mark) drawPauseMark(screen_);
    if (state_->savePanel.visible) drawSavePanel(*state_, screen_);
    markShown_ = mark;
    return screen_;
}
