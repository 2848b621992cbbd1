// MusicBackend: the MIDI player behind the six music operations of the real
// services, rendering into the AudioMixer's extra source. Called on the
// game's thread only; positions and lengths are in the player's own unit.
#pragma once

#include <memory>
#include <string>

class AudioMixer;

class MusicBackend {
public:
    virtual ~MusicBackend() = default;
    // Loads the MIDI file at path (closing any open piece); false when it cannot.
    virtual bool open(const std::string& path) = 0;
    virtual void close() = 0;
    // Plays the open piece; at its end, from the beginning.
    virtual void play() = 0;
    virtual int position() = 0;
    virtual int length() = 0;
    virtual void seek(int position) = 0;
};

// The program's music player on the mixer's device; nullptr when there is
// none (then the game runs without music).
std::unique_ptr<MusicBackend> makeMusicBackend(AudioMixer& mixer);
