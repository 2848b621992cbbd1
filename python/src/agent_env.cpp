// EnvCore: one game per episode, the observation read from the state.
#include "python/src/agent_env.h"

#include <algorithm>

// Runs one game per episode for an agent. A reset replaces the game and plays its first tick; each
// step then feeds one action in as player input and derives the reward and end flags from the
// resulting state, while observing copies that state into the caller's buffers. The reset must
// come first, since it makes the game the others read and sets the score baseline the first step
// is measured against.
EnvCore::EnvCore(EnvConfig config) : config_(std::move(config)) {
    if (config_.stepTicks < 1) throw AgentInputError("step_ticks is at least 1");
    if (config_.entities < 1) throw AgentInputError("entities is at least 1");
    if (config_.maxTicks < 0) throw AgentInputError("max_ticks is 0 (none) or more");
}

void EnvCore::close() {
    if (game_) game_->finish();
}

void EnvCore::reset(uint64_t seed) {
    close();
    game_.reset();  // one game's memory at a time
    game_ = std::make_shared<AgentGame>(seed, config_.width, config_.height, config_.loadBytes, config_.loadPath,
                                        config_.folder);
    // Part of the recording's name, so repeating a seed on this object gives a new file name.
    ++episode_;
    recordingPath_.clear();
    if (!config_.recordDir.empty()) {
        recordingPath_ = config_.recordDir + "/vekorath-agent-" + std::to_string(seed) + "-" +
                         std::to_string(episode_) + ".rec";
        game_->record(recordingPath_);
    }
    // The pointer starts at the corner, which would scroll the view. Then the
    // first tick: before it nothing is drawn and the fog hides even the fleet.
    parkPointer(*game_);
    game_->step(1);
    endedAtStart_ = game_->outcome() != Outcome::None;
    // Taken after the first tick, so neither a loaded game's score nor points from that tick count
    // as reward.
    lastScore_ = game_->state().score;
}

StepResult EnvCore::step(const Action& a) {
    if (!game_) throw AgentInputError("reset() comes before step()");
    StepResult r;
    // A game its first tick ended (a loaded one) ends the episode at once.
    if (!endedAtStart_) giveAction(*game_, a, config_.stepTicks);
    endedAtStart_ = false;
    const GameState& s = game_->state();
    const Outcome o = game_->outcome();
    r.outcome = o == Outcome::Victory ? 1 : o == Outcome::Defeat ? -1 : 0;
    r.terminated = o != Outcome::None;
    // An ending wins over the tick limit when both fall in one step. The limit is tested only
    // between steps: with stepTicks 4 and maxTicks 10, a count of 9 passes and the cut comes at
    // 13.
    r.truncated = !r.terminated && config_.maxTicks > 0 && game_->ticks() >= config_.maxTicks;
    r.reward = config_.scoreReward ? static_cast<float>(s.score - lastScore_) : static_cast<float>(r.outcome);
    lastScore_ = s.score;
    // The game object stays, so the last state can still be observed; the next reset calls
    // finish() on it again.
    if (r.terminated || r.truncated) game_->finish();
    return r;
}

namespace {

bool explored(const GameState& s, const GameObject& o) {
    // Tested before dividing, because -1 / 64 is 0 and would pass as the first cell. The largest
    // coordinate, 65535, gives cell 1023.
    if (o.x < 0 || o.y < 0 || o.x >= 65536 || o.y >= 65536) return false;
    return s.fog[static_cast<size_t>(o.x / 64)][static_cast<size_t>(o.y / 64)] == 0;
}

void entityRow(int i, const GameObject& o, int32_t* row) {
    const int32_t v[EntityFields] = {i, o.kind, o.owner, o.x, o.y, o.forceField, o.maxForceField, o.attack,
                                     o.speed, o.maxSpeed, o.destX, o.destY, o.target, o.selected, o.people,
                                     o.buildKind};
    std::copy(v, v + EntityFields, row);
}

}  // namespace

void EnvCore::observe(const ObsBuffers& out) const {
    const GameState& s = game_->state();
    const int rows = config_.entities;
    int n = 0;
    // Own objects go first, so a full table drops others: with 5 rows, 3 own and 4 explored
    // foreign objects, the last two foreign ones are left out.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 1; i <= s.highestObject && n < rows; ++i) {
            const GameObject& o = s.obj(i);
            if (!o.alive || o.kind == kind::Wreck) continue;
            const bool own = o.owner == PlayerClan;
            if (pass == 0 ? !own : (own || !explored(s, o))) continue;
            entityRow(i, o, out.entities + static_cast<size_t>(n) * EntityFields);
            ++n;
        }
    // Object numbers start at 1, so a row whose first field is 0 is empty.
    std::fill(out.entities + static_cast<size_t>(n) * EntityFields,
              out.entities + static_cast<size_t>(rows) * EntityFields, 0);
    *out.count = n;
    for (int c = 1; c <= 8; ++c) {
        int32_t* row = out.clans + (c - 1) * ClanFields;
        row[0] = s.clanFuel[static_cast<size_t>(c)];
        row[1] = s.clanIron[static_cast<size_t>(c)];
        row[2] = s.clanCruisers[static_cast<size_t>(c)];
        row[3] = s.clanPlanets[static_cast<size_t>(c)];
    }
    const int32_t g[GameFields] = {game_->ticks(), s.minute, s.hour, s.day, s.month, s.year, s.score,
                                   s.cameraX, s.cameraY, s.selectedCount, s.focusObject, s.highestObject};
    std::copy(g, g + GameFields, out.game);
    actionMask(s, out.kindMask, out.codeMask);
    if (out.frame != nullptr) writeFrameRgb(game_->window(), out.frame);
}

void writeFrameRgb(TfrmZrStart& w, uint8_t* out) {
    const platform::Bitmap& b = w.composeFrame();
    const size_t n = static_cast<size_t>(b.width()) * static_cast<size_t>(b.height());
    const uint32_t* px = b.pixels();
    for (size_t k = 0; k < n; ++k) {
        // The shifts put red first: 0x123456 becomes the bytes 0x12, 0x34, 0x56, and the casts
        // drop any higher bits.
        out[3 * k] = static_cast<uint8_t>(px[k] >> 16);
        out[3 * k + 1] = static_cast<uint8_t>(px[k] >> 8);
        out[3 * k + 2] = static_cast<uint8_t>(px[k]);
    }
}
