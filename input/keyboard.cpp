// Keyboard: arrow scrolling, camera bookmarks on F4..F8, selection groups on
// the digit keys, and the shortcuts for new game, load, save and pause; each
// key action on the key the bindings give it (the settings' [keys]).
#include "input/global_commands.h"
#include "input/handlers.h"
#include "state/helpers.h"

namespace {

// Ctrl + digit: the group remembers every alive selected object, planets too.
void storeGroup(GameState& s, int g) {
    auto& members = s.groupMembers[static_cast<size_t>(g)];
    members[0] = 0;
    for (int i = 1; i < MaxObjects; ++i) {
        const GameObject& o = s.obj(i);
        members[static_cast<size_t>(i)] = o.alive ? o.selected : 0;
    }
}

// Digit: the group becomes the selection, and the view moves to it — centred
// on the whole group when it fits on the screen, else on its highest index.
void recallGroup(GameState& s, int g) {
    const auto& members = s.groupMembers[static_cast<size_t>(g)];
    s.selMinX = 65535;
    s.selMaxX = 0;
    s.selMinY = 65535;
    s.selMaxY = 0;
    s.selectionMinSpeed = 10000;
    int last = 0;
    for (int i = 1; i < MaxObjects; ++i) {
        GameObject& o = s.obj(i);
        if (o.alive == 0) continue;
        o.selected = members[static_cast<size_t>(i)];
        if (o.selected == 0) continue;
        last = i;
        if (o.x < s.selMinX) s.selMinX = o.x;
        if (o.x > s.selMaxX) s.selMaxX = o.x;
        if (o.y < s.selMinY) s.selMinY = o.y;
        if (o.y > s.selMaxY) s.selMaxY = o.y;
        // The group's next order is capped by its own slowest cruiser.
        if (o.kind != kind::Planet && o.maxSpeed < s.selectionMinSpeed) s.selectionMinSpeed = o.maxSpeed;
    }
    if (s.selMaxX == 0) return;
    const bool fits = static_cast<uint32_t>(wrapSub(s.selMaxX, s.selMinX)) < static_cast<uint32_t>(s.screenWidth) &&
                      static_cast<uint32_t>(wrapSub(s.selMaxY, s.selMinY)) < static_cast<uint32_t>(s.screenHeight);
    if (fits) {
        s.cameraX = wrapSub(wrapAdd(s.selMaxX, s.selMinX) / 2, s.screenWidth / 2);
        s.cameraY = wrapSub(wrapAdd(s.selMaxY, s.selMinY) / 2, s.screenHeight / 2);
    } else {
        s.cameraX = wrapSub(s.obj(last).x, s.screenWidth / 2);
        s.cameraY = wrapSub(s.obj(last).y, s.screenHeight / 2);
    }
}

// A key that types a character into the save panel's name field.
bool typesCharacter(int key) {
    return key == vk::Space || (key >= vk::Key0 && key <= 0x5A) || (key >= 0x60 && key <= 0x6F) ||
           (key >= 0xBA && key <= 0xC0) || (key >= 0xDB && key <= 0xDE) || key == 0xE2;
}

}  // namespace

void FormKeyDown(GameState& s, int key, ShiftState shift) {
    // While a name is typed, the keys that type keep their default actions:
    // a letter moved onto a command does not run it in the middle of a name.
    static const KeyBindings defaults;
    const bool typing = s.savePanel.visible && s.savePanelFocus && !shift.ctrl && typesCharacter(key);
    const int action = (typing ? defaults : s.keyBindings).actionOf(key);
    if (action < 0) return;
    namespace ka = keyaction;
    if (action >= ka::Bookmark2 && action <= ka::Bookmark5) {
        const size_t n = static_cast<size_t>(action - ka::Bookmark2 + 2);
        if (shift.shift) {
            s.bookmarkX[n] = s.cameraX;
            s.bookmarkY[n] = s.cameraY;
        } else {
            s.cameraX = s.bookmarkX[n];
            s.cameraY = s.bookmarkY[n];
        }
    } else if (action >= ka::Group0 && action <= ka::Group9) {
        s.followedObject = 0;
        const int g = action - ka::Group0;
        if (shift.ctrl)
            storeGroup(s, g);
        else
            recallGroup(s, g);
    } else if (action >= ka::ScrollLeft && action <= ka::ScrollDown) {
        s.keyScroll = action - ka::ScrollLeft + 1;
    } else if (action == ka::Home) {
        Home(s);
    } else if (action == ka::NewGame) {
        New(s);
    } else if (action == ka::SaveGame) {
        runPanelCommand(s, s.panelCommands.saveGame);
    } else if (action == ka::LoadGame) {
        runPanelCommand(s, s.panelCommands.openGame);
    } else if (action == ka::PanelOk) {
        if (s.savePanel.visible) runPanelCommand(s, s.panelCommands.loadSave);
    } else if (action == ka::PanelCancel) {
        if (s.savePanel.visible) runPanelCommand(s, s.panelCommands.cancelSave);
    } else if (action == ka::Pause) {
        Pause(s);
    } else if (action == ka::Help) {
        runPanelCommand(s, s.panelCommands.help);
    } else {
        runCommand(s, KeyActions[static_cast<size_t>(action)].command, shift);
    }
}

void FormKeyUp(GameState& s, int, ShiftState) { s.keyScroll = 0; }
