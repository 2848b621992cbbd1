// readSettingsFile: CLI11's INI reader fed line by line. One section is used,
// [keys]; "[default]", CLI11's name for none, goes back to the settings. A '#'
// after the '=' starts a comment as a ';' does for CLI11.
#include "app/settings_file.h"

#include <CLI/CLI.hpp>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

namespace {

// Turns a settings file into a list of entries in file order, each with its line number. Every
// line is trimmed, screened for blanks, comments and sections, then handed alone to CLI11's
// parser, which must give back exactly one item. The first bad line throws, so a caller gets the
// whole list or nothing.
std::string trimmed(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

// No setting takes more than a path: a longer line is a mistake, and is
// neither kept nor echoed whole.
constexpr size_t LongestLine = 65536;

// The next line without its '\n', of at most LongestLine bytes; long is set
// when there was more, which is skipped. false at the end of the file.
bool nextLine(std::istream& in, std::string& line, bool& tooLong) {
    line.clear();
    tooLong = false;
    char c = 0;
    if (!in.get(c)) return false;
    while (c != '\n') {
        if (line.size() == LongestLine) {
            tooLong = true;
            in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
            return true;
        }
        line.push_back(c);
        if (!in.get(c)) break;
    }
    return true;
}

// The line without a '#' comment: cut where CLI11 cuts at ';' (in the value
// after the first '=', or anywhere in a line without one).
std::string withoutHashComment(const std::string& t) {
    const size_t eq = t.find('=');
    const size_t hash = t.find('#', eq == std::string::npos ? 0 : eq + 1);
    return hash == std::string::npos ? t : trimmed(t.substr(0, hash));
}

}  // namespace

std::vector<SettingsEntry> readSettingsFile(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::exists(path, ec) && !std::filesystem::is_regular_file(path, ec))
        throw SettingsFileError(path + ": cannot be read (not a plain file)");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SettingsFileError(path + ": cannot be read (" + std::strerror(errno) + ")");
    const CLI::ConfigINI ini;
    std::vector<SettingsEntry> entries;
    std::string line;
    bool tooLong = false;
    int number = 0;
    std::string section;
    while (nextLine(in, line, tooLong)) {
        ++number;
        const std::string where = path + ":" + std::to_string(number) + ": ";
        if (tooLong)
            throw SettingsFileError(where + "the line is longer than " + std::to_string(LongestLine) +
                                    " bytes, more than any setting takes");
        const std::string t = withoutHashComment(trimmed(line));
        if (t.empty() || t[0] == ';') continue;
        if (t.find('\0') != std::string::npos) throw SettingsFileError(where + "not a text line");
        if (t[0] == '[') {
            if (t == "[default]" || t == "[keys]") {
                section = t == "[keys]" ? "keys" : "";
                continue;
            }
            throw SettingsFileError(where + "no such section (only [keys] is used in this file)");
        }
        std::istringstream one(t);
        const std::vector<CLI::ConfigItem> items = ini.from_config(one);
        if (items.size() != 1 || items[0].name.empty() || !items[0].parents.empty())
            throw SettingsFileError(where + "not of the form key = value");
        entries.push_back({items[0].name, items[0].inputs, number, t.find('=') == std::string::npos, section});
    }
    if (in.bad()) throw SettingsFileError(path + ": cannot be read (" + std::strerror(errno) + ")");
    return entries;
}
