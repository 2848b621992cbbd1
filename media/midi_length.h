// Reads a standard MIDI file far enough to know how long it plays.
#pragma once

#include <string>

// Length of the piece in milliseconds (tempo changes honoured), or -1 when the
// file is missing or not a MIDI file we can read.
long long midiLengthMs(const std::string& path);
