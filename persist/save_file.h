// The saved-game file: 2,589,366 bytes, little-endian, written and read one
// field at a time. A file is checked whole before the running game is touched.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "persist/save_layout.h"
#include "state/game_state.h"

constexpr size_t SavedGameSize = 2589366;
static_assert(savefile::Fog + 1024 * 1024 == SavedGameSize);

// The file's bytes for the game as it stands; gaps are zero.
std::vector<uint8_t> encodeSavedGame(const GameState& s);

// Checks the whole file first (length, every reference, flag, kind, owner,
// position and calendar value the tick and the drawing rely on); only then
// writes the saved fields into the state and rebuilds selectionMinSpeed
// (10000, then the lowest maxSpeed of the records whose selected is set).
// Returns false and leaves the state untouched when the file is refused.
bool decodeSavedGame(GameState& s, const std::vector<uint8_t>& bytes);

// Why decodeSavedGame would refuse the bytes ("" when it would accept them).
std::string savedGameFault(const std::vector<uint8_t>& bytes);

// The message box of a save or load that failed: "I cannot :-<", and below it
// the reason and the file ("No space left on device: ~/games/full.gma", the
// home folder shown as "~"), the same line going to standard error.
void showCannotMessage(const GameState& s, const std::string& path, const std::string& reason);

// The system calls of the safe write; tests replace one to make it fail.
struct SaveFileOps {
    std::function<ssize_t(int fd, const void* data, size_t size)> write;
    std::function<int(int fd)> fsync;
    std::function<int(const char* from, const char* to)> rename;
    SaveFileOps();
};

// Removes from folder the files a safe save left when its process was killed
// half way: plain files named exactly ".vekorath-PID-N.tmp" no longer than a
// saved game, whose process PID no longer runs. Nothing else is touched.
void removeStaleTempFiles(const std::string& folder);

// Saves the game to path: writes a new file beside it (".vekorath-PID-N.tmp",
// whatever path's name, so any name the file system takes can be saved) and
// renames it over path only when every byte was written, flushed and closed.
// On failure the old file stays as it was, the new one is removed, the
// message box "I cannot :-<" is shown with the reason (showCannotMessage),
// and false is returned. A write past the file-size limit fails the same way
// once SIGXFSZ is ignored, as the programs do at start-up. Stale files of
// killed saves in path's folder are removed first (removeStaleTempFiles). An
// existing file that is not a saved game (a folder, a file of another size) or
// cannot be written (read-only) is refused the same way and left as it is, and
// so is a game whose bytes decodeSavedGame would refuse.
bool writeSavedGame(const GameState& s, const std::string& path, const SaveFileOps& ops = SaveFileOps());
// The same safe save without the message box, for saves the player did not
// ask for (the autosave).
bool saveGameFile(const GameState& s, const std::string& path, const SaveFileOps& ops = SaveFileOps());
// The same again, returning why it failed in the system's words ("No space
// left on device", "Permission denied", "Not a saved game"); "" when the game
// was saved.
std::string saveGameFileError(const GameState& s, const std::string& path, const SaveFileOps& ops = SaveFileOps());

// Loads the game from path as the game's load does: the file is opened for
// reading and writing (a read-only file cannot be loaded), read whole and
// decoded. A file that cannot be opened or read, or that decodeSavedGame
// refuses, shows "I cannot :-<" with the reason (the words of
// savedGameFileFault), leaves the state untouched and returns false.
bool readSavedGame(GameState& s, const std::string& path);

// The bytes of the file at path, read as the load reads them (at most one
// byte more than a saved game holds); "" or why the file cannot be read.
std::string readSavedGameBytes(const std::string& path, std::vector<uint8_t>& bytes);

// Why the game's load would refuse the file at path, in words for a message
// ("it is 1000 bytes long, ...", "its camera is out of range"); "" when it
// would load it.
std::string savedGameFileFault(const std::string& path);
// The same for bytes already read (at most one more than a saved game's size
// tells "more than").
std::string savedGameBytesFault(const std::vector<uint8_t>& bytes);
