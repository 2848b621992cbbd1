// vekorath-headless: the game without a window or an audio device, run on
// virtual time from the command line, for tests, benchmarks and bug reports.
//
//   vekorath-headless [--seed N] [--screen WxH] [--scale N] [--speed X] [--load FILE]
//                     [--events FILE] [--ticks N] [--save FILE] [--frame FILE.bmp]
//                     [--report FILE.json] [--record FILE]
//                     [--modern] [--panels-catch-clicks] [--f1-help] ...
//   vekorath-headless --replay FILE [--save FILE] [--frame FILE.bmp] [--report FILE.json]
//                     [--stats FILE.html]
//
// The mended controls are the game's switches: --modern turns on all, and a
// switch of its own (=false too) wins over it. A replay takes those that
// change what the game does from its recording.
//
// Exit status 0 after a run, 3 for a replay that differs from its recording, 2
// for unusable arguments or files it cannot read or write (a refused --load is
// not one: the game shows its message box, which the report logs, and runs on;
// but a --load naming a folder or a device is). The events file is read only
// when it is a plain file of at most 64 MiB.
#include <sys/stat.h>

#include <CLI/CLI.hpp>

#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/modern_settings.h"
#include "app/option_values.h"
#include "app/recorder.h"
#include "app/replay.h"
#include "app/screen_scale.h"
#include "app/window.h"
#include "persist/save_file.h"
#include "platform/headless/headless_services.h"
#include "platform/bmp_file.h"
#include "app/events_file.h"
#include "app/input_file.h"
#include "tools/headless/report.h"
#include "tools/headless/headless_game.h"
#include "tools/headless/stats_page.h"

namespace {

struct Options {
    uint64_t seed = 0;
    bool seedGiven = false;
    int width = 1024, height = 768;  // the screen; the game's is this divided by the scale
    int scale = 1;
    int ticks = 0;
    std::string load, events, save, frame, report, replay, stats, record;
    Modern modern;
};

int usage(const std::string& why) {
    std::fprintf(stderr, "vekorath-headless: %s (vekorath-headless --help lists the options)\n", why.c_str());
    return 2;
}

// Returns "" or what is wrong with the arguments; help is set when --help
// printed the options.
std::string parseOptions(int argc, char** argv, Options& o, bool& help) {
    CLI::App app{"The game without a window or an audio device, on virtual time.", "vekorath-headless"};
    app.set_help_flag("-h,--help", "print these options and exit");
    std::string seed, screen, ticks, scale, speed;
    app.add_option("--seed", seed, "seed random with N (default: the clock)")->type_name("N");
    app.add_option("--screen", screen, "the screen, as the real window's client area (default 1024x768)")
        ->type_name("WxH");
    app.add_option("--scale", scale, "1 to 4 or auto: the game's screen is the screen divided by N, events are "
                                     "in screen pixels and the frame is enlarged N times")->type_name("N");
    app.add_option("--speed", speed, "0.5, 1, 2, 4 or 8, as the game takes it; time here is virtual, so it "
                                     "changes nothing")->type_name("X");
    app.add_option("--load", o.load, "then load FILE as the game's load does")->type_name("FILE");
    app.add_option("--events", o.events, "input events, one a line")->type_name("FILE");
    app.add_option("--ticks", ticks, "steps of 50 ms to run (default 0)")->type_name("N");
    app.add_option("--save", o.save, "at the end, save the game to FILE")->type_name("FILE");
    app.add_option("--frame", o.frame, "at the end, write the last frame as a 24-bit BMP")->type_name("FILE.bmp");
    app.add_option("--report", o.report, "at the end, write the report")->type_name("FILE.json");
    app.add_option("--replay", o.replay, "play the recording FILE, checking its checkpoints (its seed, screen and "
                                         "events replace those options)")->type_name("FILE");
    app.add_option("--stats", o.stats, "with --replay: write the game's statistics as one HTML page")
        ->type_name("FILE.html");
    app.add_option("--record", o.record, "record the run as the game's --record does, to play it back with --replay")
        ->type_name("FILE");
    bool all = false;
    app.add_flag("--modern", all, "every mended control on, as the game's --modern");
    bool switches[ModernSwitches.size()] = {};
    for (size_t k = 0; k < ModernSwitches.size(); ++k)
        app.add_flag(std::string("--") + ModernSwitches[k].name, switches[k], "as the game's switch (=false: off)");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(app.help().c_str(), stdout);
        help = true;
        return {};
    } catch (const CLI::ParseError& e) {
        return e.what();
    }
    for (size_t k = 0; k < ModernSwitches.size(); ++k)
        o.modern.*ModernSwitches[k].field = app.count(std::string("--") + ModernSwitches[k].name) ? switches[k] : all;
    std::string why;
    long long n = 0;
    double unused = 1;
    if (app.count("--seed")) {
        if (!(why = parseSeed(seed, o.seed)).empty()) return "--seed: " + why;
        o.seedGiven = true;
    }
    if (app.count("--screen") && !(why = parseScreenSize(screen, 320, 240, 8192, 8192, o.width, o.height)).empty())
        return "--screen: " + why;
    if (app.count("--scale") && !(why = parseScale(scale, o.scale)).empty()) return "--scale: " + why;
    if (app.count("--speed") && !(why = parseSpeed(speed, unused)).empty()) return "--speed: " + why;
    if (app.count("--ticks")) {
        if (!(why = parseWhole(ticks, 0, INT_MAX, n)).empty()) return "--ticks: " + why;
        o.ticks = static_cast<int>(n);
    }
    if (app.count("--stats") && !app.count("--replay")) return "--stats needs --replay";
    if (app.count("--record") && app.count("--replay")) return "--record cannot be used with --replay";
    for (const char* name : {"--load", "--events", "--save", "--frame", "--report", "--replay", "--stats", "--record"})
        if (app.count(name) && app.get_option(name)->as<std::string>().empty())
            return std::string(name) + " needs a file name";
    return {};
}

bool writeWholeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    return static_cast<bool>(out);
}

// Notes every setting of the message line since the last look: each post,
// even several in one tick or one handler, and (for handlers that set the
// line themselves) a new text or a brightness raised without a post.
class MessageWatch {
public:
    MessageWatch(const TfrmZrStart& w, HeadlessServices& services)
        : w_(w), services_(services), posts_(w.state().messagePosts), text_(w.state().messageText),
          time_(w.state().messageTime) {
        services_.keepPostedMessages = true;
        services_.postedMessages.clear();
    }
    void look() {
        const GameState& s = w_.state();
        for (const std::string& text : services_.postedMessages) log.push_back({w_.mainTicks(), text});
        const bool posted = !services_.postedMessages.empty() || s.messagePosts != posts_;
        services_.postedMessages.clear();
        if (!posted && (s.messageText != text_ || s.messageTime > time_)) log.push_back({w_.mainTicks(), s.messageText});
        posts_ = s.messagePosts;
        text_ = s.messageText;
        time_ = s.messageTime;
    }
    std::vector<MessageEntry> log;

private:
    const TfrmZrStart& w_;
    HeadlessServices& services_;
    uint32_t posts_;
    std::string text_;
    int32_t time_;
};

// The outputs asked for at the end of a run; 0 or 2.
int writeOutputs(const Options& o, TfrmZrStart& w, HeadlessServices& services, const MessageWatch& messages,
                 int scale, uint64_t seed) {
    int status = 0;
    if (!o.save.empty() && !writeSavedGame(w.state(), o.save)) {
        std::fprintf(stderr, "vekorath-headless: cannot save \"%s\"\n", o.save.c_str());
        status = 2;
    }
    if (!o.frame.empty() && !writeBmp24(w.composeFrame(), o.frame, scale)) {
        std::fprintf(stderr, "vekorath-headless: cannot write the frame \"%s\"\n", o.frame.c_str());
        status = 2;
    }
    if (!o.report.empty() && !writeWholeFile(o.report, buildReport(w, services, messages.log, seed))) {
        std::fprintf(stderr, "vekorath-headless: cannot write the report \"%s\"\n", o.report.c_str());
        status = 2;
    }
    return status;
}

// The game window over the headless services; false (told on standard error)
// when the game cannot start.
bool openGame(std::optional<HeadlessGame>& game, int width, int height, uint64_t seed) {
    try {
        game.emplace(width, height, seed, programFolder());
        return true;
    } catch (const StartupError& e) {
        std::fprintf(stderr, "vekorath-headless: %s\n", e.what());
        return false;
    }
}

// A recording played with the ticks run back to back: the window's order of
// events, timers and ticks exactly, checked at every checkpoint.

int replay(const Options& o) {
    RecordingReader recording;
    if (const std::string why = loadRecording(o.replay, recording); !why.empty()) {
        std::fprintf(stderr, "vekorath-headless: %s\n", why.c_str());
        return 2;
    }
    const RecordingHeader header = recording.summary().header;
    std::optional<HeadlessGame> game;
    if (!openGame(game, header.width, header.height, header.seed)) return 2;
    TfrmZrStart& w = game->window();
    HeadlessServices& services = game->services();
    MessageWatch messages(w, services);
    w.state().keyBindings = header.keys;
    w.state().modern = replayedModern(header.modern, o.modern);
    ReplayPlayer player(std::move(recording));
    ReplayStats stats;
    auto look = [&] {
        messages.look();
        if (!o.stats.empty()) stats.look(w.mainTicks(), w.state().gamesStarted + player.loadsPlayed(), w.state());
    };
    w.replay(&player);
    w.FormCreate();  // plays the lines before the first tick
    look();
    while (!player.done()) {
        services.advanceMs(50);
        w.onMainTimer();  // and the lines after it
        look();
    }
    stats.finish(w.mainTicks(), w.state());
    for (const std::string& line : player.log()) std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    w.replay(nullptr);  // the driver's own --save is written
    int status = writeOutputs(o, w, services, messages, header.scale, header.seed);
    const size_t slash = o.replay.rfind('/');
    if (!o.stats.empty() &&
        !writeWholeFile(o.stats, stats.html("VEKorath: " + o.replay.substr(slash == std::string::npos ? 0 : slash + 1)))) {
        std::fprintf(stderr, "vekorath-headless: cannot write the statistics \"%s\"\n", o.stats.c_str());
        status = 2;
    }
    return player.exitStatus() != 0 ? player.exitStatus() : status;
}

int run(const Options& o) {
    if (!o.replay.empty()) return replay(o);
    std::vector<InputEvent> events;
    if (!o.events.empty()) {
        std::string text;
        if (const std::string why = readInputFile(o.events, EventsFileLimit, text); !why.empty())
            return usage("cannot read the events file \"" + o.events + "\": " + why);
        const EventsError err = parseEvents(text, events);
        if (err.line != 0) {
            std::fprintf(stderr, "vekorath-headless: %s:%d: %s\n", o.events.c_str(), err.line, err.why.c_str());
            return 2;
        }
    }
    // The game's load reads at most a saved game's size and refuses other
    // files with its message box; only what is no file at all stops the run.
    struct stat st {};
    if (!o.load.empty() && ::stat(o.load.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return usage("--load: \"" + o.load + "\" is not a plain file");
    const uint64_t seed = o.seedGiven ? o.seed
                                      : static_cast<uint64_t>(
                                            std::chrono::system_clock::now().time_since_epoch().count());
    GameScreen screen;
    if (const std::string why = fitGameScreen(o.width, o.height, o.scale, screen); !why.empty())
        return usage("--scale: " + why);
    std::optional<HeadlessGame> game;
    if (!openGame(game, screen.width, screen.height, seed)) return 2;
    TfrmZrStart& w = game->window();
    HeadlessServices& services = game->services();
    MessageWatch messages(w, services);
    std::unique_ptr<Recorder> recorder;
    if (!o.record.empty()) {
        if (const std::string why = recordingFileFault(o.record); !why.empty())
            return usage("--record: \"" + o.record + "\": " + why);
        RecordingHeader header{seed, screen.width, screen.height, screen.scale, 1};
        header.modern = o.modern;
        recorder = std::make_unique<Recorder>(o.record, header);
        w.record(recorder.get());
    }
    // As the program does, with the title's 2500 ms skipped; the start menu
    // waits for the events to choose.
    w.state().modern = o.modern;
    game->afterEach = [&messages] { messages.look(); };
    game->start(o.load);

    size_t next = 0;
    auto deliverDue = [&](int step) {
        for (; next < events.size() && events[next].at == step; ++next)
            game->deliver(events[next], screen.scale);  // positions are in screen pixels
    };
    for (int step = 0; step < o.ticks; ++step) {
        deliverDue(step);
        game->step();
    }
    deliverDue(o.ticks);
    if (recorder) {
        w.FormDestroy();  // the last checkpoint and the end
        if (const std::string why = recorder->takeFailure(); !why.empty()) return usage(why);
        w.record(nullptr);
    }

    return writeOutputs(o, w, services, messages, screen.scale, seed);
}

}  // namespace

int main(int argc, char** argv) {
    // As the game: a save past the file-size limit fails instead of killing.
    std::signal(SIGXFSZ, SIG_IGN);
    Options o;
    bool help = false;
    const std::string why = parseOptions(argc, argv, o, help);
    if (!why.empty()) return usage(why);
    if (help) return 0;
    return run(o);
}
