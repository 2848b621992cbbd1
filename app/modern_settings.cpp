// The table of the mended controls' settings.
#include "app/modern_settings.h"

// The last value says whether a recording keeps the switch. The functions below all walk this
// table, so a field without an entry is neither found by name nor recorded.
const std::array<ModernSwitch, 9> ModernSwitches{{
    {"panels-catch-clicks", &Modern::panelsCatchClicks, true},
    {"f1-help", &Modern::f1Help, true},
    {"pause-mark", &Modern::pauseMark, false},
    {"auto-pause", &Modern::autoPause, true},
    {"clan-marks", &Modern::clanMarks, false},
    {"mixed-effects", &Modern::mixedEffects, false},
    {"start-menu", &Modern::startMenu, true},
    {"gma-names", &Modern::gmaNames, true},
    {"resizable", &Modern::resizable, false},
}};

Modern allModern() {
    Modern m;
    for (const ModernSwitch& sw : ModernSwitches) m.*sw.field = true;
    return m;
}

std::vector<std::string> recordedModernNames(const Modern& m) {
    std::vector<std::string> names;
    for (const ModernSwitch& sw : ModernSwitches)
        if (sw.recorded && m.*sw.field) names.push_back(sw.name);
    return names;
}

// The pointer leads into the table and must not be freed; an unknown name gives null.
const ModernSwitch* modernSwitch(const std::string& name) {
    for (const ModernSwitch& sw : ModernSwitches)
        if (name == sw.name) return &sw;
    return nullptr;
}

// Starts from own and overwrites the recorded switches: f1-help follows the recording even where
// own differs, while pause-mark stays as own has it.
Modern replayedModern(const Modern& recorded, const Modern& own) {
    Modern m = own;
    for (const ModernSwitch& sw : ModernSwitches)
        if (sw.recorded) m.*sw.field = recorded.*sw.field;
    return m;
}
