// The JSON report of a headless run.
#include "tools/headless/report.h"

#include <cstdio>

namespace {

// Turns the end state of a run and its logs into JSON text, appended piece by piece to one string.
// ObjectWriter holds a reference to that string: its constructor writes the opening brace, key()
// writes the separators and names, and its destructor writes the closing brace. buildReport first
// adds the plain fields through it, then lets writeLog append an array per log straight to the
// same string. Text values go through jsonString.
class ObjectWriter {
public:
    explicit ObjectWriter(std::string& out) : out_(out) { out_ += "{"; }
    ~ObjectWriter() { out_ += "}"; }
    // The caller must append exactly one value right after this call. The comma is written before
    // each key but the first, so the last value never has one trailing.
    void key(const char* k) {
        if (!first_) out_ += ",";
        first_ = false;
        out_ += "\n  ";
        out_ += jsonString(k);
        out_ += ": ";
    }
    // Byte-sized flags widen to long long on the way in, so a flag of 1 prints as the digit 1 and
    // not as a character.
    void num(const char* k, long long v) {
        key(k);
        out_ += std::to_string(v);
    }
    void boolean(const char* k, bool v) {
        key(k);
        out_ += v ? "true" : "false";
    }
    void str(const char* k, const std::string& v) {
        key(k);
        out_ += jsonString(v);
    }
    // Clans are numbered from 1 and slot 0 of the table is skipped, so position 0 of the JSON
    // array is clan 1 and position 7 is clan 8.
    template <typename Table>
    void clans(const char* k, const Table& t) {
        key(k);
        out_ += "[";
        for (int c = 1; c <= 8; ++c) {
            if (c > 1) out_ += ", ";
            out_ += std::to_string(t[c]);
        }
        out_ += "]";
    }
    std::string& out() { return out_; }

private:
    std::string& out_;
    bool first_ = true;
};

// Only value is escaped; name goes in as it is and must need no escaping, as with the literals
// passed below.
std::string entry(int tick, const char* name, const std::string& value) {
    return "{\"tick\": " + std::to_string(tick) + ", \"" + name + "\": " + jsonString(value) + "}";
}

// The format function must return a complete JSON value for one entry. It has to go through
// w.key() first, since that keeps the commas between this log and its neighbours right.
template <typename Log, typename Fn>
void writeLog(ObjectWriter& w, const char* key, const Log& log, Fn format) {
    w.key(key);
    std::string& out = w.out();
    out += "[";
    bool first = true;
    for (const auto& e : log) {
        out += first ? "\n    " : ",\n    ";
        first = false;
        out += format(e);
    }
    // An empty log closes at once and gives []; otherwise the bracket gets a line of its own,
    // level with the keys.
    out += first ? "]" : "\n  ]";
}

}  // namespace

std::string jsonString(const std::string& text) {
    std::string out = "\"";
    for (const char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c == '"') out += "\\\"";
        else if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else if (c == '\t') out += "\\t";
        else if (c == '\r') out += "\\r";
        else if (c < 0x20 || c >= 0x7F) {
            // Six characters and the terminating zero need 7 of the 8 bytes.
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else out += ch;
    }
    out += "\"";
    return out;
}

std::string buildReport(const TfrmZrStart& window, const HeadlessServices& services,
                        const std::vector<MessageEntry>& messages, uint64_t seed) {
    const GameState& s = window.state();
    std::string out;
    {
        // The inner block ends the writer's life before the final newline and the return. Without
        // it the closing brace would be added only after out had been made the return value.
        ObjectWriter w(out);
        w.num("ticks", window.mainTicks());
        w.num("gamesStarted", s.gamesStarted);
        w.num("tickCounter", s.tickCounter);
        w.boolean("mainTimerEnabled", s.tmrMainEnabled);
        w.boolean("startTimerEnabled", s.tmrStartEnabled);
        w.num("cameraX", s.cameraX);
        w.num("cameraY", s.cameraY);
        w.num("cursor", s.cursorSlot);
        w.str("messageText", s.messageText);
        w.num("messageTime", s.messageTime);
        w.str("statusText", s.statusText);
        w.num("hoveredCommand", s.hoveredCommand);
        w.num("selectedCount", s.selectedCount);
        w.num("focusObject", s.focusObject);
        w.num("followedObject", s.followedObject);
        w.num("selectionMinSpeed", s.selectionMinSpeed);
        w.num("musicWanted", s.musicWanted);
        w.num("musicPlaying", s.musicPlaying);
        w.num("keyScroll", s.keyScroll);
        w.num("dragging", s.dragging);
        w.num("minimapDragging", s.minimapDragging);
        w.num("alertNoFuel", s.alertNoFuel);
        w.num("alertPlanetAttacked", s.alertPlanetAttacked);
        w.num("alertLoss", s.alertLoss);
        w.clans("clanCruisers", s.clanCruisers);
        w.clans("clanPlanets", s.clanPlanets);
        w.clans("clanFuelReserve", s.clanFuelReserve);
        w.clans("clanFuelBurn", s.clanFuelBurn);
        w.clans("clanFuel", s.clanFuel);
        w.clans("clanIron", s.clanIron);
        w.boolean("savePanelVisible", s.savePanel.visible);
        w.boolean("helpVisible", s.helpVisible);
        w.num("score", s.score);
        w.num("highestObject", s.highestObject);
        w.num("screenWidth", s.screenWidth);
        w.num("screenHeight", s.screenHeight);
        // Written as a string because the seed uses all 64 bits: num() would turn values from 2^63
        // up negative, and many JSON readers lose digits above 2^53.
        w.str("seed", std::to_string(seed));
        // The parts are not padded with zeros: 5 March, 7:04 ends in "-3-5 7:4", so these strings
        // do not sort by time.
        w.str("date", std::to_string(s.year) + "-" + std::to_string(s.month) + "-" + std::to_string(s.day) +
                          " " + std::to_string(s.hour) + ":" + std::to_string(s.minute));
        writeLog(w, "messages", messages, [](const MessageEntry& e) { return entry(e.tick, "text", e.text); });
        writeLog(w, "sounds", services.sounds,
                 [](const HeadlessServices::SoundCall& e) { return entry(e.tick, "file", e.file); });
        writeLog(w, "music", services.music, [](const HeadlessServices::MusicCall& e) {
            return "{\"tick\": " + std::to_string(e.tick) + ", \"file\": " + jsonString(e.file) +
                   ", \"position\": " + std::to_string(e.position) + "}";
        });
        writeLog(w, "messageBoxes", services.messageBoxes,
                 [](const HeadlessServices::BoxCall& e) {
                     return "{\"tick\": " + std::to_string(e.tick) + ", \"text\": " + jsonString(e.text) +
                            ", \"detail\": " + jsonString(e.detail) + "}";
                 });
    }
    out += "\n";
    return out;
}
