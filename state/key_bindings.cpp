// The key actions' table and the bindings' lookups.
#include "state/key_bindings.h"

#include <cstdlib>
#include <sstream>

#include "state/codes.h"

// Maps key actions to virtual keys and turns changed bindings into text and back. A row's position
// is its action number, shared by this table, the keyaction enum and KeyBindings::key, so the
// first 26 rows must keep the enum's order and the command rows follow. The row count must equal
// KeyActionCount, as a missing row would leave a null name for keyActionByName to compare. A key
// of 0 means unbound.
const std::array<KeyActionInfo, KeyActionCount> KeyActions{{
    {"scroll-left", vk::Left, 0},
    {"scroll-up", vk::Up, 0},
    {"scroll-right", vk::Right, 0},
    {"scroll-down", vk::Down, 0},
    {"home", vk::F4, 0},
    {"bookmark-2", vk::F5, 0},
    {"bookmark-3", vk::F5 + 1, 0},
    {"bookmark-4", vk::F5 + 2, 0},
    {"bookmark-5", vk::F8, 0},
    {"group-0", vk::Key0, 0},
    {"group-1", vk::Key0 + 1, 0},
    {"group-2", vk::Key0 + 2, 0},
    {"group-3", vk::Key0 + 3, 0},
    {"group-4", vk::Key0 + 4, 0},
    {"group-5", vk::Key0 + 5, 0},
    {"group-6", vk::Key0 + 6, 0},
    {"group-7", vk::Key0 + 7, 0},
    {"group-8", vk::Key0 + 8, 0},
    {"group-9", vk::Key0 + 9, 0},
    {"new-game", vk::F2, 0},
    {"load-game", vk::F10, 0},
    {"save-game", vk::F11, 0},
    {"pause", vk::Pause, 0},
    {"help", 0, 0},
    {"panel-ok", vk::Return, 0},
    {"panel-cancel", vk::Escape, 0},
    {"next-own-planet", 0, cmd::NextPlanet},
    {"previous-own-planet", 0, cmd::PreviousPlanet},
    {"next-planet", 0, cmd::NextPlanetAll},
    {"previous-planet", 0, cmd::PrevPlanetAll},
    {"build-zerkovan", 0, cmd::Zerkovan},
    {"build-cloyster", 0, cmd::Cloyster},
    {"build-rhydon", 0, cmd::Builder},
    {"build-moltres", 0, cmd::Moltres},
    {"build-gengar", 0, cmd::Gengar},
    {"cancel-repeat", 0, cmd::CancelRepeat},
    {"shield", 0, cmd::Shield},
    {"super-shields", 0, cmd::SuperShields},
    {"mine-1", 0, cmd::Mine1},
    {"mine-2", 0, cmd::Mine1 + 1},
    {"mine-3", 0, cmd::Mine1 + 2},
    {"mine-4", 0, cmd::Mine1 + 3},
    {"mine-5", 0, cmd::Mine1 + 4},
    {"gun", 0, cmd::Gun},
    {"lab", 0, cmd::Lab},
    {"zerkovan-plant", 0, cmd::ZerkovanPlant},
    {"rhydon-plant", 0, cmd::RhydonPlant},
    {"factory-1", 0, cmd::Factory1},
    {"factory-2", 0, cmd::Factory1 + 1},
    {"factory-3", 0, cmd::Factory1 + 2},
    {"moltres-plant", 0, cmd::MoltresPlant},
    {"cloyster-plant", 0, cmd::CloysterPlant},
    {"formation-line", 0, cmd::Line},
    {"formation-column", 0, cmd::VLine},
    {"formation-round", 0, cmd::RoundForm},
    {"formation-square", 0, cmd::Square},
}};

// The match is exact and case-sensitive, so renaming a row makes bindings saved under its old name
// unreadable.
int keyActionByName(std::string_view name) {
    for (int a = 0; a < KeyActionCount; ++a)
        if (name == KeyActions[static_cast<size_t>(a)].name) return a;
    return -1;
}

KeyBindings::KeyBindings() {
    for (int a = 0; a < KeyActionCount; ++a) key[static_cast<size_t>(a)] = KeyActions[static_cast<size_t>(a)].defaultKey;
}

int KeyBindings::actionOf(int vk) const {
    // Several actions may hold 0, so without this test a lookup of 0 would report the first
    // unbound one, which is "help" under the defaults.
    if (vk == 0) return -1;
    // If two actions hold the same key, the lower number wins; parseChanges relies on this to
    // detect duplicates.
    for (int a = 0; a < KeyActionCount; ++a)
        if (key[static_cast<size_t>(a)] == vk) return a;
    return -1;
}

bool KeyBindings::isDefault() const { return changes().empty(); }

std::string KeyBindings::changes() const {
    std::string out;
    for (int a = 0; a < KeyActionCount; ++a) {
        const KeyActionInfo& info = KeyActions[static_cast<size_t>(a)];
        // Only differences are written. An action whose default key was removed still appears, as
        // in "pause=0", because leaving it out would restore the default when read back.
        if (key[static_cast<size_t>(a)] == info.defaultKey) continue;
        if (!out.empty()) out += ' ';
        out += std::string(info.name) + "=" + std::to_string(key[static_cast<size_t>(a)]);
    }
    return out;
}

// Starts from the defaults, so actions not named in the text lose any earlier rebinding. If an
// action is named twice, the last word wins. On an error the words already read stay applied, so a
// caller who needs the previous bindings must keep a copy.
std::string KeyBindings::parseChanges(const std::string& text) {
    *this = KeyBindings();
    std::istringstream in(text);
    std::string word;
    while (in >> word) {
        const size_t eq = word.find('=');
        // A word without '=' and an unknown name both become -1 and share one error message.
        const int a = eq == std::string::npos ? -1 : keyActionByName(std::string_view(word).substr(0, eq));
        if (a < 0) return "\"" + word + "\" is not ACTION=VK";
        const std::string code = word.substr(eq + 1);
        char* end = nullptr;
        const long v = std::strtol(code.c_str(), &end, 10);
        // An empty code needs its own test, because strtol would stop at its terminator and return
        // 0, which reads as unbound. The end check refuses trailing characters, as in "80x".
        if (code.empty() || *end != '\0' || v < 0 || v > 255) return "\"" + word + "\": the key is not a code 0..255";
        key[static_cast<size_t>(a)] = static_cast<int>(v);
    }
    // Duplicates are checked only after all words are applied, so two actions can swap keys even
    // though they share one midway. If actions 4 and 22 hold the same key, actionOf returns 4 and
    // the check fails at 22.
    for (int a = 0; a < KeyActionCount; ++a)
        if (key[static_cast<size_t>(a)] != 0 && actionOf(key[static_cast<size_t>(a)]) != a)
            return std::string("two actions on key ") + std::to_string(key[static_cast<size_t>(a)]);
    return {};
}
