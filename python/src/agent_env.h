// EnvCore: the episodes of an agent's games (reset, step, reward, end) and
// its observation written into buffers the caller made once.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "python/src/agent_actions.h"

struct EnvConfig {
    int width = 1024, height = 768;  // the game's screen
    int stepTicks = 4;               // ticks per action
    int maxTicks = 72000;            // truncated after this many ticks (0: never)
    int entities = 256;              // rows of the entity table
    bool scoreReward = false;        // the score's change instead of +1 victory / -1 defeat
    bool render = false;             // the frame with every observation
    std::string recordDir;           // every episode recorded into this folder ("" none)
    std::vector<uint8_t> loadBytes;  // every episode starts from this saved game (empty: a new galaxy)
    std::string loadPath;            // or from the saved game in this file
    std::string folder;              // the game's files
};

// The entity table's columns, one row per own object then per other object
// lying in explored fog (wrecks left out), in index order.
constexpr int EntityFields = 16;
inline constexpr const char* EntityFieldNames[EntityFields] = {
    "index", "kind", "owner", "x", "y", "forceField", "maxForceField", "attack",
    "speed", "maxSpeed", "destX", "destY", "target", "selected", "people", "buildKind"};
// Per clan 1..8.
constexpr int ClanFields = 4;
inline constexpr const char* ClanFieldNames[ClanFields] = {"fuel", "iron", "cruisers", "planets"};
// The game's figures.
constexpr int GameFields = 12;
inline constexpr const char* GameFieldNames[GameFields] = {
    "ticks", "minute", "hour", "day", "month", "year", "score", "cameraX", "cameraY",
    "selectedCount", "focusObject", "highestObject"};

// Where one observation goes; frame may be null (no frame asked for).
struct ObsBuffers {
    int32_t* entities;   // entities x EntityFields
    int32_t* count;      // 1: the rows in use
    int32_t* clans;      // 8 x ClanFields
    int32_t* game;       // GameFields
    uint8_t* kindMask;   // ActionKinds
    uint8_t* codeMask;   // CommandCodes
    uint8_t* frame;      // height x width x 3 (RGB) or null
};

struct StepResult {
    float reward = 0;
    bool terminated = false, truncated = false;
    int outcome = 0;  // 1 victory, -1 defeat
};

class EnvCore {
public:
    explicit EnvCore(EnvConfig config);
    // A new game of seed, with its first tick run (before it nothing is
    // drawn and the fog hides even the fleet); with a record folder it is recorded there.
    void reset(uint64_t seed);
    StepResult step(const Action& a);
    void observe(const ObsBuffers& out) const;
    // The episode's game ends (its recording is closed).
    void close();

    const std::shared_ptr<AgentGame>& game() const { return game_; }
    const EnvConfig& config() const { return config_; }
    bool hasGame() const { return game_ != nullptr; }
    const std::string& recordingPath() const { return recordingPath_; }

private:
    EnvConfig config_;
    std::shared_ptr<AgentGame> game_;  // shared with Python, which may hold it past a reset
    int32_t lastScore_ = 0;
    bool endedAtStart_ = false;  // the reset's tick ended the game
    int episode_ = 0;
    std::string recordingPath_;
};

// The frame the window shows now as RGB bytes, row after row.
void writeFrameRgb(TfrmZrStart& w, uint8_t* out);
