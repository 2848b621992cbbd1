// ReplayPlayer: the recording's lines handed back to the window in order.
#include "app/replay.h"

#include <exception>

#include "app/input_file.h"
#include "app/recorder.h"
#include "app/window.h"
#include "persist/save_fields.h"
#include "persist/save_file.h"
#include "persist/state_digest.h"

using Kind = RecordedLine::Kind;

std::string loadRecording(const std::string& path, RecordingReader& out) { return out.open(path); }

// Takes the reader over as it stands: it must already be opened and placed where play is to start,
// since nothing here opens or rewinds it.
ReplayPlayer::ReplayPlayer(RecordingReader reader) : reader_(std::move(reader)) {}

bool ReplayPlayer::startsFromLoad() const { return summary().startsFromLoad; }

// Reads one line ahead and keeps it in next_ until playDue() or takeRead() consumes it by clearing
// haveNext_, so repeated calls read nothing more. Lines after playedTo are never read; with
// playedTo 0 the first call already returns false.
bool ReplayPlayer::peek() {
    if (haveNext_) return true;
    if (reader_.position().line >= summary().playedTo) return false;
    std::string why;
    // Taken before next() moves the reader on, so that progress() can point back at the line held
    // in next_.
    nextAt_ = reader_.position();
    if (!reader_.next(next_, why)) {
        finish(Status::Cut, why.empty() ? "the recording changed since it was read: it is shorter" : why);
        return false;
    }
    haveNext_ = true;
    return true;
}

ReplayPlayer::Progress ReplayPlayer::progress() const {
    Progress p;
    // A line read ahead but not yet played must be read again after a restore, so its own start is
    // stored and not the reader's position behind it.
    p.next = haveNext_ ? nextAt_ : reader_.position();
    p.ticks = ticks_, p.matched = matched_, p.loadsPlayed = loadsPlayed_, p.digestMatchedAt = digestMatchedAt_;
    p.diverged = diverged_, p.divergedAt = divergedAt_, p.divergedLine = divergedLine_, p.divergedWhy = divergedWhy_;
    p.status = status_, p.log = log_, p.outcome = outcome_;
    return p;
}

// Drops the line read ahead, which belongs to the old position; the next peek() reads from p.next.
// The log goes back as well, so ticks that are run again do not log their checkpoints twice.
void ReplayPlayer::restore(const Progress& p) {
    reader_.seek(p.next);
    haveNext_ = false;
    next_ = RecordedLine{};
    ticks_ = p.ticks, matched_ = p.matched, loadsPlayed_ = p.loadsPlayed, digestMatchedAt_ = p.digestMatchedAt;
    diverged_ = p.diverged, divergedAt_ = p.divergedAt, divergedLine_ = p.divergedLine, divergedWhy_ = p.divergedWhy;
    status_ = p.status, log_ = p.log, outcome_ = p.outcome;
}

// The first outcome stands. When peek() finds the file changed inside takeRead(), the status is
// already Cut and the mismatch reported right after it changes nothing.
void ReplayPlayer::finish(Status status, const std::string& outcome) {
    if (done()) return;
    status_ = status;
    outcome_ = outcome;
    log_.push_back(outcome);
}

void ReplayPlayer::mismatch(int tick, int line, const std::string& why) {
    finish(Status::Mismatch, "mismatch at tick " + std::to_string(tick) + " (line " + std::to_string(line) + "): " + why);
}

// Plays lines in file order until one lies past the window's tick; that one stays in next_ for the
// next call. With the game at tick 40, the lines at 40 are played and one at 41 waits.
void ReplayPlayer::playDue(TfrmZrStart& w) {
    if (done()) return;
    delivering_ = true;
    while (!done() && peek()) {
        // Set before the line is played, because takeRead() compares it with the tick of the line
        // a handler asks for.
        ticks_ = w.mainTicks();
        if (next_.at > ticks_) {
            // The recorded game ticked next: so must this one.
            const GameState& s = w.state();
            if (!s.tmrMainEnabled || s.terminate)
                mismatch(ticks_, next_.line, "the recorded game runs on to tick " + std::to_string(next_.at) +
                                                 ", the replayed one has stopped");
            break;
        }
        // Cleared before play() runs, or a takeRead() inside the handler would be given this same,
        // moved-from line instead of the one after it.
        haveNext_ = false;
        // Its handler may read the lines after it (a load).
        const RecordedLine l = std::move(next_);
        // An error escaping a handler is shown by the window, which goes on: so does the replay.
        try {
            play(w, l);
        } catch (const std::exception& e) {
            log_.push_back("error at tick " + std::to_string(l.at) + " (line " + std::to_string(l.line) + "): " + e.what());
        }
    }
    delivering_ = false;
    // A loop stopped by a later line leaves haveNext_ set, so peek() is true and this is skipped.
    // It is reached only when no line is left to play and no end line has set the status.
    if (!done() && !peek()) {
        const RecordingSummary& r = summary();
        const std::string where = r.lastLine > 0 ? "line " + std::to_string(r.lastLine) + ", tick " + std::to_string(r.lastAt)
                                                 : "its start";
        finish(Status::Cut, r.playedTo == 0 ? "the recording is cut at " + where + " before its first checkpoint: nothing to replay"
                                            : "the recording is cut at " + where + " without its end: replayed up to its last "
                                              "checkpoint, at tick " + std::to_string(r.playedToAt) + " (line " +
                                              std::to_string(r.playedTo) + "), " + std::to_string(matched_) +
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
    // takeRead() consumes these lines while the handler before them runs. One that gets here was
    // never asked for by the replayed game.
    case Kind::Listed:
    case Kind::Loaded:
    case Kind::LoadFailed:
        mismatch(l.at, l.line, "the recorded game read its saved games here, the replayed one does not");
        break;
    case Kind::Digest: {
        const std::string digest = digestText(stateDigest(w.state()));
        if (digest == l.text) {
            digestMatchedAt_ = l.at;
            break;
        }
        // Only the first differing digest is kept for the report, and diverged_ stays set even if
        // a later digest matches.
        if (diverged_) break;
        const std::string why = "the game's state first differs here (its digest is " + digest + ", the recording's " +
                                l.text + ")" + (digestMatchedAt_ >= 0 ? "; at tick " + std::to_string(digestMatchedAt_) +
                                                                            " they were the same" : "");
        // Without saved games in the recording no field can be named later, so the replay ends
        // here; otherwise it plays on to the next one.
        if (!summary().hasStates) {
            mismatch(l.at, l.line, why);
            break;
        }
        // The next saved game of the recording names the fields.
        diverged_ = true;
        divergedAt_ = l.at, divergedLine_ = l.line, divergedWhy_ = why;
        break;
    }
    case Kind::State: {
        const std::vector<std::string> fields = savedGameDifferences(l.bytes, encodeSavedGame(w.state()), 8);
        // Equal fields settle it only when no digest differed before. After one did, even an equal
        // saved game ends in a mismatch.
        if (fields.empty() && !diverged_) break;
        // An earlier digest keeps its tick and line: if the digest at 100 differed and this saved
        // game is at 120, the mismatch is reported at 100 and the fields at 120.
        if (!diverged_) divergedAt_ = l.at, divergedLine_ = l.line, divergedWhy_ = "the game's state differs";
        for (const std::string& f : fields) log_.push_back("  at tick " + std::to_string(l.at) + ": " + f);
        mismatch(divergedAt_, divergedLine_,
                 divergedWhy_ + (fields.empty() ? std::string(", but not the saved game at tick ") + std::to_string(l.at) +
                                                      ": the random generator's state differs"
                                                : ", and at tick " + std::to_string(l.at) + " the saved game's fields " +
                                                      "differ (the first are listed above)"));
        break;
    }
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

// Answers a read made by the game: the next line must be of kind a or b and recorded at this very
// tick, else the replay ends in a mismatch and the caller gets null. The pointer is into next_, so
// its contents must be taken before the next peek() reads over them.
RecordedLine* ReplayPlayer::takeRead(Kind a, Kind b, const char* what) {
    if (done()) return nullptr;
    if (!peek() || (next_.kind != a && next_.kind != b) || next_.at != ticks_) {
        // With no line read ahead there is none to name, so the file's last one stands in the
        // report.
        const int line = haveNext_ ? next_.line : summary().lastLine;
        mismatch(ticks_, line, std::string("the replayed game ") + what + " where the recorded one did not");
        return nullptr;
    }
    haveNext_ = false;
    return &next_;
}

std::vector<std::string> ReplayPlayer::listSavedGames(const std::string&) {
    RecordedLine* l = takeRead(Kind::Listed, Kind::Listed, "lists its saved games");
    return l != nullptr ? std::move(l->names) : std::vector<std::string>{};
}

// Returns "" on success, else the reason. A recorded failure gives back its recorded text, so the
// game meets the same error again. bytes stays empty on failure, and only a successful load counts
// in loadsPlayed_.
std::string ReplayPlayer::readSavedGameBytes(const std::string&, std::vector<uint8_t>& bytes) {
    bytes.clear();
    RecordedLine* l = takeRead(Kind::Loaded, Kind::LoadFailed, "loads a game");
    if (l == nullptr) return "the recording holds no load here";
    if (l->kind == Kind::LoadFailed) return l->text;
    bytes = std::move(l->bytes);
    ++loadsPlayed_;
    return {};
}
