// The box of a failed save or load: the game's text, then why and which file.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "persist/save_file.h"
#include "state/services.h"

namespace {

// At most this many bytes of a file's name are shown: the box stays narrower
// than the smallest window, and the line on standard error one short line.
constexpr size_t ShownFileLimit = 96;

// Whether byte c continues a UTF-8 character (a cut must not fall before it).
bool continues(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The file as a player reads it: absolute, the home folder as "~", and a name
// too long for one line cut in its middle.
std::string shownFile(const std::string& path) {
    std::error_code ec;
    std::string shown = std::filesystem::absolute(path, ec).lexically_normal().string();
    if (ec) shown = path;
    const char* home = std::getenv("HOME");
    const std::string_view h = home != nullptr ? std::string_view(home) : std::string_view();
    if (h.size() > 1 && shown.starts_with(h) && shown.size() > h.size() && shown[h.size()] == '/')
        shown = "~" + shown.substr(h.size());
    if (shown.size() <= ShownFileLimit) return shown;
    size_t head = ShownFileLimit / 3, tail = shown.size() - (ShownFileLimit - head - 3);
    while (head > 0 && continues(shown[head])) --head;
    while (tail < shown.size() && continues(shown[tail])) ++tail;
    return shown.substr(0, head) + "..." + shown.substr(tail);
}

}  // namespace

void showCannotMessage(const GameState& s, const std::string& path, const std::string& reason) {
    const std::string detail = reason + ": " + shownFile(path);
    std::fprintf(stderr, "%s\n", detail.c_str());
    s.services->messageBox("I cannot :-<", detail);
}
