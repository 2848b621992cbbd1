// Test situations: an emptied galaxy, hand-placed objects, per-test files,
// and the headless driver run as a child process with its report parsed.
#include "tests/support/scenario.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "persist/save_file.h"
#include "state/helpers.h"
#include "tests/support/test_game.h"

// POSIX leaves declaring environ to the program; runHeadless passes it on so the driver inherits
// the test's environment.
extern char** environ;

namespace fs = std::filesystem;

void clearWorld(GameState& s) {
    // Slot 0 is left alone: index 0 stands for no object, as when placeCruiser finds no free slot.
    for (int i = 1; i < MaxObjects; ++i) s.obj(i) = GameObject{};
    s.highestObject = 0;
    for (auto& g : s.groupMembers) g.fill(0);
    for (auto& col : s.fog) col.fill(0);
    for (auto& col : s.sectorOwner) col.fill(0);
    for (auto& col : s.boxSectors) col.fill(0);
    for (auto& b : s.boxes) b = BoxPoint{60999, 60999};
    for (int c = 1; c <= 10; ++c) {
        s.clanFuel[c] = 8000;
        s.clanIron[c] = 0;
    }
    s.clanFuelReserve.fill(0);
    s.clanFuelBurn.fill(0);
    s.clanCruisers.fill(0);
    s.clanPlanets.fill(0);
    for (auto& l : s.clanPlanetList) l.fill(0);
    s.attackerRecord.fill(0);
    s.selectedCount = 0;
    s.focusObject = 0;
    s.followedObject = 0;
    s.selectionMinSpeed = 10000;
    s.dragging = 0;
    s.minimapDragging = 0;
    s.keyScroll = 0;
    // The centre must already be right, so callers set the screen size before they clear the
    // world.
    s.mouseX = s.screenCentreX;
    s.mouseY = s.screenCentreY;
    s.cameraX = s.cameraY = 1000;
    s.bookmarkX[1] = s.bookmarkY[1] = 1000;
    s.score = 0;
    s.alertNoFuel = s.alertPlanetAttacked = s.attackSeenThisTick = s.alertLoss = 0;
    s.messageText.clear();
    s.messageTime = 0;
}

// Overwrites whatever the slot held. highestObject is raised but not lowered: with a cruiser
// already in slot 81, a planet placed in slot 1 leaves it at 81.
int placePlanet(GameState& s, int index, int owner, int x, int y) {
    GameObject& p = s.obj(index);
    p = GameObject{};
    p.alive = 1;
    p.kind = kind::Planet;
    p.owner = owner;
    p.x = p.destX = p.orderX = x;
    p.y = p.destY = p.orderY = y;
    p.forceField = p.maxForceField = 1500;
    p.guardPlanet = -1;
    if (index > s.highestObject) s.highestObject = index;
    return index;
}

int placeCruiser(GameState& s, int index, int owner, int kindCode, int x, int y) {
    if (index == 0) index = allocateObject(s);
    // Still 0 means allocateObject found nothing; returning here keeps slot 0 from being
    // overwritten.
    if (index == 0) return 0;
    GameObject& o = s.obj(index);
    o = GameObject{};
    o.alive = 1;
    o.kind = static_cast<uint8_t>(kindCode);
    o.owner = owner;
    o.direction = 7;
    o.forceField = o.maxForceField = 500;
    o.maxSpeed = o.speedLimit = 8;
    o.guardPlanet = -1;
    o.x = o.destX = o.orderX = x;
    o.y = o.destY = o.orderY = y;
    if (index > s.highestObject) s.highestObject = index;
    return index;
}

// Builds temp folder / process id / test name / name. Only the folder is created, so a path nobody
// writes to stays missing, which tests of absent files use. The same name asked for twice in one
// test gives the same path.
std::string tempPath(const std::string& name) {
    std::string test = "global";
    if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info())
        test = std::string(info->test_suite_name()) + "." + info->name();
    // Parameterized tests have slashes in their names, which would otherwise become nested
    // folders.
    for (char& c : test)
        if (c == '/' || c == ' ') c = '_';
    const fs::path root = fs::temp_directory_path() / ("vekorath-tests-" + std::to_string(::getpid()));
    // A process of an earlier run may have had the same id: start empty.
    static const bool cleared = (fs::remove_all(root), true);
    (void)cleared;
    // Made after the wipe above, which a static initializer runs on the first call alone, so files
    // from earlier calls survive.
    const fs::path folder = root / test;
    fs::create_directories(folder);
    return (folder / name).string();
}

bool saveTo(const GameState& s, const std::string& path) { return writeSavedGame(s, path); }
bool loadFrom(GameState& s, const std::string& path) { return readSavedGame(s, path); }

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::vector<uint8_t> readBytes(const std::string& path) {
    // An unreadable file therefore gives an empty vector, the same as an empty file, so a
    // comparison of two files should also check a size.
    const std::string t = readText(path);
    return std::vector<uint8_t>(t.begin(), t.end());
}

bool writeText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    // The flush comes before the state is read, so a write error still waiting in the buffer
    // counts. A file that could not be opened ends up false here too.
    return static_cast<bool>(out.flush());
}

// ---- JSON --------------------------------------------------------------------

bool JsonValue::has(const std::string& key) const {
    return type == Type::Object && members.count(key) > 0;
}

// The reference points into this value and must not outlive it.
const JsonValue& JsonValue::at(const std::string& key) const {
    if (type != Type::Object) throw std::out_of_range("not an object, looking for \"" + key + "\"");
    auto it = members.find(key);
    if (it == members.end()) throw std::out_of_range("no key \"" + key + "\"");
    return it->second;
}

const JsonValue& JsonValue::at(size_t index) const {
    if (type != Type::Array || index >= items.size()) throw std::out_of_range("no item " + std::to_string(index));
    return items[index];
}

// Strings, numbers, booleans and null give 0, because their members map is empty; a string's
// length is not counted.
size_t JsonValue::size() const { return type == Type::Array ? items.size() : members.size(); }

double JsonValue::asNum() const {
    if (type == Type::Bool) return boolean ? 1 : 0;
    if (type != Type::Number) throw std::out_of_range("not a number");
    return number;
}

std::string JsonValue::asStr() const {
    if (type != Type::String) throw std::out_of_range("not a string");
    return text;
}

double JsonValue::num(const std::string& key) const { return at(key).asNum(); }
// Rounds to the nearest integer, halves away from zero: 2.5 gives 3 and -2.5 gives -3.
int64_t JsonValue::integer(const std::string& key) const { return static_cast<int64_t>(std::llround(num(key))); }
std::string JsonValue::str(const std::string& key) const { return at(key).asStr(); }

bool JsonValue::flag(const std::string& key) const {
    const JsonValue& v = at(key);
    if (v.type == Type::Number) return v.number != 0;
    if (v.type != Type::Bool) throw std::out_of_range("\"" + key + "\" is not a boolean");
    return v.boolean;
}

const std::vector<JsonValue>& JsonValue::arr(const std::string& key) const {
    const JsonValue& v = at(key);
    if (v.type != Type::Array) throw std::out_of_range("\"" + key + "\" is not an array");
    return v.items;
}

namespace {

// A recursive descent parser with one cursor, p_. value() picks a branch by the next character,
// and objects and arrays call it again for their contents. Each step leaves p_ just behind what it
// took; errors leave as exceptions, so no half-built value is returned.
class JsonParser {
public:
    explicit JsonParser(const std::string& t) : t_(t) {}

    // The whole text must be one value: trailing whitespace is skipped, but "{} x" fails at offset
    // 3.
    JsonValue document() {
        JsonValue v = value();
        space();
        if (p_ != t_.size()) fail("text after the value");
        return v;
    }

private:
    [[noreturn]] void fail(const std::string& why) {
        throw std::runtime_error("JSON: " + why + " at " + std::to_string(p_));
    }
    void space() {
        while (p_ < t_.size() && (t_[p_] == ' ' || t_[p_] == '\n' || t_[p_] == '\r' || t_[p_] == '\t')) ++p_;
    }
    // Skips whitespace without consuming the character found, so p_ then stands on it. word() and
    // numberValue() rely on this, as they skip nothing themselves.
    char peek() {
        space();
        if (p_ >= t_.size()) fail("unexpected end");
        return t_[p_];
    }
    void expect(char c) {
        if (peek() != c) fail(std::string("expected '") + c + "'");
        ++p_;
    }
    // Moves p_ only on a match, so the next word can be tried at the same spot.
    bool word(const char* w) {
        const std::string s(w);
        if (t_.compare(p_, s.size(), s) != 0) return false;
        p_ += s.size();
        return true;
    }

    JsonValue value() {
        JsonValue v;
        const char c = peek();
        if (c == '{') {
            v.type = JsonValue::Type::Object;
            ++p_;
            if (peek() == '}') {
                ++p_;
                return v;
            }
            for (;;) {
                // A comma leads back here, so {"a":1,} fails for want of a key.
                if (peek() != '"') fail("expected a key");
                std::string k = string();
                expect(':');
                // When a key is repeated, the last value wins.
                v.members[k] = value();
                if (peek() == ',') {
                    ++p_;
                    continue;
                }
                expect('}');
                return v;
            }
        }
        if (c == '[') {
            v.type = JsonValue::Type::Array;
            ++p_;
            if (peek() == ']') {
                ++p_;
                return v;
            }
            for (;;) {
                v.items.push_back(value());
                if (peek() == ',') {
                    ++p_;
                    continue;
                }
                expect(']');
                return v;
            }
        }
        if (c == '"') {
            v.type = JsonValue::Type::String;
            v.text = string();
            return v;
        }
        if (word("true")) {
            v.type = JsonValue::Type::Bool;
            v.boolean = true;
            return v;
        }
        if (word("false")) {
            v.type = JsonValue::Type::Bool;
            return v;
        }
        if (word("null")) return v;
        return numberValue();
    }

    JsonValue numberValue() {
        const size_t start = p_;
        if (p_ < t_.size() && t_[p_] == '-') ++p_;
        // Takes the longest run of number characters and leaves the reading to stod: from
        // "-1.5e3," it takes "-1.5e3", giving -1500, and p_ rests on the comma.
        while (p_ < t_.size() && (std::isdigit(static_cast<unsigned char>(t_[p_])) || t_[p_] == '.' ||
                                  t_[p_] == 'e' || t_[p_] == 'E' || t_[p_] == '+' || t_[p_] == '-'))
            ++p_;
        if (p_ == start) fail("unexpected character");
        JsonValue v;
        v.type = JsonValue::Type::Number;
        try {
            // stod throws for a lone "-" and for values beyond a double such as 1e999; both become
            // the parser's own runtime_error.
            v.number = std::stod(t_.substr(start, p_ - start));
        } catch (const std::exception&) {
            fail("bad number");
        }
        return v;
    }

    int hex4() {
        // This one check covers the four reads below; p_ already stands behind the u.
        if (p_ + 4 > t_.size()) fail("short \\u escape");
        int v = 0;
        for (int k = 0; k < 4; ++k) {
            const char h = t_[p_++];
            // Each digit shifts the earlier ones up: 00e9 goes 0, 0, 14, then 14 * 16 + 9 = 233.
            v *= 16;
            if (h >= '0' && h <= '9') v += h - '0';
            else if (h >= 'a' && h <= 'f') v += h - 'a' + 10;
            else if (h >= 'A' && h <= 'F') v += h - 'A' + 10;
            else fail("bad \\u escape");
        }
        return v;
    }

    // Strings come back as the game's single-byte texts: \u00XX is byte XX.
    std::string string() {
        // Whitespace is skipped only before the opening quote. After it, characters come straight
        // from t_, so blanks inside the string are kept.
        expect('"');
        std::string out;
        for (;;) {
            if (p_ >= t_.size()) fail("unterminated string");
            const char c = t_[p_++];
            if (c == '"') return out;
            // Without the cast, bytes from 0x80 up would be negative where char is signed and be
            // refused as control characters.
            if (static_cast<unsigned char>(c) < 0x20) fail("control character in string");
            if (c != '\\') {
                out += c;
                continue;
            }
            if (p_ >= t_.size()) fail("unterminated escape");
            const char e = t_[p_++];
            switch (e) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                const int u = hex4();
                if (u < 0x100) {
                    out += static_cast<char>(u);
                } else if (u < 0x800) {
                    // No single byte holds these, so they become UTF-8: 0x416 gives D0 96.
                    out += static_cast<char>(0xC0 | (u >> 6));
                    out += static_cast<char>(0x80 | (u & 0x3F));
                } else {
                    // Three bytes from 0x800 up: 0x20AC gives E2 82 AC.
                    out += static_cast<char>(0xE0 | (u >> 12));
                    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
                    out += static_cast<char>(0x80 | (u & 0x3F));
                }
                break;
            }
            default: fail("bad escape");
            }
        }
    }

    // Only a reference, so the text must outlive the parser.
    const std::string& t_;
    size_t p_ = 0;
};

}  // namespace

JsonValue JsonValue::parse(const std::string& text) { return JsonParser(text).document(); }

// ---- the headless driver ----------------------------------------------------

HeadlessResult runHeadless(const std::vector<std::string>& args) {
    // Numbers the runs of this process, so several runs in one test get separate report and output
    // files.
    static int runs = 0;
    const std::string tag = std::to_string(runs++);
    std::vector<std::string> argv{buildDir() + "vekorath-headless"};
    argv.insert(argv.end(), args.begin(), args.end());
    std::string reportPath;
    // Stops one short of the end so that args[k + 1] exists. With several --report options the
    // last counts, and a file already at a caller's path is not removed beforehand.
    for (size_t k = 0; k + 1 < args.size(); ++k)
        if (args[k] == "--report") reportPath = args[k + 1];
    if (reportPath.empty()) {
        reportPath = tempPath("report-" + tag + ".json");
        fs::remove(reportPath);
        argv.push_back("--report");
        argv.push_back(reportPath);
    }
    const std::string outputPath = tempPath("output-" + tag + ".txt");

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child carries these out in order: stdout goes to the file, then stderr becomes a copy of
    // it. Swapped, stderr would follow the old stdout.
    posix_spawn_file_actions_addopen(&actions, 1, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    // The pointers lead into argv's strings, so argv must not change from here on. The null
    // pointer marks the end of the list.
    std::vector<char*> cargs;
    for (auto& a : argv) cargs.push_back(a.data());
    cargs.push_back(nullptr);

    HeadlessResult r;
    pid_t pid = 0;
    // The error is the return value, not errno, and no PATH search is made. On failure exitCode
    // stays -1.
    const int err = posix_spawn(&pid, cargs[0], &actions, nullptr, cargs.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (err != 0) {
        r.output = "cannot start " + argv[0];
        return r;
    }
    int status = 0;
    // A signal can interrupt the wait; without the retry, status would be read before the child
    // had ended.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A child ended by a signal gives 128 plus its number, as in shells: signal 11 gives 139.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    r.output = readText(outputPath);
    const std::string report = readText(reportPath);
    // Without a report the value stays Null and keyed reads throw; a malformed one makes parse()
    // throw out of this function.
    if (!report.empty()) r.report = JsonValue::parse(report);
    return r;
}
