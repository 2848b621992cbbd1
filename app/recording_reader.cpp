// RecordingReader: the recording checked in one pass, then read line by line.
#include "app/recording_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "app/input_file.h"
#include "app/recorder.h"

using Kind = RecordedLine::Kind;

// Checks a recording completely in one pass, then hands out its lines one at a time. open
// validates each line and gathers the summary, then goes back to the first body line, from where
// next parses the lines again. readLine moves pos_, the byte offset and line number that seek can
// later return to, and reuses one buffer, so a line's view lasts until the following read.
// openTwin gives a second reader on the same file without repeating the check. next yields nothing
// until one of the two has succeeded.
RecordingReader::~RecordingReader() { close(); }

// The assignment first closes what this object holds, so file_ and raw_ must already be null when
// it runs.
RecordingReader::RecordingReader(RecordingReader&& o) noexcept { *this = std::move(o); }

RecordingReader& RecordingReader::operator=(RecordingReader&& o) noexcept {
    if (this != &o) {
        close();
        path_ = std::move(o.path_);
        // The source is left with null pointers, so its destructor neither closes the file nor
        // frees the buffer now owned here.
        file_ = std::exchange(o.file_, nullptr);
        raw_ = std::exchange(o.raw_, nullptr);
        rawRoom_ = std::exchange(o.rawRoom_, 0);
        pos_ = o.pos_;
        summary_ = std::move(o.summary_);
    }
    return *this;
}

// Can be called repeatedly. The path, summary and position stay as they were.
void RecordingReader::close() {
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
    freeLine();
}

// Tied to the recorder's own interval, so changing that interval also changes which recordings
// open accepts.
int RecordingReader::maxTicksPastCheckpoint() { return Recorder::CheckpointTicks; }

// False means the end or a read error; open tells them apart with ferror. cut marks a last line
// without its newline. For "at 5 end" and a newline, n is 9 and the view has 8 characters.
bool RecordingReader::readLine(std::string_view& line, bool& cut) {
    const ssize_t n = ::getline(&raw_, &rawRoom_, file_);
    cut = false;
    if (n <= 0) return false;
    cut = raw_[n - 1] != '\n';
    line = std::string_view(raw_, static_cast<size_t>(n) - (cut ? 0 : 1));
    // Counting the newline makes pos_ the start of the next line, while its line number is that of
    // the line just read.
    pos_.offset += n;
    ++pos_.line;
    return true;
}

void RecordingReader::freeLine() {
    // The buffer was allocated by getline, so it goes back with free; null and 0 make the next
    // getline allocate a new one.
    std::free(raw_);
    raw_ = nullptr;
    rawRoom_ = 0;
}

std::string RecordingReader::open(const std::string& path) {
    close();
    path_ = path;
    summary_ = RecordingSummary{};
    pos_ = RecordingPosition{};
    const std::string cannot = "cannot read the recording \"" + path + "\": ";
    // Non-blocking: opening a pipe with no writer must not wait.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return cannot + std::strerror(errno);
    struct stat st {};
    // Asks about the open descriptor rather than the path, so the answer is about the very file
    // that will be read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return cannot + "it is not a plain file";
    }
    if (static_cast<unsigned long long>(st.st_size) > RecordingFileLimit) {
        ::close(fd);
        return cannot + "it is larger than " + std::to_string(RecordingFileLimit >> 20) + " MiB";
    }
    // From here file_ owns the descriptor and close() releases it; the returns before this point,
    // and a failed fdopen, must close it themselves.
    file_ = ::fdopen(fd, "rb");
    if (file_ == nullptr) {
        ::close(fd);
        return cannot + std::strerror(errno);
    }
    auto wrong = [&](int line, const std::string& why) {
        close();
        return path + ":" + std::to_string(line) + ": " + why;
    };
    RecordingSummary& s = summary_;
    std::string_view line;
    bool cut = false;
    // Starting at 0 means the first checkpoint is due by tick 1200.
    int lastCheckpoint = 0;
    bool inBody = false;
    // Becomes 0 once that following line has been judged, so later start timers are ignored.
    int firstStart = -1;  // the line number of the first start timer, until the line after it is seen
    int startAt = 0;
    bool menuDecided = false;  // with the start menu: a list or a load was seen
    while (readLine(line, cut)) {
        const int number = pos_.line;
        // A cut line could still parse: a list that lost its last names looks like a shorter list.
        if (cut) return wrong(number, "the line is cut short (no newline): the recording ends inside it");
        // The size was checked at opening, but the file can grow while it is read.
        if (static_cast<unsigned long long>(pos_.offset) > RecordingFileLimit)
            return wrong(number, "the recording grew past " + std::to_string(RecordingFileLimit >> 20) + " MiB");
        if (number == 1) {
            if (line != RecordingMagic)
                return wrong(1, std::string("not a recording (it does not start \"") + RecordingMagic + "\")");
            continue;
        }
        if (number <= 5) {
            if (std::string why = parseRecordingHeaderLine(number, line, s.header); !why.empty())
                return wrong(number, why);
            // Moved on after each further header line, so it ends up at the first "at" line.
            if (number == 5) s.body = pos_;
            continue;
        }
        if (!inBody && line.substr(0, 3) != "at ") {
            if (std::string why = parseRecordingHeaderExtra(line, number, s.header); !why.empty()) return wrong(number, why);
            s.body = pos_;
            continue;
        }
        if (!inBody) {
            inBody = true;
            // The rules line may be any of the optional ones, so the check waits for the header's
            // end. It comes before the first body line is parsed, so that a recording with other
            // rules is refused for that reason.
            if (std::string why = recordingRulesFault(s.header); !why.empty()) return wrong(s.header.rulesLine, why);
        }
        if (s.ended) return wrong(number, "a line after the end");
        RecordedLine l;
        if (std::string why = parseRecordedLine(line, l); !why.empty()) return wrong(number, why);
        if (l.at < s.lastAt)
            return wrong(number, "the tick goes back (" + std::to_string(l.at) + " after " + std::to_string(s.lastAt) + ")");
        // After a checkpoint at 1200, a line at 2400 is accepted and one at 2401 is not.
        if (l.at > lastCheckpoint + maxTicksPastCheckpoint())
            return wrong(number, "tick " + std::to_string(l.at) + " is more than " +
                                     std::to_string(maxTicksPastCheckpoint()) + " ticks after the last checkpoint (at " +
                                     std::to_string(lastCheckpoint) + "): no game leaves such a gap");
        s.lastLine = number;
        s.lastAt = l.at;
        const bool load = l.kind == Kind::Loaded || l.kind == Kind::LoadFailed;
        if (s.header.modern.startMenu) {
            // The start menu starts the first galaxy from a click or a key, not
            // the timer. The panel lists the saves before every load of its own,
            // and it cannot open before the first galaxy: a load ahead of any
            // list is the first game's.
            if (!menuDecided && (load || l.kind == Kind::Listed)) s.startsFromLoad = load, menuDecided = true;
        } else {
            // The game starts from a load when the line right after the first start timer is a
            // load at the same tick: "at 0 start-timer" followed by "at 0 loaded ..." counts, "at
            // 3 loaded ..." does not.
            if (firstStart > 0 && number == firstStart + 1) {
                s.startsFromLoad = l.at == startAt && load;
                firstStart = 0;
            }
            if (l.kind == Kind::StartTimer && firstStart < 0) firstStart = number, startAt = l.at;
        }
        if (l.kind == Kind::State) s.hasStates = true;
        if (l.kind == Kind::Checkpoint) {
            lastCheckpoint = l.at;
            // Two checkpoints at one tick are listed once; as ticks do not go back, the list is
            // strictly rising.
            if (s.checkpoints.empty() || s.checkpoints.back() != l.at) s.checkpoints.push_back(l.at);
            // Without an end line, playedTo stays at the last checkpoint, while lastLine and
            // lastAt run on to the last line.
            s.playedTo = number, s.playedToAt = l.at;
        }
        if (l.kind == Kind::End) {
            s.ended = true;
            s.playedTo = number, s.playedToAt = l.at;
        }
    }
    if (std::ferror(file_)) return wrong(pos_.line + 1, std::strerror(errno));
    if (pos_.line < 5)
        return wrong(pos_.line + 1, pos_.line == 0 ? "not a recording (the file is empty)" : "the recording's start is cut short");
    // A recording with no body line has not had its rules checked in the loop.
    if (!inBody)
        if (std::string why = recordingRulesFault(s.header); !why.empty()) return wrong(s.header.rulesLine, why);
    freeLine();  // the longest line's room goes back
    seek(s.body);
    return {};
}

// Takes over the summary as it is, so checked must have been opened successfully. The file is
// opened anew by its path, which gives this reader a position of its own.
std::string RecordingReader::openTwin(const RecordingReader& checked) {
    close();
    path_ = checked.path_;
    summary_ = checked.summary_;
    pos_ = RecordingPosition{};
    file_ = std::fopen(path_.c_str(), "rbe");
    if (file_ == nullptr) return "cannot read the recording \"" + path_ + "\": " + std::strerror(errno);
    seek(summary_.body);
    return {};
}

void RecordingReader::seek(const RecordingPosition& p) {
    if (file_ == nullptr) return;
    // A successful seek clears the end-of-file mark but not an error mark, so both are cleared
    // here.
    std::clearerr(file_);
    // pos_ changes only when the file really moved. p must be a position taken at a line's start,
    // or offsets and line numbers no longer agree.
    if (::fseeko(file_, static_cast<off_t>(p.offset), SEEK_SET) == 0) pos_ = p;
}

// False with an empty why means there is no line to give; false with a reason means the line is
// bad.
bool RecordingReader::next(RecordedLine& l, std::string& why) {
    why.clear();
    if (file_ == nullptr) return false;
    bool cut = false;
    std::string_view line;
    if (!readLine(line, cut)) return false;
    // Reset because parsing appends to names; a reused l would keep those of an earlier list.
    l = RecordedLine{};
    l.line = pos_.line;
    // The line passed these checks in open, so a failure now is put down to a changed file.
    if (cut) why = "the recording changed since it was read: line " + std::to_string(l.line) + " is cut short";
    else if (std::string bad = parseRecordedLine(line, l); !bad.empty())
        why = "the recording changed since it was read: line " + std::to_string(l.line) + ": " + bad;
    return why.empty();
}
