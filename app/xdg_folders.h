// The freedesktop base folders the game reads its settings from and, for an
// installed game, saves into. Each ends with '/'.
#pragma once

#include <string>

// value: the XDG variable's value (nullptr when unset); it counts only when
// it is an absolute path, as the convention says. Otherwise home (or the
// user's home from the password database when home is unset or relative)
// followed by fallback, e.g. ".config".
std::string xdgFolder(const char* value, const char* home, const std::string& fallback);

// $XDG_CONFIG_HOME, else ~/.config; $XDG_DATA_HOME, else ~/.local/share.
std::string configHome();
std::string dataHome();
