// ReplayPlayer: the recording's lines handed back to the window in order.
#include "app/replay.h"

#include <exception>

#include "app/input_file.h"
#include "app/recorder.h"
#include "app/window.h"

using Kind = RecordedLine::Kind;

std::string loadRecording(const std::string& path, Recording& out) {
    std::string text;
    if (const std::string why = readInputFile(path, RecordingFileLimit, text); !why.empty())
        return "cannot read the recording \"" + path + "\": " + why;
    const EventsError err = parseRecording(text, out);
    if (err.line != 0) return path + ":" + std::to_string(err.line) + ": " + err.why;
    return {};
}

ReplayPlayer::ReplayPlayer(Recording recording) : recording_(std::move(recording)) {
    const std::vector<RecordedLine>& lines = recording_.lines;
    if (!lines.empty() && lines.back().kind == Kind::End) {
        end_ = lines.size();
        return;
    }
    for (size_t k = lines.size(); k > 0; --k)
        if (lines[k - 1].kind == Kind::Checkpoint) {
            end_ = k;
            break;
        }
}

bool ReplayPlayer::startsFromLoad() const {
    const std::vector<RecordedLine>& lines = recording_.lines;
    // The start menu starts the first galaxy from a click or a key, not the
    // timer. The panel lists the saves before every load of its own, and it
    // cannot open before the first galaxy: a load ahead of any list is the first game's.
    if (recording_.header.modern.startMenu) {
        for (const RecordedLine& l : lines) {
            if (l.kind == Kind::Listed) return false;
            if (l.kind == Kind::Loaded || l.kind == Kind::LoadFailed) return true;
        }
        return false;
    }
    for (size_t k = 0; k + 1 < lines.size(); ++k)
        if (lines[k].kind == Kind::StartTimer)
            return lines[k + 1].at == lines[k].at &&
                   (lines[k + 1].kind == Kind::Loaded || lines[k + 1].kind == Kind::LoadFailed);
    return false;
}

void ReplayPlayer::finish(Status status, const std::string& outcome) {
    if (done()) return;
    status_ = status;
    outcome_ = outcome;
    log_.push_back(outcome);
}

void ReplayPlayer::mismatch(int tick, int line, const std::string& why) {
    finish(Status::Mismatch, "mismatch at tick " + std::to_string(tick) + " (line " + std::to_string(line) + "): " + why);
}

void ReplayPlayer::playDue(TfrmZrStart& w) {
    if (done()) return;
    delivering_ = true;
    const std::vector<RecordedLine>& lines = recording_.lines;
    while (!done() && next_ < end_) {
        const RecordedLine& l = lines[next_];
        ticks_ = w.mainTicks();
        if (l.at > ticks_) {
            // The recorded game ticked next: so must this one.
            const GameState& s = w.state();
            if (!s.tmrMainEnabled || s.terminate)
                mismatch(ticks_, l.line, "the recorded game runs on to tick " + std::to_string(l.at) +
                                             ", the replayed one has stopped");
            break;
        }
        ++next_;
        // An error escaping a handler is shown by the window, which goes on: so does the replay.
        try {
            play(w, l);
        } catch (const std::exception& e) {
            log_.push_back("error at tick " + std::to_string(l.at) + " (line " + std::to_string(l.line) + "): " + e.what());
        }
    }
    delivering_ = false;
    if (!done() && next_ >= end_) {
        const RecordedLine* last = lines.empty() ? nullptr : &lines.back();
        const std::string where = last ? "line " + std::to_string(last->line) + ", tick " + std::to_string(last->at)
                                       : "its start";
        finish(Status::Cut, end_ == 0 ? "the recording is cut at " + where + " before its first checkpoint: nothing to replay"
                                      : "the recording is cut at " + where + " without its end: replayed up to its last "
                                        "checkpoint, at tick " + std::to_string(lines[end_ - 1].at) + " (line " +
                                        std::to_string(lines[end_ - 1].line) + "), " + std::to_string(matched_) +
                                        " checkpoints match");
    }
}

void ReplayPlayer::play(TfrmZrStart& w, const RecordedLine& l) {
    switch (l.kind) {
    case Kind::Event: deliverEvent(w, l.event); break;
    case Kind::StartTimer:
        if (!w.state().tmrStartEnabled) mismatch(l.at, l.line, "the recorded game starts a galaxy here, the replayed one does not");
        else w.onStartTimer();
        break;
    case Kind::Listed:
    case Kind::Loaded:
    case Kind::LoadFailed:
        mismatch(l.at, l.line, "the recorded game read its saved games here, the replayed one does not");
        break;
    case Kind::Checkpoint: {
        const std::string hash = stateHash(w.state());
        if (hash != l.text) {
            mismatch(l.at, l.line, "the game's hash is " + hash + ", the recording's " + l.text);
        } else {
            ++matched_;
            log_.push_back("checkpoint " + std::to_string(l.at) + " " + hash + " matches");
        }
        break;
    }
    case Kind::End:
        finish(Status::Ended, "replayed to the end at tick " + std::to_string(l.at) + ": " +
                                  std::to_string(matched_) + " checkpoints match");
        break;
    }
}

const RecordedLine* ReplayPlayer::takeRead(Kind a, Kind b, const char* what) {
    if (done()) return nullptr;
    const std::vector<RecordedLine>& lines = recording_.lines;
    if (next_ >= end_ || (lines[next_].kind != a && lines[next_].kind != b) || lines[next_].at != ticks_) {
        const int line = next_ < lines.size() ? lines[next_].line : lines.empty() ? 0 : lines.back().line;
        mismatch(ticks_, line, std::string("the replayed game ") + what + " where the recorded one did not");
        return nullptr;
    }
    return &lines[next_++];
}

std::vector<std::string> ReplayPlayer::listSavedGames(const std::string&) {
    const RecordedLine* l = takeRead(Kind::Listed, Kind::Listed, "lists its saved games");
    return l != nullptr ? l->names : std::vector<std::string>{};
}

std::string ReplayPlayer::readSavedGameBytes(const std::string&, std::vector<uint8_t>& bytes) {
    bytes.clear();
    const RecordedLine* l = takeRead(Kind::Loaded, Kind::LoadFailed, "loads a game");
    if (l == nullptr) return "the recording holds no load here";
    if (l->kind == Kind::LoadFailed) return l->text;
    bytes = l->bytes;
    return {};
}
