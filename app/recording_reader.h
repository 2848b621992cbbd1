// RecordingReader: a recording read from its file one line at a time, so that
// any recording within the file limit replays in the memory of its longest
// line (a loaded game's, some 3.5 MB) whatever its length. Opening it reads
// the whole file once to check every line; playing it reads the lines again
// from where the player stands, which may also be set back (a seek).
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/recording_file.h"

// Where the next line of a recording starts.
struct RecordingPosition {
    long long offset = 0;
    int line = 0;
};

// What the check of the whole file found.
struct RecordingSummary {
    RecordingHeader header;
    RecordingPosition body;       // the first line after the header
    int lastLine = 0, lastAt = 0; // the file's last line (0: there is none)
    bool ended = false;           // it ends with "end"
    int playedTo = 0, playedToAt = 0;  // the last line played: the end, else the last checkpoint (0: none)
    bool startsFromLoad = false;  // the first start timer is followed by a load at its tick
    std::vector<int> checkpoints; // the ticks of its checkpoints
    bool hasStates = false;       // it keeps saved games (--record-states)
};

class RecordingReader {
public:
    RecordingReader() = default;
    ~RecordingReader();
    RecordingReader(RecordingReader&& o) noexcept;
    RecordingReader& operator=(RecordingReader&& o) noexcept;
    RecordingReader(const RecordingReader&) = delete;
    RecordingReader& operator=(const RecordingReader&) = delete;

    // Opens and checks the recording at path; "" or "PATH:LINE: why" (or why it
    // cannot be read): a file that is not a recording, a bad line, a tick that
    // goes back or jumps further past its last checkpoint than a game runs
    // between two, a line after the end, a last line without its newline.
    std::string open(const std::string& path);
    const RecordingSummary& summary() const { return summary_; }
    const std::string& path() const { return path_; }
    // A second reader of the same checked file, at its first line (a replay's
    // index runs ahead on one); "" or why the file cannot be opened again.
    std::string openTwin(const RecordingReader& checked);

    // The next line into l; false at the end of the file or on a line that no
    // longer reads (the file changed since it was checked: why says so).
    bool next(RecordedLine& l, std::string& why);
    RecordingPosition position() const { return pos_; }
    void seek(const RecordingPosition& p);

    // The gap after a checkpoint no real game leaves: the recorder writes one
    // every Recorder::CheckpointTicks ticks.
    static int maxTicksPastCheckpoint();

private:
    // The next line, without its newline, in the reader's own buffer.
    bool readLine(std::string_view& line, bool& cut);
    void freeLine();
    void close();

    std::string path_;
    std::FILE* file_ = nullptr;
    RecordingPosition pos_;
    RecordingSummary summary_;
    char* raw_ = nullptr;  // getline's buffer
    size_t rawRoom_ = 0;
};
