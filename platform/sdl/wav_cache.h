// WavCache: WAV files decoded once and converted to the mixer's format
// (interleaved float stereo at the device rate), kept by path for the run so
// that starting an effect never waits for the disk or a conversion.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

class WavCache {
public:
    explicit WavCache(int sampleRate) : rate_(sampleRate) {}

    // The decoded samples of the file at path, loading it on first use;
    // nullptr when the file is missing or not a WAV SDL can read (that answer
    // is kept too, so a broken file is not read again on every tick).
    const std::vector<float>* get(const std::string& path);

private:
    int rate_;
    std::map<std::string, std::unique_ptr<std::vector<float>>> entries_;
};

// Decodes a WAV file into interleaved float stereo at `rate`; empty on failure.
std::vector<float> decodeWav(const std::string& path, int rate);
