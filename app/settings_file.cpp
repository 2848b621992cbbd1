// readSettingsFile: CLI11's INI reader fed line by line. One section is used,
// [keys]; "[default]", CLI11's name for none, goes back to the settings.
#include "app/settings_file.h"

#include <CLI/CLI.hpp>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::string trimmed(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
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
    int number = 0;
    std::string section;
    while (std::getline(in, line)) {
        ++number;
        const std::string t = trimmed(line);
        const std::string where = path + ":" + std::to_string(number) + ": ";
        if (t.empty() || t[0] == ';' || t[0] == '#') continue;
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
