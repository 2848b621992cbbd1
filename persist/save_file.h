// The saved-game file: 2,589,366 bytes, little-endian, written and read one
// field at a time. A file is checked whole before the running game is touched.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "state/game_state.h"

constexpr size_t SavedGameSize = 2589366;

// Offsets of the file's sections.
namespace savefile {
constexpr size_t Header = 0;          // camera, followed object, highestObject, score, calendar
constexpr size_t Bookmarks = 40;      // bookmarks 1..5, x then y
constexpr size_t Objects = 80;        // objects 1..9999, each a block of BlockSize bytes
constexpr size_t RecordSize = 144;    // the GameObject record, gaps included
constexpr size_t BlockSize = 154;     // record, then its ten group bytes
constexpr size_t Boxes = 1539926;     // boxes 0..99, x then y
constexpr size_t Clans = 1540726;     // clans 1..8, fuel then iron
constexpr size_t Fog = 1540790;       // fog[a][b] at 1024 a + b
// Offset of the record of object i (1..9999).
constexpr size_t recordAt(int i) { return Objects + static_cast<size_t>(i - 1) * BlockSize; }
}  // namespace savefile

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

// The message box of a saved game that cannot be used: "I cannot :-<".
void showCannotMessage(const GameState& s);

// The system calls of the safe write; tests replace one to make it fail.
struct SaveFileOps {
    std::function<ssize_t(int fd, const void* data, size_t size)> write;
    std::function<int(int fd)> fsync;
    std::function<int(const char* from, const char* to)> rename;
    SaveFileOps();
};

// Removes from folder the files a safe save left when its process was killed
// half way: plain files named "NAME.tmp-PID-N" no longer than a saved game,
// whose process PID no longer runs. Nothing else is touched.
void removeStaleTempFiles(const std::string& folder);

// Saves the game to path: writes a new file beside it and renames it over
// path only when every byte was written, flushed and closed. On failure the
// old file stays as it was, the new one is removed, the message box
// "I cannot :-<" is shown through s.services, and false is returned. A write
// past the file-size limit fails the same way once SIGXFSZ is ignored, as the
// programs do at start-up. Stale files of killed saves in path's folder are
// removed first (removeStaleTempFiles). An
// existing file that is not a saved game (a folder, a file of another size) or
// cannot be written (read-only) is refused the same way and left as it is, and
// so is a game whose bytes decodeSavedGame would refuse.
bool writeSavedGame(const GameState& s, const std::string& path, const SaveFileOps& ops = SaveFileOps());
// The same safe save without the message box, for saves the player did not
// ask for (the autosave).
bool saveGameFile(const GameState& s, const std::string& path, const SaveFileOps& ops = SaveFileOps());

// Loads the game from path as the game's load does: the file is opened for
// reading and writing (a read-only file cannot be loaded), read whole and
// decoded. A file that cannot be opened or read, or that decodeSavedGame
// refuses, shows "I cannot :-<" through s.services, leaves the state
// untouched and returns false.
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
