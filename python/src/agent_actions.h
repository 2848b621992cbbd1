// The commands an agent gives, each turned into the input events a player
// makes to give it, with the ticks a player waits to see the pointer's
// highlight before clicking. The README's action table documents them.
#pragma once

#include <array>
#include <cstdint>

#include "python/src/agent_game.h"

enum class ActionKind : int32_t {
    Noop = 0,       // nothing
    Select = 1,     // a, b, c, d: the world rectangle dragged (own ships first, as the left drag does)
    Order = 2,      // a, b: the world point right-clicked (move, attack, escort, rally)
    Hud = 3,        // a: the command code of a HUD button shown now
    Build = 4,      // a: the code 113..128 of a building of the planet panel
    Formation = 5,  // a: 0 line, 1 vertical line, 2 round, 3 square
    Group = 6,      // a: the digit 0..9; b: 1 stores the selection, 0 recalls it
    Camera = 7,     // a, b: the world point the view is centred on (a click on the minimap)
};
constexpr int ActionKinds = 8;
constexpr int ActionFields = 5;  // kind, a, b, c, d
// The codes a mask covers: the HUD's 1..25 and the buildings' 113..128.
constexpr int CommandCodes = 129;

struct Action {
    int32_t kind = 0, a = 0, b = 0, c = 0, d = 0;
};

// The HUD codes an agent may give: not New, load, save, Pause, Help or Quit,
// which leave or stop the game the episode is about.
bool agentMayGive(int code);

// Gives the action, running ticks steps of 50 ms in all (the highlight's wait
// is one of them); returns the steps run (fewer when the game ended).
int giveAction(AgentGame& g, const Action& a, int ticks);

// What can do something now: one byte per action kind and per command code
// (1 when the HUD or the planet panel offers it).
void actionMask(const GameState& s, uint8_t* kinds, uint8_t* codes);

// The pointer where it rests between actions: the middle of the view.
void parkPointer(AgentGame& g);
