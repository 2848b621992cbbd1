// The game's options: the command line (CLI11) over the settings file. Bad
// input is answered with one line naming the option or the file's line, and
// the game does not start.
#pragma once

#include <string>

#include "app/settings.h"

struct OptionsOutcome {
    bool start = false;     // true: start the game with `settings`
    int status = 0;         // otherwise the program's exit status
    std::string output;     // for standard output (--help, --version)
    std::string error;      // one line for standard error
    Settings settings;
};

// defaultSettingsFile is read unless --config names another file; a missing
// default file is no error, a missing named one is.
OptionsOutcome readOptions(int argc, const char* const* argv, const std::string& defaultSettingsFile);
