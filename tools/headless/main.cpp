// vekorath-headless: the game without a window or an audio device, run on
// virtual time from the command line, for tests, benchmarks and bug reports.
//
//   vekorath-headless [--seed N] [--screen WxH] [--load FILE] [--events FILE]
//                     [--ticks N] [--save FILE] [--frame FILE.bmp] [--report FILE.json]
//
// Exit status 0 after a run, 2 for unusable arguments or files it cannot read
// or write (a refused --load is not one: the game shows its message box, which
// the report logs, and runs on).
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/window.h"
#include "persist/save_file.h"
#include "platform/headless/headless_services.h"
#include "platform/bmp_file.h"
#include "tools/headless/events.h"
#include "tools/headless/report.h"
#include "tools/headless/virtual_time.h"

namespace {

struct Options {
    uint64_t seed = 0;
    bool seedGiven = false;
    int width = 1024, height = 768;
    int ticks = 0;
    std::string load, events, save, frame, report;
};

int usage(const std::string& why) {
    std::fprintf(stderr, "vekorath-headless: %s\n", why.c_str());
    std::fprintf(stderr,
                 "usage: vekorath-headless [--seed N] [--screen WxH] [--load FILE] [--events FILE]\n"
                 "                         [--ticks N] [--save FILE] [--frame FILE.bmp] [--report FILE.json]\n");
    return 2;
}

bool parseNumber(const std::string& t, long long lo, long long hi, long long& out) {
    if (t.empty() || t[0] == '+' || t[0] == ' ') return false;
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(t.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < lo || v > hi) return false;
    out = v;
    return true;
}

bool parseSeed(const std::string& t, uint64_t& out) {
    if (t.empty() || t[0] < '0' || t[0] > '9') return false;
    char* end = nullptr;
    errno = 0;
    const unsigned long long v = std::strtoull(t.c_str(), &end, 10);
    if (errno != 0 || *end != '\0') return false;
    out = v;
    return true;
}

// Returns "" or what is wrong with the arguments.
std::string parseOptions(int argc, char** argv, Options& o) {
    std::vector<std::string> seen;
    for (int k = 1; k < argc; ++k) {
        const std::string name = argv[k];
        const bool known = name == "--seed" || name == "--screen" || name == "--load" || name == "--events" ||
                           name == "--ticks" || name == "--save" || name == "--frame" || name == "--report";
        if (!known) return "unknown argument \"" + name + "\"";
        for (const auto& s : seen)
            if (s == name) return name + " given twice";
        seen.push_back(name);
        if (k + 1 >= argc) return name + " needs a value";
        const std::string v = argv[++k];
        long long n = 0;
        if (name == "--seed") {
            if (!parseSeed(v, o.seed)) return "--seed needs a number 0.." + std::to_string(UINT64_MAX);
            o.seedGiven = true;
        } else if (name == "--screen") {
            const size_t x = v.find('x');
            long long w = 0, h = 0;
            if (x == std::string::npos || !parseNumber(v.substr(0, x), 320, 8192, w) ||
                !parseNumber(v.substr(x + 1), 240, 8192, h))
                return "--screen needs WxH with W in 320..8192 and H in 240..8192";
            o.width = static_cast<int>(w);
            o.height = static_cast<int>(h);
        } else if (name == "--ticks") {
            if (!parseNumber(v, 0, INT_MAX, n)) return "--ticks needs a number 0.." + std::to_string(INT_MAX);
            o.ticks = static_cast<int>(n);
        } else {
            if (v.empty()) return name + " needs a file name";
            if (name == "--load") o.load = v;
            else if (name == "--events") o.events = v;
            else if (name == "--save") o.save = v;
            else if (name == "--frame") o.frame = v;
            else o.report = v;
        }
    }
    return {};
}

// The folder of this program, with a trailing '/'.
std::string programFolder() {
    std::vector<char> buf(4096);
    const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    if (n <= 0) return "./";
    std::string path(buf.data(), static_cast<size_t>(n));
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "./" : path.substr(0, slash + 1);
}

bool readWholeFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return false;
    out = ss.str();
    return true;
}

bool writeWholeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    return static_cast<bool>(out);
}

void deliver(TfrmZrStart& w, const InputEvent& e) {
    switch (e.type) {
    case InputEvent::Type::MouseDown: w.mouseDown(e.button, e.shift, e.x, e.y); break;
    case InputEvent::Type::MouseMove: w.mouseMove(e.shift, e.x, e.y); break;
    case InputEvent::Type::MouseUp: w.mouseUp(e.button, e.shift, e.x, e.y); break;
    case InputEvent::Type::KeyDown: w.keyDown(e.key, e.shift); break;
    case InputEvent::Type::KeyUp: w.keyUp(e.key, e.shift); break;
    case InputEvent::Type::Text: w.textInput(e.text); break;
    }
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

int run(const Options& o) {
    std::vector<InputEvent> events;
    if (!o.events.empty()) {
        std::string text;
        if (!readWholeFile(o.events, text)) return usage("cannot read the events file \"" + o.events + "\"");
        const EventsError err = parseEvents(text, events);
        if (err.line != 0) {
            std::fprintf(stderr, "vekorath-headless: %s:%d: %s\n", o.events.c_str(), err.line, err.why.c_str());
            return 2;
        }
    }
    const uint64_t seed = o.seedGiven ? o.seed
                                      : static_cast<uint64_t>(
                                            std::chrono::system_clock::now().time_since_epoch().count());
    const std::string folder = programFolder();
    HeadlessServices services(folder);
    std::optional<TfrmZrStart> window;
    try {
        window.emplace(services, o.width, o.height, seed, folder);
    } catch (const StartupError& e) {
        std::fprintf(stderr, "vekorath-headless: %s\n", e.what());
        return 2;
    }
    TfrmZrStart& w = *window;
    services.tickSource = [&w] { return w.mainTicks(); };
    MessageWatch messages(w, services);
    VirtualTimers timers(w);

    // As the program does, with the title's 2500 ms skipped.
    w.FormCreate();
    w.onStartTimer();
    messages.look();
    if (!o.load.empty()) {
        readSavedGame(w.state(), o.load);
        messages.look();
    }
    timers.sync();

    size_t next = 0;
    auto deliverDue = [&](int step) {
        for (; next < events.size() && events[next].at == step; ++next) {
            deliver(w, events[next]);
            timers.sync();
            messages.look();
        }
    };
    for (int step = 0; step < o.ticks; ++step) {
        deliverDue(step);
        services.advanceMs(50);
        timers.step([&] { messages.look(); });
    }
    deliverDue(o.ticks);

    int status = 0;
    if (!o.save.empty() && !writeSavedGame(w.state(), o.save)) {
        std::fprintf(stderr, "vekorath-headless: cannot save \"%s\"\n", o.save.c_str());
        status = 2;
    }
    if (!o.frame.empty() && !writeBmp24(w.composeFrame(), o.frame)) {
        std::fprintf(stderr, "vekorath-headless: cannot write the frame \"%s\"\n", o.frame.c_str());
        status = 2;
    }
    if (!o.report.empty() && !writeWholeFile(o.report, buildReport(w, services, messages.log, seed))) {
        std::fprintf(stderr, "vekorath-headless: cannot write the report \"%s\"\n", o.report.c_str());
        status = 2;
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    const std::string why = parseOptions(argc, argv, o);
    if (!why.empty()) return usage(why);
    return run(o);
}
