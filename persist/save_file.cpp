// The saved-game file: encoding and decoding of the game's saved fields, and
// the safe write and the load through the file system.
#include "persist/save_file.h"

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
#include "persist/save_record.h"
#include "state/services.h"

namespace {

using namespace savefile;

// The saved fields, in file order, into the state (the bytes are known good).
void commit(GameState& s, const uint8_t* b) {
    s.cameraX = getI32(b + 0);
    s.cameraY = getI32(b + 4);
    s.followedObject = getI32(b + 8);
    s.highestObject = getI32(b + 12);
    s.score = getI32(b + 16);
    s.minute = getI32(b + 20);
    s.hour = getI32(b + 24);
    s.day = getI32(b + 28);
    s.month = getI32(b + 32);
    s.year = getI32(b + 36);
    for (int k = 1; k <= 5; ++k) {
        s.bookmarkX[k] = getI32(b + Bookmarks + 8 * (k - 1));
        s.bookmarkY[k] = getI32(b + Bookmarks + 8 * (k - 1) + 4);
    }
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

// Writes all of data, retrying short writes; false on any error.
bool writeAll(const SaveFileOps& ops, int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ops.write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// A name for the new file beside the target, unique within this process.
std::string siblingName(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    return path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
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

// The process id of a name siblingName makes ("NAME.tmp-PID-N", NAME not
// empty), or 0 when the name is not of that form.
pid_t tempFileOwner(std::string_view name) {
    const size_t dash = name.rfind('-');
    if (dash == std::string_view::npos || !isNumber(name.substr(dash + 1))) return 0;
    const std::string_view head = name.substr(0, dash);
    const size_t mark = head.rfind(".tmp-");
    if (mark == std::string_view::npos || mark == 0) return 0;
    const std::string_view pid = head.substr(mark + 5);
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

void showCannotMessage(const GameState& s) {
    if (s.services) s.services->messageBox("I cannot :-<");
}

SaveFileOps::SaveFileOps()
    : write([](int fd, const void* d, size_t n) { return ::write(fd, d, n); }),
      fsync([](int fd) { return ::fsync(fd); }),
      rename([](const char* a, const char* b) { return ::rename(a, b); }) {}

std::vector<uint8_t> encodeSavedGame(const GameState& s) {
    std::vector<uint8_t> out(SavedGameSize, 0);
    uint8_t* b = out.data();
    putI32(b + 0, s.cameraX);
    putI32(b + 4, s.cameraY);
    putI32(b + 8, s.followedObject);
    putI32(b + 12, s.highestObject);
    putI32(b + 16, s.score);
    putI32(b + 20, s.minute);
    putI32(b + 24, s.hour);
    putI32(b + 28, s.day);
    putI32(b + 32, s.month);
    putI32(b + 36, s.year);
    for (int k = 1; k <= 5; ++k) {
        putI32(b + Bookmarks + 8 * (k - 1), s.bookmarkX[k]);
        putI32(b + Bookmarks + 8 * (k - 1) + 4, s.bookmarkY[k]);
    }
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

bool saveGameFile(const GameState& s, const std::string& path, const SaveFileOps& ops) {
    // What a save killed half way left here goes first: it may be what fills
    // the disk.
    removeStaleTempFiles(folderOf(path));
    // Only a saved game is ever replaced: a typed name may be the callsign
    // words or any other file. A read-only one is refused too, as the plain
    // truncating save would refuse it.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 &&
        (!S_ISREG(st.st_mode) || static_cast<size_t>(st.st_size) != SavedGameSize ||
         ::access(path.c_str(), W_OK) != 0))
        return false;
    // Never a file the load would refuse (the world before the first galaxy).
    const std::vector<uint8_t> bytes = encodeSavedGame(s);
    if (!savedGameFault(bytes).empty()) return false;
    const std::string temp = siblingName(path);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    bool ok = writeAll(ops, fd, bytes.data(), bytes.size());
    ok = ok && ops.fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ops.rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    syncFolder(path);
    return true;
}

bool writeSavedGame(const GameState& s, const std::string& path, const SaveFileOps& ops) {
    if (s.saveAccess != nullptr && !s.saveAccess->savesAreWritten()) return true;
    if (saveGameFile(s, path, ops)) return true;
    showCannotMessage(s);
    return false;
}

std::string readSavedGameBytes(const std::string& path, std::vector<uint8_t>& bytes) {
    // Non-blocking, and only a plain file: reading a pipe or a device named
    // in the field would otherwise stop the game waiting for bytes.
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) return "there is no such file";
        if (errno == EISDIR) return "it is not a plain file";
        return std::string("it cannot be opened for reading and writing (") + std::strerror(errno) + ")";
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return "it is not a plain file";
    }
    // One byte more than a file holds, so a longer file is seen as such.
    bytes.assign(SavedGameSize + 1, 0);
    size_t got = 0;
    bool ok = true;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    const int readError = errno;
    ::close(fd);
    bytes.resize(got);
    if (!ok) return std::string("it cannot be read (") + std::strerror(readError) + ")";
    return {};
}

std::string savedGameFileFault(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (std::string why = readSavedGameBytes(path, bytes); !why.empty()) return why;
    return savedGameBytesFault(bytes);
}

std::string savedGameBytesFault(const std::vector<uint8_t>& bytes) {
    const std::string fault = savedGameFault(bytes);
    if (fault.empty()) return {};
    if (fault == "length") {
        // The bytes read stop one past a saved game's size.
        const std::string size = bytes.size() > SavedGameSize ? "more than " + std::to_string(SavedGameSize)
                                                               : std::to_string(bytes.size());
        return "it is " + size + " bytes long, not " + std::to_string(SavedGameSize) + " as a saved game is";
    }
    return "its " + fault + " is out of range";
}

bool readSavedGame(GameState& s, const std::string& path) {
    std::vector<uint8_t> bytes;
    const std::string why =
        s.saveAccess != nullptr ? s.saveAccess->readSavedGameBytes(path, bytes) : readSavedGameBytes(path, bytes);
    if (!why.empty() || !decodeSavedGame(s, bytes)) {
        showCannotMessage(s);
        return false;
    }
    return true;
}
