// Key bindings: the game's key actions, each on one virtual key. The
// defaults are the keyboard as it always was; the settings file's [keys]
// section moves actions to other keys, and actions without a default key
// (planet navigation, the build commands, formations) get one there.
#pragma once

#include <array>
#include <string>
#include <string_view>

struct KeyActionInfo {
    const char* name;   // its stable name in the settings file and in recordings
    int defaultKey;     // virtual-key code, 0 for none
    int command;        // the HUD's command code it runs, 0 for the keyboard's own actions
};

namespace keyaction {
enum : int {
    ScrollLeft, ScrollUp, ScrollRight, ScrollDown, Home,
    Bookmark2, Bookmark3, Bookmark4, Bookmark5,
    Group0, Group9 = Group0 + 9,
    NewGame, LoadGame, SaveGame, Pause, Help, PanelOk, PanelCancel,
    FirstCommand,  // the rest run a command code
};
}  // namespace keyaction

// Every action, in the order of keyaction and then the commands.
constexpr int KeyActionCount = 56;
extern const std::array<KeyActionInfo, KeyActionCount> KeyActions;

// The action of a name, or -1.
int keyActionByName(std::string_view name);

struct KeyBindings {
    std::array<int, KeyActionCount> key{};  // virtual-key code of each action, 0 for none

    KeyBindings();  // the defaults
    // The action on a virtual key, or -1.
    int actionOf(int vk) const;
    bool isDefault() const;
    // "ACTION=VK ..." of the actions off their default key, "" for none;
    // parseChanges reads it back over the defaults ("" or why not).
    std::string changes() const;
    std::string parseChanges(const std::string& text);
};
