// The two pieces of music, composed in code: "Vek1.mid" (calm) and "Vek2.mid" (battle).
#pragma once

#include <vector>

#include "resources/audio/midi_writer.h"

std::vector<MidiTrack> composeCalmPiece();
std::vector<MidiTrack> composeBattlePiece();
