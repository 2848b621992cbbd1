// The saved-game file: encoding and decoding of the game's saved fields, and
// the safe write and the load through the file system.
#include "persist/save_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cctype>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <type_traits>
#include <utility>

#include "persist/plain_file.h"
#include "persist/save_access.h"
#include "persist/save_record.h"
#include "state/services.h"

namespace {

using namespace savefile;

// The header's fields are of their rows' types.
#define HEADER_FIELD_TYPE_MATCHES(offset, field, type, range) \
    static_assert(std::is_same_v<std::remove_cvref_t<decltype(std::declval<GameState&>().field)>, record::type>, #field);
SAVED_GAME_HEADER(HEADER_FIELD_TYPE_MATCHES)
#undef HEADER_FIELD_TYPE_MATCHES

// The saved fields, in file order, into the state (the bytes are known good).
void commit(GameState& s, const uint8_t* b) {
#define GET_HEADER_FIELD(offset, field, type, range) s.field = get##type(b + (offset));
    SAVED_GAME_HEADER(GET_HEADER_FIELD)
#undef GET_HEADER_FIELD
    s.selectionMinSpeed = 10000;
    for (int i = 1; i < MaxObjects; ++i) {
        const uint8_t* block = b + recordAt(i);
        GameObject& o = s.obj(i);
        o = decodeRecord(block);
        for (int g = 0; g < 10; ++g) s.groupMembers[g][i] = block[RecordSize + g];
        if (o.selected && o.maxSpeed < s.selectionMinSpeed) s.selectionMinSpeed = o.maxSpeed;
    }
    for (int k = 0; k < 100; ++k) {
        s.boxes[k].x = getI32(b + Boxes + 8 * k);
        s.boxes[k].y = getI32(b + Boxes + 8 * k + 4);
    }
    for (int c = 1; c <= 8; ++c) {
        s.clanFuel[c] = getI32(b + Clans + 8 * (c - 1));
        s.clanIron[c] = getI32(b + Clans + 8 * (c - 1) + 4);
    }
    s.attackerRecord.fill(0);  // it names objects of the game that was running
    for (int a = 0; a < 1024; ++a)
        for (int c = 0; c < 1024; ++c) s.fog[a][c] = b[Fog + 1024 * a + c];
}

// Writes all of data, retrying short writes; false on any error, errno
// saying which.
bool writeAll(const SaveFileOps& ops, int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ops.write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = EIO;  // no progress and no reason given
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// The new file's name: the game's own, short and of a length that does not
// depend on the saved name, so every name the file system takes can be saved.
constexpr std::string_view TempPrefix = ".vekorath-", TempSuffix = ".tmp";

// The new file beside the target: ".vekorath-PID-N.tmp", N unique within this
// process.
std::string tempNameBeside(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    const std::string name = std::string(TempPrefix) + std::to_string(::getpid()) + "-" +
                             std::to_string(counter++) + std::string(TempSuffix);
    return (std::filesystem::path(path).parent_path() / name).string();
}

// The folder of path, "." for a bare name.
std::string folderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

// Decimal digits as std::to_string writes an unsigned number: no sign, no
// leading zero.
bool isNumber(std::string_view t) {
    return !t.empty() && t.size() <= 10 && t.find_first_not_of("0123456789") == std::string_view::npos &&
           (t[0] != '0' || t.size() == 1);
}

// The process id of a name tempNameBeside makes, or 0 when the name is not
// exactly of that form.
pid_t tempFileOwner(std::string_view name) {
    if (!name.starts_with(TempPrefix) || !name.ends_with(TempSuffix)) return 0;
    name = name.substr(TempPrefix.size(), name.size() - TempPrefix.size() - TempSuffix.size());
    const size_t dash = name.find('-');
    if (dash == std::string_view::npos || !isNumber(name.substr(dash + 1))) return 0;
    const std::string_view pid = name.substr(0, dash);
    long long n = 0;
    if (!isNumber(pid) || std::from_chars(pid.data(), pid.data() + pid.size(), n).ec != std::errc() || n <= 0 ||
        n > INT32_MAX)
        return 0;
    return static_cast<pid_t>(n);
}

}  // namespace

void removeStaleTempFiles(const std::string& folder) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const pid_t owner = tempFileOwner(name);
        // This process's own saves may be under way; another process's file is
        // only stale once that process is gone (EPERM: alive, someone else's).
        if (owner == 0 || owner == ::getpid() || ::kill(owner, 0) == 0 || errno != ESRCH) continue;
        // Never more than a save writes: a partial saved game, a plain file.
        const std::string path = it->path().string();
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
            static_cast<size_t>(st.st_size) > SavedGameSize)
            continue;
        ::unlink(path.c_str());
    }
}

namespace {

// Flushes the folder entry of a renamed file; a folder that cannot be opened
// for this (some file systems) does not make the save fail.
void syncFolder(const std::string& path) {
    const int fd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

SaveFileOps::SaveFileOps()
    : write([](int fd, const void* d, size_t n) { return ::write(fd, d, n); }),
      fsync([](int fd) { return ::fsync(fd); }),
      rename([](const char* a, const char* b) { return ::rename(a, b); }) {}

std::vector<uint8_t> encodeSavedGame(const GameState& s) {
    std::vector<uint8_t> out(SavedGameSize, 0);
    uint8_t* b = out.data();
#define PUT_HEADER_FIELD(offset, field, type, range) put##type(b + (offset), s.field);
    SAVED_GAME_HEADER(PUT_HEADER_FIELD)
#undef PUT_HEADER_FIELD
    for (int i = 1; i < MaxObjects; ++i) {
        uint8_t* block = b + recordAt(i);
        encodeRecord(s.obj(i), block);
        for (int g = 0; g < 10; ++g) block[RecordSize + g] = s.groupMembers[g][i];
    }
    for (int k = 0; k < 100; ++k) {
        putI32(b + Boxes + 8 * k, s.boxes[k].x);
        putI32(b + Boxes + 8 * k + 4, s.boxes[k].y);
    }
    for (int c = 1; c <= 8; ++c) {
        putI32(b + Clans + 8 * (c - 1), s.clanFuel[c]);
        putI32(b + Clans + 8 * (c - 1) + 4, s.clanIron[c]);
    }
    for (int a = 0; a < 1024; ++a)
        for (int c = 0; c < 1024; ++c) b[Fog + 1024 * a + c] = s.fog[a][c];
    return out;
}

bool decodeSavedGame(GameState& s, const std::vector<uint8_t>& bytes) {
    if (!savedGameFault(bytes).empty()) return false;
    commit(s, bytes.data());
    return true;
}

std::string saveGameFileError(const GameState& s, const std::string& path, const SaveFileOps& ops) {
    // What a save killed half way left here goes first: it may be what fills
    // the disk.
    removeStaleTempFiles(folderOf(path));
    // Only a saved game is ever replaced: a typed name may be the callsign
    // words or any other file. A read-only one is refused too, as the plain
    // truncating save would refuse it. A name the folder cannot hold is
    // refused here, before a byte is written.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return std::strerror(EISDIR);
        if (!S_ISREG(st.st_mode)) return "Not a plain file";
        if (static_cast<size_t>(st.st_size) != SavedGameSize) return "Not a saved game";
        if (::access(path.c_str(), W_OK) != 0) return std::strerror(errno);
    } else if (errno != ENOENT) {
        return std::strerror(errno);
    }
    // Never a file the load would refuse (the world before the first galaxy).
    const std::vector<uint8_t> bytes = encodeSavedGame(s);
    if (const std::string fault = savedGameFault(bytes); !fault.empty())
        return "The game cannot be saved yet (its " + fault + " is out of range)";
    const std::string temp = tempNameBeside(path);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return std::strerror(errno);
    int error = 0;
    if (!writeAll(ops, fd, bytes.data(), bytes.size()) || ops.fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ops.rename(temp.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temp.c_str());
        return std::strerror(error);
    }
    syncFolder(path);
    return {};
}

bool saveGameFile(const GameState& s, const std::string& path, const SaveFileOps& ops) {
    return saveGameFileError(s, path, ops).empty();
}

bool writeSavedGame(const GameState& s, const std::string& path, const SaveFileOps& ops) {
    if (s.saveAccess != nullptr && !s.saveAccess->savesAreWritten()) return true;
    const std::string why = saveGameFileError(s, path, ops);
    if (why.empty()) return true;
    showCannotMessage(s, path, why);
    return false;
}

namespace {

// The load's words for a file of the wrong length.
std::string lengthWords(const std::string& size) {
    return "it is " + size + " bytes long, not " + std::to_string(SavedGameSize) + " as a saved game is";
}

// The load's words for bytes it refuses ("its camera is out of range"), ""
// for bytes it takes.
std::string faultWords(const std::vector<uint8_t>& bytes) {
    const std::string fault = savedGameFault(bytes);
    if (fault.empty()) return {};
    if (fault == "length") return lengthWords(std::to_string(bytes.size()));
    return "its " + fault + " is out of range";
}

}  // namespace

std::string readSavedGameBytes(const std::string& path, std::vector<uint8_t>& bytes) {
    // Only a plain file: reading a pipe or a device named in the field would
    // otherwise stop the game waiting for bytes.
    const PlainFileRead r = readPlainFile(path, SavedGameSize, true, bytes);
    switch (r.outcome) {
    case PlainFileRead::Outcome::Read:
        return {};
    case PlainFileRead::Outcome::CannotOpen:
        if (r.error == ENOENT) return "there is no such file";
        return std::string("it cannot be opened for reading and writing (") + std::strerror(r.error) + ")";
    case PlainFileRead::Outcome::NotPlain:
        return "it is not a plain file";
    case PlainFileRead::Outcome::TooLarge:
        return lengthWords("more than " + std::to_string(SavedGameSize));
    case PlainFileRead::Outcome::ReadFailed:
        break;
    }
    return std::string("it cannot be read (") + std::strerror(r.error) + ")";
}

std::string savedGameFileFault(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (std::string why = readSavedGameBytes(path, bytes); !why.empty()) return why;
    return faultWords(bytes);
}

bool readSavedGame(GameState& s, const std::string& path) {
    std::vector<uint8_t> bytes;
    std::string why =
        s.saveAccess != nullptr ? s.saveAccess->readSavedGameBytes(path, bytes) : readSavedGameBytes(path, bytes);
    if (why.empty()) why = faultWords(bytes);
    if (!why.empty()) {
        why[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(why[0])));
        showCannotMessage(s, path, why);
        return false;
    }
    commit(s, bytes.data());
    return true;
}
