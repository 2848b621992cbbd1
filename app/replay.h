// ReplayPlayer: plays a recording back into the game window. The window hands
// it control before the first tick and after every tick; it then delivers
// every line recorded before the next tick (events, the start timer) and
// checks the checkpoints. The panel's list and the loads are answered from the
// recording, and saves are skipped.
#pragma once

#include <string>
#include <vector>

#include "app/recording_reader.h"
#include "persist/save_access.h"

class TfrmZrStart;

class ReplayPlayer : public SaveAccess {
public:
    enum class Status { Playing, Ended, Cut, Mismatch };

    // How far the replay has come, between two ticks: what a seek puts back.
    struct Progress {
        RecordingPosition next;  // where the next line to play starts
        int ticks = 0, matched = 0, loadsPlayed = 0, digestMatchedAt = -1;
        bool diverged = false;
        int divergedAt = 0, divergedLine = 0;
        std::string divergedWhy;
        Status status = Status::Playing;
        std::vector<std::string> log;
        std::string outcome;
    };

    // A recording without its end line is played up to its last checkpoint.
    explicit ReplayPlayer(RecordingReader reader);

    // Delivers the lines due before the next tick; when the game would not
    // tick next as the recording says, the replay has gone another way.
    void playDue(TfrmZrStart& w);
    // The recorded game's first galaxy was replaced by a loaded game (--load):
    // its first start timer is followed by a load.
    bool startsFromLoad() const;
    // The recorded loads handed to the game so far.
    int loadsPlayed() const { return loadsPlayed_; }
    // True while the player itself hands an event to the window.
    bool delivering() const { return delivering_; }
    bool done() const { return status_ != Status::Playing; }
    Status status() const { return status_; }
    // 0 when every checkpoint matched, 3 when the replay went another way.
    int exitStatus() const { return status_ == Status::Mismatch ? 3 : 0; }

    // One line per checkpoint checked, then the outcome (for standard output).
    const std::vector<std::string>& log() const { return log_; }
    // The outcome in one line.
    const std::string& outcome() const { return outcome_; }
    const RecordingHeader& header() const { return reader_.summary().header; }
    const RecordingSummary& summary() const { return reader_.summary(); }
    const std::string& path() const { return reader_.path(); }
    const RecordingReader& reader() const { return reader_; }

    // Between two ticks (never while delivering).
    Progress progress() const;
    void restore(const Progress& p);

    std::vector<std::string> listSavedGames(const std::string& folder) override;
    std::string readSavedGameBytes(const std::string& path, std::vector<uint8_t>& bytes) override;
    bool savesAreWritten() const override { return false; }

private:
    void play(TfrmZrStart& w, const RecordedLine& l);
    void mismatch(int tick, int line, const std::string& why);
    void finish(Status status, const std::string& outcome);
    // The next line when it is of the kind a reading handler expects now.
    RecordedLine* takeRead(RecordedLine::Kind a, RecordedLine::Kind b, const char* what);
    // True when next_ holds the next line to play (none past the end or the
    // last checkpoint).
    bool peek();

    RecordingReader reader_;
    RecordedLine next_;
    bool haveNext_ = false;
    RecordingPosition nextAt_;  // where next_ starts in the file
    int ticks_ = 0;            // the game's ticks at the last look
    int matched_ = 0;
    int loadsPlayed_ = 0;
    int digestMatchedAt_ = -1;  // the last tick whose digest matched
    // A digest differed; the recording's next saved game will name the fields.
    bool diverged_ = false;
    int divergedAt_ = 0, divergedLine_ = 0;
    std::string divergedWhy_;
    Status status_ = Status::Playing;
    bool delivering_ = false;
    std::vector<std::string> log_;
    std::string outcome_;
};

// Opens and checks a recording file; "" or "FILE:LINE: why" / why it cannot be read.
std::string loadRecording(const std::string& path, RecordingReader& out);
