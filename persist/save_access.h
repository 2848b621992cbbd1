// What the game reads and writes of the saved games' folder: the panel's list,
// a load's bytes and the saves. With no SaveAccess in the state they go to the
// folder itself; a recording stands between to keep what was read, and a
// replay to answer from the recording and skip the saves.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class SaveAccess {
public:
    virtual ~SaveAccess() = default;
    // The panel's list: the "*.gma" names of folder, sorted.
    virtual std::vector<std::string> listSavedGames(const std::string& folder) = 0;
    // A load's bytes: "" or why the file cannot be read, as readSavedGameBytes.
    virtual std::string readSavedGameBytes(const std::string& path, std::vector<uint8_t>& bytes) = 0;
    // False: saves are skipped (and count as done).
    virtual bool savesAreWritten() const = 0;
};

// The folder's own list, as the panel shows it.
std::vector<std::string> savedGameNames(const std::string& folder);
