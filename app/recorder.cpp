// Recorder: the lines of the recording, written with write(2) as they come.
#include "app/recorder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "persist/save_file.h"
#include "persist/sha256.h"
#include "persist/state_digest.h"

// Hashes the encoded saved game and not the structure in memory, so only what encodeSavedGame
// writes takes part. The recorder and ReplayPlayer both call this, and a change in that encoding
// makes older checkpoints mismatch.
std::string stateHash(const GameState& s) {
    const std::vector<uint8_t> bytes = encodeSavedGame(s);
    return sha256Hex(bytes.data(), bytes.size());
}

std::string recordingFileFault(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return "it is not a plain file";
    return {};
}

Recorder::Recorder(const std::string& path, const RecordingHeader& header, bool withStates)
    : path_(path), withStates_(withStates) {
    line_.reserve(256);
    // Non-blocking, and only a plain file: a pipe with no reader must not stop the game.
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    struct stat st {};
    if (fd_ >= 0 && (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd_);
        fd_ = -1;
        failure_ = "it is not a plain file";
        return;
    }
    if (fd_ < 0 || ::ftruncate(fd_, 0) != 0) {
        failure_ = std::strerror(errno);
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
        return;
    }
    writeText(formatRecordingHeader(header));
}

Recorder::Recorder(const RecordingHeader& header) : inMemory_(true) {
    memory_.reserve(size_t(1) << 20);  // an hour of an agent's play grows it a few times at most
    line_.reserve(256);
    writeText(formatRecordingHeader(header));
}

std::string Recorder::writeTo(const std::string& path) {
    if (!inMemory_) return "the game is recorded already";
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return std::strerror(errno);
    path_ = path;
    fd_ = fd;
    inMemory_ = false;
    writeText(memory_);
    memory_.clear();
    memory_.shrink_to_fit();
    return failure_.empty() ? std::string() : failure_;
}

Recorder::~Recorder() {
    if (fd_ >= 0) ::close(fd_);
}

void Recorder::writeText(const std::string& text) {
    if (inMemory_) {
        memory_ += text;
        return;
    }
    if (fd_ < 0) return;
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd_, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // The rest of the game goes unrecorded: a recording with a hole would replay another game.
            failure_ = n < 0 ? std::strerror(errno) : "nothing could be written";
            ::close(fd_);
            fd_ = -1;
            return;
        }
        done += static_cast<size_t>(n);
    }
}

void Recorder::write(const RecordedLine& l) { writeText(formatRecordedLine(l) + "\n"); }

std::string Recorder::takeFailure() {
    if (failure_.empty() || failureTold_) return {};
    failureTold_ = true;
    return "The recording " + path_ + " cannot be written: " + failure_;
}

// An event's line is made in a buffer kept from line to line: an agent's
// steps allocate nothing for their recording.
void Recorder::event(int tick, const InputEvent& e) {
    tick_ = tick;
    line_.clear();
    InputEvent at = e;  // an event is copied without allocating unless it holds a long text
    at.at = tick;
    appendEvent(line_, at);
    line_ += '\n';
    writeText(line_);
}

void Recorder::startTimer(int tick) {
    tick_ = tick;
    RecordedLine l;
    l.kind = RecordedLine::Kind::StartTimer;
    l.at = tick;
    write(l);
}

void Recorder::digest(int tick, const GameState& s) {
    if (fd_ < 0 || tick == lastDigest_) return;
    lastDigest_ = tick;
    RecordedLine l;
    l.kind = RecordedLine::Kind::Digest;
    l.at = tick;
    l.text = digestText(stateDigest(s));
    write(l);
}

// Kept in memory too: a replay refuses a stretch of more than CheckpointTicks
// without one. Digests wait for the file (an agent's steps stay cheap).
void Recorder::checkpoint(int tick, const GameState& s) {
    if ((fd_ < 0 && !inMemory_) || tick == lastCheckpoint_) return;
    lastCheckpoint_ = tick;
    digest(tick, s);
    RecordedLine l;
    if (withStates_) {
        l.kind = RecordedLine::Kind::State;
        l.at = tick;
        l.bytes = encodeSavedGame(s);
        write(l);
        l.bytes.clear();
    }
    l.kind = RecordedLine::Kind::Checkpoint;
    l.at = tick;
    l.text = stateHash(s);
    write(l);
}

void Recorder::afterTick(int tick, const GameState& s) {
    tick_ = tick;
    if (tick % DigestTicks == 0) digest(tick, s);
    if (tick % CheckpointTicks == 0) checkpoint(tick, s);
}

void Recorder::finish(int tick, const GameState& s) {
    if (finished_) return;
    finished_ = true;
    if (inMemory_) return;  // never written: its end is nobody's to read
    checkpoint(tick, s);
    RecordedLine l;
    l.kind = RecordedLine::Kind::End;
    l.at = tick;
    write(l);
}

std::vector<std::string> Recorder::listSavedGames(const std::string& folder) {
    RecordedLine l;
    l.kind = RecordedLine::Kind::Listed;
    l.at = tick_;
    l.names = savedGameNames(folder);
    write(l);
    return l.names;
}

std::string Recorder::readSavedGameBytes(const std::string& path, std::vector<uint8_t>& bytes) {
    const std::string why = ::readSavedGameBytes(path, bytes);
    loaded(why, bytes);
    return why;
}

void Recorder::loaded(const std::string& why, const std::vector<uint8_t>& bytes) {
    RecordedLine l;
    l.at = tick_;
    if (why.empty()) {
        l.kind = RecordedLine::Kind::Loaded;
        l.bytes = bytes;
    } else {
        l.kind = RecordedLine::Kind::LoadFailed;
        l.text = why;
    }
    write(l);
}
