// Building standard MIDI files (format 1) from note lists.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int TicksPerQuarter = 480;

struct MidiTrack {
    struct Event {
        uint32_t tick;
        int order;  // note-offs before note-ons at the same tick
        std::vector<uint8_t> bytes;
    };
    MidiTrack() = default;
    explicit MidiTrack(std::string trackName) : name(std::move(trackName)) {}

    std::string name;
    std::vector<Event> events;

    void program(int channel, int prog, uint32_t tick = 0);
    void controller(int channel, int cc, int value, uint32_t tick = 0);
    void note(int channel, uint32_t tick, uint32_t length, int key, int velocity);
    void tempo(uint32_t tick, double bpm);
};

// Writes the tracks (the first carries the tempo) as a format-1 file.
bool writeMidi(const std::string& path, std::vector<MidiTrack> tracks);
