// The XDG base folders from the environment.
#include "app/xdg_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace {

// Builds the settings and data folders from environment values, falling back to the home folder,
// with a slash ending each result.
std::string withSlash(std::string s) {
    if (s.empty() || s.back() != '/') s += '/';
    return s;
}

}  // namespace

std::string xdgFolder(const char* value, const char* home, const std::string& fallback) {
    // An empty value fails the slash test too and counts as unset.
    if (value != nullptr && value[0] == '/') return withSlash(value);
    std::string h = home != nullptr && home[0] == '/' ? home : "";
    if (h.empty())
        if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_dir != nullptr) h = pw->pw_dir;
    // With no home found the root stands in, so ".config" gives "/.config/".
    return withSlash(withSlash(h.empty() ? "/" : h) + fallback);
}

std::string configHome() { return xdgFolder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"), ".config"); }

std::string dataHome() { return xdgFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), ".local/share"); }
