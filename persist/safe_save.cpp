// The safe save: a new file beside the target, written, flushed and renamed
// over it, and the removal of what a save killed half way left.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "persist/save_access.h"
#include "persist/save_file.h"

namespace {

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
