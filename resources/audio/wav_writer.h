// Writing 16-bit mono PCM WAV files from floating-point samples.
#pragma once

#include <string>
#include <vector>

constexpr int SampleRate = 44100;

// Writes samples (clipped to -1..1) as a 16-bit mono WAV; false on failure.
bool writeWav(const std::string& path, const std::vector<float>& samples);
