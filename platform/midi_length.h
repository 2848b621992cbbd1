// Reads a standard MIDI file far enough to know how long it plays.
#pragma once

#include <string>

// Length of the piece in milliseconds (tempo changes honoured), or -1 when the
// file is missing or not a MIDI file we can read.
long long midiLengthMs(const std::string& path);

// Length of the piece in MIDI ticks (the last event's tick), or -1 as above.
long long midiLengthTicks(const std::string& path);
