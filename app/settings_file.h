// The settings file: "key = value" lines read by CLI11's INI reader, one line
// at a time so that every setting keeps its line for the messages.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

struct SettingsEntry {
    std::string key;
    std::vector<std::string> values;  // one, unless the line gave a list
    int line = 0;
    bool bare = false;                // a name alone, which CLI11 reads as "name = true"
    std::string section;              // "keys" under [keys], else ""
};

// What is wrong with the file, already in the form "FILE: why" or
// "FILE:LINE: why".
class SettingsFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The entries of the file in file order. Throws SettingsFileError when it
// cannot be read or holds a line that is not a setting.
std::vector<SettingsEntry> readSettingsFile(const std::string& path);
