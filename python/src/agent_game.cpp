// AgentGame: the headless game with its recording and checked input.
#include "python/src/agent_game.h"

#include "persist/save_file.h"

namespace {

// The events format holds one event a line: a text the window never types
// (a line break, a control character) cannot be recorded.
void checkEvent(const InputEvent& e) {
    using T = InputEvent::Type;
    switch (e.type) {
    case T::KeyDown:
        // Key 0 is refused for a press but accepted for a release, so the two ranges differ by
        // that one value.
        if (e.key < 1 || e.key > 255) throw AgentInputError("a key-down needs a virtual-key code 1..255");
        break;
    case T::KeyUp:
        if (e.key < 0 || e.key > 255) throw AgentInputError("a key-up needs a virtual-key code 0..255");
        break;
    case T::Wheel:
        if (e.delta < -1200000 || e.delta > 1200000) throw AgentInputError("a wheel delta is -1200000..1200000");
        break;
    case T::Text:
        // The cast to unsigned keeps bytes from 0x80 up out of the control range. Where char is
        // signed they would compare as negative and be refused.
        for (const char c : e.text)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
                throw AgentInputError("typed text holds no control characters");
        break;
    // Mouse moves and buttons pass through here without a check of their coordinates.
    default: break;
    }
}

// Tells whether the tick just run ended the game, and how. The timers are tested first because the
// counts mean an ending only at that moment. With 3 of 3 non-planets and 2 of 2 planets the player
// wins; with 3 of 5 non-planets the result is None.
Outcome endOf(const GameState& s) {
    // The tick that ends a game turns the main timer off and the start timer on.
    if (s.tmrMainEnabled || !s.tmrStartEnabled) return Outcome::None;
    const bool something = s.countPlayerNonPlanets > 0 || s.countPlayerPlanets > 0;
    if (!something) return Outcome::Defeat;
    if (s.countNonPlanets == s.countPlayerNonPlanets && s.countPlanets == s.countPlayerPlanets) return Outcome::Victory;
    return Outcome::None;
}

}  // namespace

AgentGame::AgentGame(uint64_t seed, int width, int height, const std::vector<uint8_t>& loadBytes,
                     const std::string& loadPath, const std::string& folder)
    : seed_(seed), recorder_(std::make_unique<Recorder>(RecordingHeader{seed, width, height, 1, 1})),
      game_(width, height, seed, folder) {
    // Bytes take precedence over a path, and with neither the game starts with an empty load name.
    // Both kinds are checked before start, so a refused save throws with its reason.
    std::string load = loadPath;
    if (!loadBytes.empty()) {
        if (const std::string why = savedGameBytesFault(loadBytes); !why.empty()) throw AgentInputError(why);
        startBytes_ = loadBytes;
        startPending_ = true;
        load = "agent.gma";  // any name: the bytes are handed over below
    } else if (!load.empty()) {
        if (const std::string why = savedGameFileFault(load); !why.empty()) throw AgentInputError(why);
    }
    game_.services().keepCallLogs = false;
    TfrmZrStart& w = game_.window();
    w.record(recorder_.get());
    // This must be set before start, which asks for the saved bytes through readSavedGameBytes.
    w.state().saveAccess = this;
    game_.start(load);
}

AgentGame::~AgentGame() { finish(); }

void AgentGame::finish() {
    if (finished_) return;
    // The flag makes a second call harmless, so an explicit close followed by the destructor
    // destroys the form once.
    finished_ = true;
    game_.window().FormDestroy();
}

void AgentGame::input(const InputEvent& e) {
    if (finished_) throw AgentInputError("the game has ended");
    checkEvent(e);
    game_.deliver(e);
}

void AgentGame::send(const std::string& line) {
    if (line.find_first_of("\r\n") != std::string::npos) throw AgentInputError("one line, without a line break");
    std::vector<EventWord> words;
    // The prefix supplies the time that the events format expects, so a caller's line goes through
    // the same parser as a recorded one.
    std::string why = splitEventWords("at 0 " + line, words);
    InputEvent e;
    if (why.empty()) why = parseEventWords(words, e);
    if (!why.empty()) throw AgentInputError(why);
    input(e);
}

int AgentGame::step(int ticks, bool stopAtEnd) {
    if (finished_) throw AgentInputError("the game has ended");
    outcome_ = Outcome::None;
    for (int k = 0; k < ticks; ++k) {
        const int before = this->ticks();
        game_.step();
        // The outcome is judged again only when the tick count moved. A step without a tick leaves
        // the result of an earlier tick in this call standing.
        if (this->ticks() != before) outcome_ = endOf(state());
        if (stopAtEnd && outcome_ != Outcome::None) return k + 1;
    }
    return ticks;
}

void AgentGame::record(const std::string& path) {
    if (finished_) throw AgentInputError("the game has ended");
    if (const std::string why = recorder_->writeTo(path); !why.empty())
        throw AgentInputError("cannot record to \"" + path + "\": " + why);
}

std::vector<std::string> AgentGame::listSavedGames(const std::string& folder) {
    return recorder_->listSavedGames(folder);
}

std::string AgentGame::readSavedGameBytes(const std::string& path, std::vector<uint8_t>& bytes) {
    // The first read gets the caller's bytes whatever path is asked for; later reads go to the
    // recorder.
    if (!startPending_) return recorder_->readSavedGameBytes(path, bytes);
    startPending_ = false;
    bytes = std::move(startBytes_);
    startBytes_.clear();
    // The recorder is told of these bytes because this read went past it.
    recorder_->loaded({}, bytes);
    return {};
}

std::string gameFolderOf(const std::string& libraryPath) {
    std::string folder = libraryPath;
    // Three cuts remove the file name and two folders: build/X/python/vekorath/_vekorath.so
    // becomes build/X, returned as build/X/. A path with too few slashes gives the current folder.
    for (int up = 0; up < 3; ++up) {
        const size_t slash = folder.rfind('/');
        if (slash == std::string::npos) return "./";
        folder.resize(slash);
    }
    return folder + "/";
}
