// The recording file: the start of a game and everything that reached its
// handlers, one line each, in the order the window ran them.
//
//   vekorath-recording 1
//   seed N
//   screen WxH                 the game's screen (the window's client area divided by the scale)
//   scale N
//   speed X
//   modern NAME ...            the mended controls that change what the game does, when any is on
//   at T <event>               an event of the events file (positions in the game's pixels)
//   at T start-timer           the start timer fired: a new galaxy
//   at T listed "NAME" ...     the load/save panel's list of saved games
//   at T loaded N BASE64       the N bytes a load read
//   at T load-failed "WHY"     a load that could not read its file
//   at T checkpoint SHA256     the hash of the saved-game bytes after T ticks
//   at T end                   the game ended here
//
// T is the number of main-timer ticks run before the line; it never goes back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/events_file.h"
#include "state/modern.h"

struct RecordingHeader {
    uint64_t seed = 0;
    int width = 1024, height = 768;  // the game's screen
    int scale = 1;
    double speed = 1;
    Modern modern;                   // only the settings a recording holds (app/modern_settings.h)
};

struct RecordedLine {
    enum class Kind { Event, StartTimer, Listed, Loaded, LoadFailed, Checkpoint, End };
    Kind kind = Kind::Event;
    int at = 0;
    int line = 0;                     // line of the file, for messages
    InputEvent event;                 // Event
    std::vector<std::string> names;   // Listed
    std::vector<uint8_t> bytes;       // Loaded
    std::string text;                 // LoadFailed: why; Checkpoint: the hash
};

struct Recording {
    RecordingHeader header;
    std::vector<RecordedLine> lines;
};

// The first line of every recording.
extern const char* const RecordingMagic;

// The header's lines, each with its newline.
std::string formatRecordingHeader(const RecordingHeader& h);
// One line without its newline.
std::string formatRecordedLine(const RecordedLine& l);

// Parses a whole recording. Returns {0, ""} or the line that is wrong and why:
// a file that is not a recording, a bad line, a tick that goes back, or a last
// line without its newline (a recording cut in the middle of a line).
EventsError parseRecording(const std::string& text, Recording& out);

std::string base64Encode(const std::vector<uint8_t>& bytes);
// False when text is not base64.
bool base64Decode(const std::string& text, std::vector<uint8_t>& bytes);
