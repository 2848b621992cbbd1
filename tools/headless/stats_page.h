// The statistics page of a replay: per clan over the game time its planets,
// cruisers, fuel and iron, and the player's score, sampled every few ticks;
// the moments planets changed hands; where each game of the recording began
// and ended. Written as one self-contained HTML page (inline SVG, no script).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "state/game_state.h"

class ReplayStats {
public:
    static constexpr int SampleTicks = 100;  // 5 s of play

    // After the game's start and after every tick: tick is the game's ticks
    // run, games the games begun so far (new galaxies and loads).
    void look(int tick, int games, const GameState& s);
    // The replay is over at tick.
    void finish(int tick, const GameState& s);
    std::string html(const std::string& title) const;

    struct Sample {
        int tick = 0;
        std::array<int, 9> planets{}, cruisers{}, fuel{}, iron{};  // clans 1..8
        int score = 0;
    };
    struct Capture {
        int tick = 0, planet = 0, from = 0, to = 0;
    };
    struct Game {
        int start = 0, end = 0;
    };
    const std::vector<Sample>& samples() const { return samples_; }

private:
    void sample(int tick, const GameState& s);

    std::vector<Sample> samples_;
    std::vector<Capture> captures_;
    std::vector<Game> games_;
    std::array<int32_t, 81> owners_{};
    int gamesSeen_ = 0;
    std::array<std::string, 9> names_;
    std::array<uint32_t, 9> colours_{};
};
