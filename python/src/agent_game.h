// AgentGame: one game for a program to play, set up as the headless driver
// sets it up. It plays only through the player's input (the window's
// handlers) and virtual time, and keeps its recording from the start, in
// memory until a file is named.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/recorder.h"
#include "persist/save_access.h"
#include "tools/headless/headless_game.h"

// How a game ended: its last tick ended it in victory or defeat.
enum class Outcome { None, Victory, Defeat };

// Bad input for the game: an event the window cannot give, a save that the
// load refuses, a recording that cannot be made. Its text says why.
class AgentInputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AgentGame : private SaveAccess {
public:
    // A new galaxy of seed on a screen of width x height, or the saved game of
    // loadBytes (when not empty) or loadPath (when not ""). folder holds the
    // game's files and ends with '/'. Throws AgentInputError for a save the
    // load refuses (the load's reason) and StartupError when the game cannot start.
    AgentGame(uint64_t seed, int width, int height, const std::vector<uint8_t>& loadBytes,
              const std::string& loadPath, const std::string& folder);
    ~AgentGame() override;
    AgentGame(const AgentGame&) = delete;
    AgentGame& operator=(const AgentGame&) = delete;

    // One event to the handlers, checked first (AgentInputError).
    void input(const InputEvent& e);
    // One line of the events format without its "at T".
    void send(const std::string& line);
    // Runs ticks steps of 50 ms; stops early after a tick that ended the game
    // when stopAtEnd is set. Returns the steps run.
    int step(int ticks, bool stopAtEnd = false);

    TfrmZrStart& window() { return game_.window(); }
    GameState& state() { return game_.window().state(); }
    const GameState& state() const { return game_.window().state(); }
    int ticks() const { return game_.window().mainTicks(); }
    uint64_t seed() const { return seed_; }
    // The last tick's end of the game, if it ended it.
    Outcome outcome() const { return outcome_; }

    // The recording goes to a new file at path from here on, with everything
    // since the start (AgentInputError when it cannot be made or is made already).
    void record(const std::string& path);
    bool recording() const { return !recorder_->inMemory(); }
    // The game ends: the recording's last checkpoint and its end are written.
    void finish();

private:
    std::vector<std::string> listSavedGames(const std::string& folder) override;
    std::string readSavedGameBytes(const std::string& path, std::vector<uint8_t>& bytes) override;
    bool savesAreWritten() const override { return true; }

    uint64_t seed_;
    std::unique_ptr<Recorder> recorder_;
    HeadlessGame game_;
    std::vector<uint8_t> startBytes_;  // the saved game the first game loads, handed over once
    bool startPending_ = false;
    bool finished_ = false;
    Outcome outcome_ = Outcome::None;
};

// The folder of the game's files for a module at libraryPath: the build
// folder two levels up (build/X/python/vekorath/_vekorath.so), with '/'.
std::string gameFolderOf(const std::string& libraryPath);
