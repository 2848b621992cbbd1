// TfrmZrStart: the game window. It owns the game state and the title
// starfield, runs the construction steps, and routes the platform's events
// (timers, idle hook, mouse, keys, text) to the game's handlers. It never
// calls the window system itself: the platform reads the state's window
// fields (timers, cursor, terminate) after every call.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "app/autosave.h"
#include "app/title.h"
#include "app/title_menu.h"
#include "input/handlers.h"
#include "platform/canvas.h"
#include "sim/sector_index.h"
#include "state/game_state.h"
#include "state/services.h"
#include "state/window_handlers.h"

// Start-up failed (the callsign words file is missing or unreadable).
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class HelpBrowser;
class Recorder;
class ReplayPlayer;
struct InputEvent;

// What the window keeps beside the state between two ticks (a replay's
// snapshot puts it back with the state).
struct WindowPlace {
    int mainTicks = 0;
    bool inTitle = true;
    bool panelHadPress = false;
    bool altHeld = false;
    std::string firstGame;
    bool autoPaused = false;
    int hoverBeforeAutoPause = -1;
};

class TfrmZrStart : public WindowHandlers {
public:
    // The constructor's steps in order. programFolder ends with '/'.
    // Throws StartupError when "Vekorath.unt" cannot be read.
    TfrmZrStart(Services& services, int screenWidth, int screenHeight, uint64_t seed,
                const std::string& programFolder);
    ~TfrmZrStart() override;

    GameState& state() { return *state_; }
    const GameState& state() const { return *state_; }

    // Window creation event: the title starfield and the start timer.
    void FormCreate() override;
    // The idle hook: one title frame while installed.
    void WhenIdle() override;
    // tmrStart fired: a new galaxy (the first one then replaced by the game
    // of startFrom, when one was given).
    void onStartTimer() override;
    // tmrMain fired: one tick.
    void onMainTimer() override;
    // The window is closing.
    void FormDestroy() override;

    // doubleClick: the window system counted this press as the second of a
    // double click (its own time and distance); the window keeps no clock.
    void mouseDown(MouseButton b, ShiftState sh, int x, int y, bool doubleClick = false) override;
    void mouseMove(ShiftState sh, int x, int y) override;
    void mouseUp(MouseButton b, ShiftState sh, int x, int y) override;
    void mouseWheel(int delta) override;
    void keyDown(int key, ShiftState sh) override;
    void keyUp(int key, ShiftState sh) override;
    // Typed text for the focused text field.
    void textInput(const std::string& text) override;
    // The window's own changes: the pointer left it; it lost the keyboard
    // focus (minimising counts) or has it again. Edge scrolling stops until
    // the pointer moves in the window again; auto-pause hears the focus.
    void mouseLeave() override;
    void focusLost() override;
    void focusGained() override;

    // The picture the window shows now: the title, or the last tick's frame
    // with the panels over it. Composed on demand; the platform may keep the
    // bitmap's pixels in the window's memory (Bitmap::moveInto).
    platform::Bitmap& composeFrame() override;
    // True once a tick or the title drew something new since the last compose
    // (or the pause mark is to come or go).
    bool frameDirty() const override { return frameDirty_ || (state_->modern.pauseMark && markShown_ != paused()); }
    // A game is on screen and its tick stopped by Pause (not by the help, nor
    // between two games).
    bool paused() const;

    int mainTicks() const override { return mainTicks_; }
    WindowFields windowFields() const override;
    WindowPlace place() const {
        return {mainTicks_, inTitle_, panelHadPress_, altHeld_, firstGame_, autoPaused_, hoverBeforeAutoPause_};
    }
    // The frame is drawn anew by the next tick.
    void restorePlace(const WindowPlace& p);

    // The first game is loaded from path, as the load panel loads a file,
    // instead of being the new galaxy.
    void startFrom(const std::string& path) { firstGame_ = path; }
    // Saves the game every so many ticks (0: never).
    void setAutosave(int everyTicks) { autosave_ = Autosave(everyTicks); }
    // The tick's scratch for the searches by sector (tests set its option).
    SectorIndex& sectorIndex() { return *sectors_; }
    // The help area's browser (shown while state().helpVisible).
    HelpBrowser& helpBrowser() { return *help_; }
    // Every event that reaches the handlers, the timers' firings and what the
    // panel reads go to the recorder too (it must outlive the window).
    void record(Recorder* recorder);
    // The game plays the recording: the platform's input and start timer are
    // ignored, the player hands over the recorded ones (it must outlive the window).
    void replay(ReplayPlayer* player);

private:
    std::unique_ptr<GameState> state_;
    std::unique_ptr<SectorIndex> sectors_;  // the tick's scratch for the searches by sector
    TitleStarfield title_;
    platform::Bitmap screen_;
    bool inTitle_ = true;
    bool frameDirty_ = true;
    int mainTicks_ = 0;
    bool panelHadPress_ = false;        // the left press went to the load/save panel
    bool altHeld_ = false;              // the Alt key is down, as its own key events tell
    bool markShown_ = false;            // the frame last composed carried the pause mark
    bool autoPaused_ = false;           // the focus went and the game paused itself
    int hoverBeforeAutoPause_ = -1;     // hoveredCommand as the last tick left it, back at the return
    TitleMenu menu_;                    // the start menu, while menuShown()
    std::unique_ptr<HelpBrowser> help_; // the help area: it takes every event while shown
    std::string firstGame_;             // a saved game the first game starts from, or ""
    Autosave autosave_;
    Recorder* recorder_ = nullptr;
    ReplayPlayer* player_ = nullptr;
    // Opens the start page once Help asked for it.
    void answerHelpRequest();
    // Start: the first galaxy (then replaced by the game of startFrom).
    void startFirstGame();
    // The start menu is on the title.
    bool menuShown() const { return inTitle_ && state_->modern.startMenu; }
    void runTitleChoice(TitleChoice c);
    // The title has no galaxy to tick: closing the help there leaves it stopped.
    void afterHelpInput();
    // A pause toggled by the player's own input: the return of the focus then leaves it be.
    void notePauseChange(bool wasPaused);
    // False when the event is to be ignored (a replay's player is not handing
    // it over); a recording writes it.
    bool passes(const InputEvent& e);
    // After the timers: the recording's failure told, the replay's next lines played.
    void afterTimer();
};
