// Settings: what the player chose on the command line or in the settings
// file. Every default is the game as it plays with nothing set.
#pragma once

#include <cstdint>
#include <string>

#include "state/modern.h"

struct Settings {
    bool windowed = false;          // a framed window instead of the borderless one over the desktop
    int windowWidth = 0, windowHeight = 0;  // its client area, when windowed
    int scale = 1;                  // the game's screen is the client area divided by this; 0: the
                                    // largest that keeps it at 1024x768 or more
    double speed = 1;               // the main timer runs every 50 / speed ms
    bool speedOnCommandLine = false;  // --speed was given (a replay keeps the recorded speed otherwise)
    int musicVolume = 100, soundVolume = 100;  // percent of the synthesiser's and the effects' levels
    bool music = true, sound = true;           // false: nothing of that kind is opened
    std::string load;               // a saved game to start from after the title
    bool seedGiven = false;
    uint64_t seed = 0;              // random's seed when given, else the clock
    double autosaveMinutes = 0;     // minutes of play between autosaves; 0 is off
    std::string record;             // the recording's file, or ""
    std::string recordDir;          // a folder for recordings named by date and time, or ""
    std::string replay;             // a recording to play back instead of playing, or ""
    Modern modern;                  // the mended controls turned on (--modern and the switches of each)
};
