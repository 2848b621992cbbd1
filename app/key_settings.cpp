// resolveKeySettings: each line's key, then a check that no key has two actions.
#include "app/key_settings.h"

#include "state/codes.h"

// Works in two passes, because a clash can be judged only after all moves are made: two actions
// may swap their default keys. On an error out may be partly filled, so it is of use only when ""
// is returned.
std::string resolveKeySettings(const std::vector<KeySetting>& keys, const std::function<int(const std::string&)>& codeOf,
                               KeyBindings& out) {
    out = KeyBindings();
    std::vector<int> lineOf(KeyActionCount, -1);  // the entry that moved each action
    for (size_t k = 0; k < keys.size(); ++k) {
        const KeySetting& e = keys[k];
        const int a = keyActionByName(e.action);
        if (a < 0) return e.where + ": \"" + e.action + "\" is not a key action of this game";
        // 0 means no key; "none" keeps it without asking codeOf.
        int code = 0;
        if (e.key != "none") {
            code = codeOf(e.key);
            if (code <= 0 || code > 255) return e.where + ": " + e.action + ": \"" + e.key + "\" is not a key the game can use";
            if (code == vk::Shift || code == vk::Control || code == vk::Menu)
                return e.where + ": " + e.action + ": \"" + e.key + "\" is a modifier (Shift, Ctrl and Alt only change keys)";
        }
        out.key[static_cast<size_t>(a)] = code;
        // When an action is listed twice, the later entry replaces both the code and the line.
        lineOf[static_cast<size_t>(a)] = static_cast<int>(k);
    }
    // A key with two actions: told at the later line of the file, or at the
    // moved action's line when the other keeps its default key.
    for (size_t k = 0; k < keys.size(); ++k) {
        const int a = keyActionByName(keys[k].action);
        const int code = out.key[static_cast<size_t>(a)];
        // Any number of actions may have no key, so a shared 0 is no clash.
        if (code == 0) continue;
        for (int b = 0; b < KeyActionCount; ++b) {
            if (b == a || out.key[static_cast<size_t>(b)] != code) continue;
            const int other = lineOf[static_cast<size_t>(b)];
            // If entries 0 and 3 share a key, k = 0 passes over the pair and k = 3 reports it,
            // naming the line of entry 0.
            if (other > static_cast<int>(k)) continue;  // told at that later line
            const std::string whose = KeyActions[static_cast<size_t>(b)].name;
            return keys[k].where + ": " + keys[k].action + ": \"" + keys[k].key + "\" is " + whose + "'s key too" +
                   (other < 0 ? " (by default; move " + whose + " or set it to none)"
                              : " (" + keys[static_cast<size_t>(other)].where + ")");
        }
    }
    return {};
}

// Reads s.keyBindings, which must be set before the call.
void nameKeysInHints(GameState& s, const std::function<std::string(int)>& keyName) {
    static constexpr int ActionOfCommand[][2] = {{cmd::New, keyaction::NewGame},   {cmd::OpenGame, keyaction::LoadGame},
                                                 {cmd::SaveGame, keyaction::SaveGame}, {cmd::Pause, keyaction::Pause},
                                                 {cmd::Home, keyaction::Home},      {cmd::Help, keyaction::Help}};
    for (HudButton& b : s.hudButtons) {
        for (const auto& [command, action] : ActionOfCommand) {
            const int code = s.keyBindings.key[static_cast<size_t>(action)];
            if (b.command != command || code == KeyActions[static_cast<size_t>(action)].defaultKey) continue;
            // Cuts at the last " (", so earlier brackets in the hint survive: "Pause (Pause)" with
            // a key named F9 becomes "Pause (F9)". A hint without one is left alone.
            const size_t open = b.hint.rfind(" (");
            if (open == std::string::npos) continue;
            const std::string name = code != 0 ? keyName(code) : std::string();
            b.hint = b.hint.substr(0, open) + (name.empty() ? "" : " (" + name + ")");
        }
    }
}
