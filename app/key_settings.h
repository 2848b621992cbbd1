// The settings' [keys] made into the game's key bindings. The key names are
// the window system's; codeOf turns one into the game's virtual-key code (0
// for a name it does not know or a key the game has no code for), so that
// this stays apart from the window system.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/settings.h"
#include "state/game_state.h"
#include "state/key_bindings.h"

// "" and the bindings, or "FILE:LINE: why" for the first line that names no
// usable key, or a key that another action has (bound in the file, or by
// default and not moved). "none" takes an action off the keyboard.
std::string resolveKeySettings(const std::vector<KeySetting>& keys, const std::function<int(const std::string&)>& codeOf,
                               KeyBindings& out);

// The screen buttons' hints that name a key ("Pause (Pause)") name the key the
// bindings gave their action instead, keyName's name of its code, or none
// ("Pause") when it has no key. Only the moved actions' hints change.
void nameKeysInHints(GameState& s, const std::function<std::string(int)>& keyName);
