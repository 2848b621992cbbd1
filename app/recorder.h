// Recorder: writes the recording of the game in the window as it runs. Every
// line is written to the file as it happens (a kill keeps everything up to
// the last event); the panel's list and the loads are read through it, so
// what they read is kept in the recording.
#pragma once

#include <string>

#include "app/recording_file.h"
#include "persist/save_access.h"
#include "state/game_state.h"

class Recorder : public SaveAccess {
public:
    // Creates (or empties) the file at path and writes the header; withStates
    // keeps the saved game's bytes at every checkpoint too.
    Recorder(const std::string& path, const RecordingHeader& header, bool withStates = false);
    // Keeps the lines in memory (without checkpoints) until writeTo names
    // the file: a game recorded from a later moment still replays from its start.
    explicit Recorder(const RecordingHeader& header);
    ~Recorder() override;
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // An event about to reach the handlers after `tick` ticks.
    void event(int tick, const InputEvent& e);
    void startTimer(int tick);
    // After a tick: a digest every DigestTicks ticks, a checkpoint every CheckpointTicks.
    void afterTick(int tick, const GameState& s);
    // The game ends: the last checkpoint and the end.
    void finish(int tick, const GameState& s);

    std::vector<std::string> listSavedGames(const std::string& folder) override;
    std::string readSavedGameBytes(const std::string& path, std::vector<uint8_t>& bytes) override;
    bool savesAreWritten() const override { return true; }
    // A load's outcome read by someone else: the bytes, or why it failed.
    void loaded(const std::string& why, const std::vector<uint8_t>& bytes);

    // The lines kept in memory are written to a new file at path, and every
    // line from now on; "" or why the file cannot be made (nothing changes then).
    std::string writeTo(const std::string& path);
    bool inMemory() const { return inMemory_; }

    // Why the recording cannot be written, once: "" when it can, or when
    // that was told already.
    std::string takeFailure();

    static constexpr int CheckpointTicks = 1200;
    static constexpr int DigestTicks = 20;

private:
    void write(const RecordedLine& l);
    void writeText(const std::string& text);
    void checkpoint(int tick, const GameState& s);
    void digest(int tick, const GameState& s);

    std::string path_;
    int fd_ = -1;
    bool inMemory_ = false;
    std::string memory_;      // the lines while in memory
    std::string line_;        // an event's line, made here
    int tick_ = 0;            // the tick of the last event, for what its handler reads
    int lastCheckpoint_ = -1;
    int lastDigest_ = -1;
    bool withStates_ = false;
    bool finished_ = false;
    std::string failure_;
    bool failureTold_ = false;
};

// "" when a recording can be written at path (a plain file or none yet), else why not.
std::string recordingFileFault(const std::string& path);

// The SHA-256 of the game's saved-game bytes, in hexadecimal.
std::string stateHash(const GameState& s);
