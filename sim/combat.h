// Combat: shots, the kamikaze blast, damage with shields, destruction and the
// wreck countdown.
#pragma once

#include "state/game_state.h"
#include "state/prefetch.h"

// The object a reference names; object 0 (the empty record) for 0 or for an
// index outside the table, so a stale or corrupt reference reads as "none".
inline GameObject& refObject(GameState& s, int32_t index) {
    return s.obj(index > 0 && index < MaxObjects ? index : 0);
}
inline const GameObject& refObject(const GameState& s, int32_t index) {
    return s.obj(index > 0 && index < MaxObjects ? index : 0);
}
// Asks the cache for the record a later step will read (its flags, position
// and kind lie on two lines). A hint only: nothing changes if it is wrong.
constexpr int PrefetchAhead = 8;  // records ahead of the pass whose references are fetched
inline void prefetchObject(const GameState& s, int32_t index) {
    const GameObject& o = refObject(s, index);
    prefetchRead(&o.alive);
    prefetchRead(&o.kind);
}
// Asks for the lines of record i, which a pass is about to write, to own: a
// record the workers wrote or read last is then fetched while the pass works
// on the ones before. A hint only; claimRecordsAhead (a benchmark switch)
// turns these claims off, and those of the sector index.
extern bool claimRecordsAhead;
constexpr int ClaimAhead = 12;  // records ahead of a writing pass
inline void claimRecord(GameState& s, int32_t i) {
    if (!claimRecordsAhead || i >= MaxObjects) return;
    char* const r = reinterpret_cast<char*>(&s.obj(i));
    // 144 bytes start anywhere in a line: they touch three lines or four.
    prefetchWrite(r);
    prefetchWrite(r + 64);
    prefetchWrite(r + 128);
    prefetchWrite(r + sizeof(GameObject) - 1);
}
// Alive and not a wreck: an object that still takes part in the passes.
inline bool isLiving(const GameObject& o) { return o.alive == 1 && o.kind != kind::Wreck; }

// Cruiser pass step 7, in reach of a hostile target: firing toggles; when it
// turns to 1 the target takes i's attack.
void fireShot(GameState& s, int i);
// Cruiser pass step 7 of a Cloyster-13 within its braking distance: blows up
// on its target when closer than its speed on both axes.
void kamikazeCheck(GameState& s, int i);
// Upkeep step 14: shields, force field, people, the planet-attack alert, and
// destruction when the force field is used up.
void applyDamage(GameState& s, int i);
// Destruction of i, killed by its lastAttacker: message, alerts, score, fuel,
// the killer's reward, groups left, and the wreck.
void destroyObject(GameState& s, int i);
// Turns i into a wreck with the explosion countdown 3; it leaves every group.
void makeWreck(GameState& s, int i);
// Review pass step 7, after the explosion frame is drawn: the countdown; the
// slot is freed when it runs out.
void wreckCountdown(GameState& s, int i);
