// Keyboard: arrow scrolling, camera bookmarks on F4..F8, selection groups on
// the digit keys, and the shortcuts for new game, load, save and pause.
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

}  // namespace

void FormKeyDown(GameState& s, int key, ShiftState shift) {
    if (key == vk::F4) {
        Home(s);
    } else if (key >= vk::F5 && key <= vk::F8) {
        const size_t n = static_cast<size_t>(key - vk::F5 + 2);
        if (shift.shift) {
            s.bookmarkX[n] = s.cameraX;
            s.bookmarkY[n] = s.cameraY;
        } else {
            s.cameraX = s.bookmarkX[n];
            s.cameraY = s.bookmarkY[n];
        }
    } else if (key >= vk::Key0 && key <= vk::Key0 + 9) {
        s.followedObject = 0;
        const int g = key - vk::Key0;
        if (shift.ctrl)
            storeGroup(s, g);
        else
            recallGroup(s, g);
    } else if (key >= vk::Left && key <= vk::Down) {
        s.keyScroll = key - vk::Left + 1;
    } else if (key == vk::F2) {
        New(s);
    } else if (key == vk::F11) {
        runPanelCommand(s, s.panelCommands.saveGame);
    } else if (key == vk::F10) {
        runPanelCommand(s, s.panelCommands.openGame);
    } else if (key == vk::Return) {
        if (s.savePanel.visible) runPanelCommand(s, s.panelCommands.loadSave);
    } else if (key == vk::Escape) {
        if (s.savePanel.visible) runPanelCommand(s, s.panelCommands.cancelSave);
    } else if (key == vk::Pause) {
        Pause(s);
    }
}

void FormKeyUp(GameState& s, int, ShiftState) { s.keyScroll = 0; }
