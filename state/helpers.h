// The small shared functions every part of the game uses.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "state/game_state.h"

// 0 when n = 0, else a uniform value 0..n-1 (n < 0 gives 0..|n|-1 negated
// remainders never occur: such calls are a caller error and return 0).
int32_t random(GameState& s, int32_t n);

// Signed triangular number: n(n+1)/2 for n >= 0, -|n|(|n|+1)/2 for n < 0.
int32_t Fact(int32_t n);

// 32-bit two's-complement arithmetic that wraps instead of overflowing.
inline int32_t wrapAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
inline int32_t wrapSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
inline int32_t wrapMul(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

// The distance of two coordinates along one axis, taken wide so that no
// difference of 32-bit values overflows.
inline int64_t distance(int32_t a, int32_t b) {
    const int64_t d = static_cast<int64_t>(a) - b;
    return d < 0 ? -d : d;
}

// The highest object index a loop over the table may read: highestObject,
// kept inside the table whatever a loaded game holds.
inline int32_t lastIndex(const GameState& s) { return s.highestObject < MaxObjects ? s.highestObject : MaxObjects - 1; }

// Sector of a world coordinate by unsigned division, kept inside the grids'
// 0..64 so that a point off the field never indexes outside them.
inline int sectorIndexOf(int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v) / 1024u;
    return u > 64u ? 64 : static_cast<int>(u);
}

// Decimal text of a signed integer, no separators.
std::string intToText(int32_t v);
// Appends the decimal text of v to out without a temporary.
void appendInt(std::string& out, int32_t v);

// Appends the callsign of object i, from the four groups of callsignWords, to
// out (no temporary string: the HUD writes one every tick).
void callsign(const GameState& s, int32_t i, std::string& out);

// First free cruiser slot from 81 up to highestObject + 1 (at least 81, at
// most 8999), or 0 when none.
int32_t allocateObject(const GameState& s);
// Frees object i: alive := 0, highestObject lowered by one if it was i.
void freeObject(GameState& s, int32_t i);

// Sets the event message, text followed by tail, at full brightness (views: a
// literal makes no temporary string, so a tick that posts one allocates
// nothing).
void postMessage(GameState& s, std::string_view text, std::string_view tail = {});
// A refused command: the message plus the refusal sound "Vek11.wav".
void postRefusal(GameState& s, std::string_view text);

// Starts a WAV effect by name through the services.
void playSound(GameState& s, const char* name);

// Fills the fixed tables of a freshly constructed state: text tables, colours
// and the screen buttons for the current screen size.
void fillTextTables(GameState& s);
void fillHudButtons(GameState& s);
// Screen size and the values derived from it.
void setScreenSize(GameState& s, int width, int height);

// The object a reference names; object 0 (the empty record) for 0 or for an
// index outside the table, so a stale or corrupt reference reads as "none".
inline GameObject& refObject(GameState& s, int32_t index) {
    return s.obj(index > 0 && index < MaxObjects ? index : 0);
}
inline const GameObject& refObject(const GameState& s, int32_t index) {
    return s.obj(index > 0 && index < MaxObjects ? index : 0);
}
// Alive and not a wreck: an object that still takes part in the passes.
inline bool isLiving(const GameObject& o) { return o.alive == 1 && o.kind != kind::Wreck; }
