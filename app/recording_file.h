// The recording file: the start of a game and everything that reached its
// handlers, one line each, in the order the window ran them.
//
//   vekorath-recording 1
//   seed N
//   screen WxH                 the game's screen (the window's client area divided by the scale)
//   scale N
//   speed X
//   version V                  the game's version that recorded it (none: an early one)
//   rules N                    its rules number (none: 1), which a replay must share
//   keys ACTION=VK ...         the actions on other keys than their defaults (no line: none)
//   modern NAME ...            the mended controls that change what the game does, when any is on
//   at T <event>               an event of the events file (positions in the game's pixels)
//   at T start-timer           the start timer fired: a new galaxy
//   at T listed "NAME" ...     the load/save panel's list of saved games
//   at T loaded N BASE64       the N bytes a load read
//   at T load-failed "WHY"     a load that could not read its file
//   at T checkpoint SHA256     the hash of the saved-game bytes after T ticks
//   at T digest HEX            the state's digest after T ticks (every 20 ticks)
//   at T state BASE64          the saved game's bytes after T ticks, zlib-compressed (--record-states)
//   at T end                   the game ended here
//
// T is the number of main-timer ticks run before the line; it never goes back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/events_file.h"
#include "state/key_bindings.h"
#include "state/modern.h"

struct RecordingHeader {
    uint64_t seed = 0;
    int width = 1024, height = 768;  // the game's screen
    int scale = 1;
    double speed = 1;
    std::string version = "";        // "" when the recording names none
    int rules = 1;
    int rulesLine = 5;               // the line that gave the rules, for messages
    KeyBindings keys{};              // the game's key bindings
    Modern modern{};                 // only the settings a recording holds (app/modern_settings.h)
};

struct RecordedLine {
    enum class Kind { Event, StartTimer, Listed, Loaded, LoadFailed, Checkpoint, Digest, State, End };
    Kind kind = Kind::Event;
    int at = 0;
    int line = 0;                     // line of the file, for messages
    InputEvent event;                 // Event
    std::vector<std::string> names;   // Listed
    std::vector<uint8_t> bytes;       // Loaded; State: the saved game's bytes
    std::string text;                 // LoadFailed: why; Checkpoint: the hash; Digest: its 16 digits
};

// The first line of every recording.
extern const char* const RecordingMagic;
// The most bytes a load reads (one past a saved game, so a longer file is seen).
extern const size_t RecordedLoadLimit;

// The header's lines, each with its newline; the version and the rules are this build's.
std::string formatRecordingHeader(const RecordingHeader& h);
// One line without its newline.
std::string formatRecordedLine(const RecordedLine& l);

// Header line number (2 to 5, in this order: seed, screen, scale, speed) into
// h; "" or why it is wrong. The screen is checked as the window's size is
// (320x240 at least), and the screen times the scale must fit a window.
std::string parseRecordingHeaderLine(int number, std::string_view line, RecordingHeader& h);
// An optional header line after the speed ("version V", "rules N") into h:
// "" or why it is wrong.
std::string parseRecordingHeaderExtra(std::string_view line, int number, RecordingHeader& h);
// "" when this build replays a recording of h's rules, else why not (naming both versions).
std::string recordingRulesFault(const RecordingHeader& h);
// This build's version.
extern const char* const GameVersion;

// One line after the header, without its newline: "" or why it is wrong. A
// loaded game's bytes are decoded straight from the line.
std::string parseRecordedLine(std::string_view line, RecordedLine& l);

// The digest as a line writes it: 16 hexadecimal digits.
std::string digestText(uint64_t digest);

std::string base64Encode(const std::vector<uint8_t>& bytes);
// False when text is not base64.
bool base64Decode(std::string_view text, std::vector<uint8_t>& bytes);
