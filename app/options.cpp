// readOptions: CLI11 reads the command line, readSettingsFile the file; each
// value is then checked where it came from, the command line winning.
#include "app/options.h"

#include <CLI/CLI.hpp>

#include <array>
#include <filesystem>
#include <map>

#include "app/modern_settings.h"
#include "app/option_values.h"
#include "app/settings_file.h"
#include "persist/save_file.h"
#include "state/key_bindings.h"

#ifndef VEK_VERSION
#define VEK_VERSION "0"
#endif

namespace {

// The settings, by their long option names (which are the file's keys too).
struct Definition {
    // Both the long option and the file's key. check and readOptions also look settings up by
    // these words as string literals, so a renamed entry has to be renamed there too.
    const char* name;
    const char* valueName;  // nullptr for a switch
    const char* help;
};
constexpr std::array<Definition, 23> Definitions{{
    {"windowed", "WxH", "play in a normal window with a client area of W x H (default: the whole desktop)"},
    {"scale", "N", "1 to 4 or auto: show every pixel of the game N times as large (default 1)"},
    {"speed", "X", "0.5, 1, 2, 4 or 8: run the game X times as fast (default 1)"},
    {"music-volume", "N", "0 to 100: the music's volume in percent (default 100)"},
    {"sound-volume", "N", "0 to 100: the sound effects' volume in percent (default 100)"},
    {"no-music", nullptr, "play no music"},
    {"no-sound", nullptr, "play no sound effects"},
    {"load", "FILE", "start from this saved game after the title"},
    {"seed", "N", "start the random numbers from N: the same galaxy every time (default: the clock)"},
    {"autosave", "MIN", "save autosave.gma every MIN minutes of play; 0 is off (default 0)"},
    {"record", "FILE", "record the game into FILE, to play it back with --replay"},
    {"record-dir", "DIR", "record the game into DIR, in a file named by the date and time"},
    {"record-states", nullptr, "the recording also keeps the saved game at every checkpoint, so that a replay that "
                               "differs names the fields"},
    // The mended controls: --modern turns on all nine; the switch of each, true or false, wins over it.
    {"modern", nullptr, "turn on every mended control below (each one's own switch, =false, still turns it off)"},
    {"panels-catch-clicks", nullptr, "a click on a panel never selects or orders in the world beneath it"},
    {"f1-help", nullptr, "F1 opens the help"},
    {"pause-mark", nullptr, "show PAUSED over the frozen game"},
    {"auto-pause", nullptr, "pause when the window loses the focus or is minimised, go on when it comes back"},
    {"clan-marks", nullptr, "a mark in the clan's colour under every ship and planet"},
    {"mixed-effects", nullptr, "several sound effects at once, the shots' beam under the rest"},
    {"start-menu", nullptr, "New game, Load game, Help and Quit on the title instead of its timer"},
    {"gma-names", nullptr, "a save name without .gma gets it, and the message line says what was saved"},
    {"resizable", nullptr, "the framed window can be resized; the game keeps its size, shown scaled"},
}};

// A setting's text and where it came from, for the message.
struct Given {
    // Empty for a switch, whose presence in the map is all that counts.
    std::string text;
    // Empty for a switch that the command line turned off: the entry then only keeps the file's
    // value out, and readOptions skips it when it checks.
    std::string origin;
};

std::string check(const std::string& name, const std::string& text, Settings& s) {
    long long n = 0;
    if (name == "windowed") {
        s.windowed = true;
        return parseScreenSize(text, 320, 240, 8192, 8192, s.windowWidth, s.windowHeight);
    }
    if (name == "scale") return parseScale(text, s.scale);
    if (name == "speed") return parseSpeed(text, s.speed);
    if (name == "music-volume" || name == "sound-volume") {
        std::string why = parseWhole(text, 0, 100, n);
        (name == "music-volume" ? s.musicVolume : s.soundVolume) = static_cast<int>(n);
        return why;
    }
    if (name == "record-states") {
        s.recordStates = text == "true";
        return {};
    }
    if (name == "no-music" || name == "no-sound") {
        if (text == "true") (name == "no-music" ? s.music : s.sound) = false;
        return {};
    }
    if (name == "modern" || modernSwitch(name) != nullptr) return {};  // settled by modernSettings
    if (name == "load") {
        const std::string why = savedGameFileFault(text);
        if (!why.empty()) return quotedValue(text) + " cannot be loaded: " + why;
        s.load = text;
        return {};
    }
    if (name == "seed") {
        s.seedGiven = true;
        return parseSeed(text, s.seed);
    }
    if (name == "record" || name == "record-dir") {
        if (text.empty()) return "needs a file name";
        (name == "record" ? s.record : s.recordDir) = text;
        return {};
    }
    return parseMinutes(text, s.autosaveMinutes);
}

// --modern turns every mended control on; the switch of one, true or false,
// wins over it wherever each was given.
Modern modernSettings(const std::map<std::string, Given>& given) {
    auto on = [&](const std::string& name, bool otherwise) {
        const auto it = given.find(name);
        return it == given.end() ? otherwise : it->second.text == "true";
    };
    Modern m;
    const bool all = on("modern", false);
    for (const ModernSwitch& sw : ModernSwitches) m.*sw.field = on(sw.name, all);
    return m;
}

// A switch in the file: on or off.
bool switchValue(const std::string& v, bool& on) {
    // The words are compared exactly, so "True" or "ON" is refused. When neither loop matches, on
    // keeps the value it had.
    for (const char* t : {"1", "true", "yes", "on"})
        if (v == t) {
            on = true;
            return true;
        }
    for (const char* f : {"0", "false", "no", "off"})
        if (v == f) {
            on = false;
            return true;
        }
    return false;
}

// Finds a setting by its name, or gives nullptr for an unknown one. The pointer leads into the
// constant table, so it stays valid for the whole run.
const Definition* definition(const std::string& name) {
    for (const Definition& d : Definitions)
        if (name == d.name) return &d;
    return nullptr;
}

// A line of the [keys] section: a known action, once, with a key name.
std::string keyLine(const SettingsEntry& e, const std::string& where, std::map<std::string, int>& lineOf,
                    std::vector<KeySetting>& keys) {
    if (e.bare) return where + "not of the form action = key";
    if (keyActionByName(e.key) < 0) return where + "\"" + e.key + "\" is not a key action of this game";
    if (lineOf.count(e.key))
        return where + e.key + " is bound twice (also on line " + std::to_string(lineOf[e.key]) + ")";
    lineOf[e.key] = e.line;
    std::string name;
    for (const std::string& v : e.values) name += (name.empty() ? "" : " ") + v;
    if (name.empty()) return where + e.key + " needs a key name";
    keys.push_back({e.key, name, where.substr(0, where.size() - 2)});
    return {};
}

// The file's settings that the command line did not give, and its [keys];
// "" or the error.
std::string readFile(const std::string& path, std::map<std::string, Given>& given, std::vector<KeySetting>& keys) {
    std::vector<SettingsEntry> entries;
    try {
        entries = readSettingsFile(path);
    } catch (const SettingsFileError& e) {
        return e.what();
    }
    std::map<std::string, int> lineOf, keyLineOf;
    for (const SettingsEntry& e : entries) {
        const std::string where = path + ":" + std::to_string(e.line) + ": ";
        if (e.section == "keys") {
            if (std::string why = keyLine(e, where, keyLineOf, keys); !why.empty()) return why;
            continue;
        }
        const Definition* d = definition(e.key);
        if (e.bare && (d == nullptr || d->valueName != nullptr)) return where + "not of the form key = value";
        if (d == nullptr) return where + quotedValue(e.key) + " is not a setting of this game";
        if (lineOf.count(e.key)) return where + e.key + " is set twice (also on line " + std::to_string(lineOf[e.key]) + ")";
        lineOf[e.key] = e.line;
        if (e.values.size() != 1) return where + e.key + " takes one value";
        if (given.count(e.key)) continue;  // the command line wins
        if (d->valueName == nullptr) {
            bool on = false;
            if (!switchValue(e.values[0], on)) return where + e.key + ": " + quotedValue(e.values[0]) + " is not true or false";
            given[e.key] = Given{on ? "true" : "false", where + e.key};
            continue;
        }
        given[e.key] = Given{e.values[0], where + e.key};
    }
    return {};
}

// How an option is written with its value, and what the value may be when
// its help starts with that: "--scale N (1 to 4 or auto)".
std::string usage(const CLI::Option& o) {
    std::string u = o.get_name() + " " + o.get_type_name();
    const std::string help = o.get_description();
    if (const size_t colon = help.find(':'); colon != std::string::npos && colon < 40)
        u += " (" + help.substr(0, colon) + ")";
    return u;
}

// A value option followed by another option at once takes that option's
// name as its value ("--scale --speed 2"): it was given no value.
std::string swallowedOption(const std::map<std::string, CLI::Option*>& options, const CLI::App& app) {
    for (const auto& [name, o] : options) {
        if (const Definition* d = definition(name); d != nullptr && d->valueName == nullptr) continue;  // a switch
        for (const std::string& v : o->results())
            if (v.rfind("--", 0) == 0 && app.get_option_no_throw(v.substr(0, v.find('='))) != nullptr)
                return o->get_name() + " needs a value: " + usage(*o);
    }
    return {};
}

// What CLI11 refused, in the game's words: the option and what it takes.
std::string commandLineFault(const CLI::ParseError& e, const CLI::App& app,
                             const std::map<std::string, CLI::Option*>& options) {
    const std::string what = e.what();
    if (std::string why = swallowedOption(options, app); !why.empty()) return why;
    if (dynamic_cast<const CLI::ExtrasError*>(&e) != nullptr) {
        const std::vector<std::string> extra = app.remaining();
        const std::string first = extra.empty() ? std::string() : extra.front();
        if (!first.empty() && first[0] == '-') return quotedValue(first) + " is not an option of this game";
        return quotedValue(first) + " belongs to no option: the game takes no names or words of its own";
    }
    // The only mismatch left to CLI11 is a value option without its value
    // ("--scale: 1 required N missing"); the message starts with the option.
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&e) != nullptr) {
        const std::string name = what.substr(0, what.find(':'));
        if (const CLI::Option* o = app.get_option_no_throw(name); o != nullptr)
            return name + " needs a value: " + usage(*o);
    }
    return "the command line cannot be read: " + quotedValue(what);
}

// An option given more than once, or a switch given a value that is not on
// or off; "" when every one is sound. A switch's last value counts.
std::string repeatedOrBadSwitch(const std::map<std::string, CLI::Option*>& options,
                                std::map<std::string, bool>& switchOn) {
    for (const auto& [name, o] : options) {
        const Definition* d = definition(name);
        if (d != nullptr && d->valueName == nullptr) {
            for (const std::string& v : o->results()) {
                bool on = false;
                if (!switchValue(v, on)) return "--" + name + ": " + quotedValue(v) + " is not true or false";
                switchOn[name] = on;
            }
        } else if (o->count() > 1) {
            return "--" + name + " is given " + std::to_string(o->count()) + " times; it takes one value: " + usage(*o);
        }
    }
    return {};
}

}  // namespace

OptionsOutcome readOptions(int argc, const char* const* argv, const std::string& defaultSettingsFile) {
    OptionsOutcome out;
    CLI::App app{"VEKorath, a real-time space strategy game for one player.", "vekorath"};
    app.set_help_flag("-h,--help", "print these options and exit");
    app.set_version_flag("--version", std::string("vekorath ") + VEK_VERSION, "print the version and exit");
    app.footer("Settings are read from " + defaultSettingsFile +
               " too, one a line, named as the long options: scale = 2. The command line wins.");
    std::map<std::string, std::string> texts;
    std::map<std::string, std::string> switchTexts;  // a switch's value as CLI11 read it ("true" when none)
    std::map<std::string, CLI::Option*> options;
    // CLI11 takes a repeated option and any switch value without a word, so
    // that both are told below in the game's words.
    for (const Definition& d : Definitions) {
        const std::string flag = std::string("--") + d.name;
        options[d.name] = d.valueName ? app.add_option(flag, texts[d.name], d.help)->type_name(d.valueName)
                                      : app.add_flag(flag, switchTexts[d.name], d.help);
        options[d.name]->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    }
    std::string config, replay;
    options["config"] = app.add_option("--config", config, "read the settings from FILE instead")->type_name("FILE");
    options["replay"] = app.add_option("--replay", replay,
                                       "play back the recording FILE in the window (at its speed unless --speed "
                                       "is given); only Alt+F4 and the window's close are heard")
                            ->type_name("FILE");
    for (const char* name : {"config", "replay"}) options[name]->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out.output = app.help();
        return out;
    } catch (const CLI::CallForVersion& e) {
        out.output = std::string(e.what()) + "\n";
        return out;
    } catch (const CLI::ParseError& e) {
        out.status = 2;
        out.error = "vekorath: " + commandLineFault(e, app, options) + " (vekorath --help lists the options)";
        return out;
    }
    std::map<std::string, bool> switchOn;  // a switch's last value on the command line
    std::string why = swallowedOption(options, app);
    if (why.empty()) why = repeatedOrBadSwitch(options, switchOn);
    if (!why.empty()) {
        out.status = 2;
        out.error = "vekorath: " + why + " (vekorath --help lists the options)";
        return out;
    }
    for (const char* name : {"config", "replay"})
        if (options[name]->count() > 0 && (name == std::string("config") ? config : replay).empty()) {
            out.status = 2;
            out.error = std::string("vekorath: --") + name + " needs a file name";
            return out;
        }

    std::map<std::string, Given> given;
    for (const Definition& d : Definitions) {
        if (options[d.name]->count() == 0) continue;
        if (d.valueName != nullptr) given[d.name] = Given{texts[d.name], std::string("--") + d.name};
        else given[d.name] = Given{switchOn[d.name] ? "true" : "false", std::string("--") + d.name};
    }
    std::error_code ec;
    const std::string file = config.empty() ? defaultSettingsFile : config;
    if (!config.empty() || std::filesystem::exists(file, ec)) {
        if (std::string why = readFile(file, given, out.settings.keys); !why.empty()) {
            out.status = 2;
            out.error = (config.empty() ? "vekorath: " : "vekorath: --config ") + why;
            return out;
        }
    }
    for (const Definition& d : Definitions) {
        auto it = given.find(d.name);
        if (it == given.end() || it->second.origin.empty()) continue;
        if (d.name == std::string("windowed")) out.settings.windowedFrom = it->second.origin;
        if (std::string why = check(d.name, it->second.text, out.settings); !why.empty()) {
            out.status = 2;
            out.error = "vekorath: " + it->second.origin + ": " + why;
            return out;
        }
    }
    Settings& st = out.settings;
    st.modern = modernSettings(given);
    st.speedOnCommandLine = options["speed"]->count() > 0;
    if (app.count("--replay")) {
        // A replay records nothing; a recording asked for on the command line beside it is a mistake.
        for (const char* name : {"record", "record-dir"})
            if (options[name]->count() > 0) {
                out.status = 2;
                out.error = std::string("vekorath: --") + name + " cannot be used with --replay";
                return out;
            }
        st.replay = replay;
        st.record.clear();
        st.recordDir.clear();
    }
    if (!st.record.empty() && !st.recordDir.empty()) {
        out.status = 2;
        out.error = "vekorath: " + given["record"].origin + ": give a recording's file or its folder, not both";
        return out;
    }
    out.start = true;
    return out;
}
