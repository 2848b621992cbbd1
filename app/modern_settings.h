// The mended controls' settings by name: `modern` turns every one on, and each
// has a switch of its own (command line --NAME, settings file NAME = true),
// which wins over `modern` whether it says true or false. A recording holds
// the ones that change what the game does.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "state/modern.h"

struct ModernSwitch {
    const char* name;      // the option's and the settings file's name
    bool Modern::*field;
    bool recorded;         // it changes what the game does: the recording's header holds it
};

extern const std::array<ModernSwitch, 9> ModernSwitches;

// Every one of them on (--modern).
Modern allModern();
// The names of the recorded settings that are on, in the table's order.
std::vector<std::string> recordedModernNames(const Modern& m);
// The switch of that name, or nullptr.
const ModernSwitch* modernSwitch(const std::string& name);
// A replay: what the game does comes from the recording, what is only drawn
// or heard around it from the player's own settings.
Modern replayedModern(const Modern& recorded, const Modern& own);
