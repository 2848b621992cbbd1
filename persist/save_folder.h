// Where saved games live. While the program's folder can be written, saves go
// beside the program and the load list shows that folder. When it cannot (an
// installed game), both use GameState::saveFolder.
#pragma once

#include <string>

#include "state/game_state.h"

// The path a save or load of `name` uses.
std::string savePath(const GameState& s, const std::string& name);
// The folder whose "*.gma" files the panel lists: the one savePath writes
// into ("." only while no program folder is known).
std::string saveListFolder(const GameState& s);

// "" when programFolder can be written; otherwise dataHome + "vekorath/",
// made (mode 0700) when it is missing. Both folders end with '/'.
std::string chooseSaveFolder(const std::string& programFolder, const std::string& dataHome);
