// Mouse on the world view: the selection rectangle with its three passes, the
// right-click order, and the hand-over to the minimap and the HUD dispatch.
#include <cstdlib>
#include <utility>

#include "input/dispatch.h"
#include "input/handlers.h"
#include "input/minimap_mouse.h"
#include "state/helpers.h"

namespace {

constexpr int32_t NearBox = 20;        // half side of the box that finds a cruiser
constexpr int32_t NearPlanetBox = 90;  // the same for a planet


bool inHudCorner(const GameState& s, int x, int y) {
    return x >= s.screenWidth - 146 && y >= s.screenHeight - 186;
}

bool inMinimap(const GameState& s, int x, int y) {
    return x >= s.screenWidth - 137 && x <= s.screenWidth - 9 && y >= s.screenHeight - 177 &&
           y <= s.screenHeight - 49;
}

// Moves during a minimap drag may come from anywhere, so the offsets wrap.
int minimapX(const GameState& s, int x) { return wrapAdd(wrapSub(x, s.screenWidth), 137); }
int minimapY(const GameState& s, int y) { return wrapAdd(wrapSub(y, s.screenHeight), 177); }

// Explored fog cell under a world point; points off the grid count as unexplored.
bool explored(const GameState& s, int32_t x, int32_t y) {
    if (x < 0 || y < 0) return false;
    const int32_t cx = x / 64, cy = y / 64;
    if (cx > 1023 || cy > 1023) return false;
    return s.fog[static_cast<size_t>(cx)][static_cast<size_t>(cy)] == 0;
}

bool within(int32_t a, int32_t b, int32_t reach) {
    return distance(a, b) < reach;
}

// Near the world point: a 20-unit box, or 90 for a planet.
bool nearPoint(const GameObject& o, int32_t px, int32_t py) {
    if (within(o.x, px, NearBox) && within(o.y, py, NearBox)) return true;
    return o.kind == kind::Planet && within(o.x, px, NearPlanetBox) && within(o.y, py, NearPlanetBox);
}

// The ordered selection rectangle; every comparison is unsigned 32-bit.
struct DragBox {
    uint32_t left, top, right, bottom;
    bool zeroSize;
    bool boxes(const GameObject& o, int32_t m) const {
        return static_cast<uint32_t>(wrapAdd(o.x, m)) > left && static_cast<uint32_t>(wrapSub(o.x, m)) < right &&
               static_cast<uint32_t>(wrapAdd(o.y, m)) > top && static_cast<uint32_t>(wrapSub(o.y, m)) < bottom;
    }
};

void postAcknowledgement(GameState& s) {
    if (random(s, 10) <= 3) {
        postMessage(s, "How you wish!");
        return;
    }
    postMessage(s, random(s, 5) < 3 ? "Go! go! go!" : "Hah!");
}

// Right or middle press on the world: rally points for own planets, move,
// attack and escort orders for own cruisers.
void giveOrder(GameState& s, int x, int y) {
    const int32_t px = wrapAdd(x, s.cameraX), py = wrapAdd(y, s.cameraY);
    const bool keepShape =
        static_cast<uint32_t>(wrapSub(s.selMaxX, s.selMinX)) < static_cast<uint32_t>(3 * s.screenWidth / 4) &&
        static_cast<uint32_t>(wrapSub(s.selMaxY, s.selMinY)) < static_cast<uint32_t>(3 * s.screenHeight / 4);
    const int last = lastIndex(s);
    int clicked = 0;
    for (int i = 1; i <= last; ++i)
        if (s.obj(i).alive != 0 && nearPoint(s.obj(i), px, py)) clicked = i;
    const GameObject& c = s.obj(clicked);
    const bool clickedOwn = clicked != 0 && c.owner == PlayerClan;

    for (int j = 1; j <= last; ++j) {
        GameObject& o = s.obj(j);
        if (o.alive == 0 || o.selected == 0 || o.owner != PlayerClan) continue;
        if (o.kind == kind::Planet) {
            // Rally point and gun target; close to the planet it stays on the planet.
            o.target = clicked;
            o.destX = px & ~1;
            o.destY = py & ~1;
            if (within(o.x, o.destX, 100) && within(o.y, o.destY, 100)) {
                o.destX = o.x;
                o.destY = o.y;
            }
            // With several selected only the old message regains its brightness.
            if (s.selectedCount == 1)
                postMessage(s, "Cruisers destination point determined");
            else
                s.messageTime = 600;
            continue;
        }
        o.guarding = 0;
        if (keepShape) {
            o.destX = wrapSub(wrapAdd(px, o.x), s.selCentreX);
            o.destY = wrapSub(wrapAdd(py, o.y), s.selCentreY);
        } else {
            o.destX = px;
            o.destY = py;
        }
        o.orderX = o.destX;
        o.orderY = o.destY;
        o.orderTimer = 50;
        o.speedLimit = s.selectionMinSpeed;
        o.thrusting = 1;
        postAcknowledgement(s);
        o.orderTarget = clicked;
        o.target = clicked;
        const char* sound;
        if (clicked != 0) {
            if (c.kind == kind::Planet && c.owner == PlayerClan) {
                o.guardPlanet = clicked;
                o.guarding = 1;
            }
            if (random(s, 10) >= 5) {
                postMessage(s, clickedOwn ? "My lord!" : "DIE!!!");
                sound = "Vek4.wav";
            } else {
                postMessage(s, clickedOwn ? "Of course" : "I'll kill him!!!!");
                sound = "Vek1.wav";
            }
        } else {
            sound = random(s, 10) >= 5 ? "Vek6.wav" : "Vek5.wav";
        }
        playSound(s, sound);
    }
}

// Release of a selection rectangle: own cruisers first, else an own planet,
// else another clan's object to inspect. Returns true when the selection
// sound is due (an own cruiser was boxed).
bool finishSelection(GameState& s, ShiftState shift) {
    s.selectionMinSpeed = 10000;
    s.followedObject = 0;
    s.dragging = 0;
    if (static_cast<uint32_t>(s.dragY2) < static_cast<uint32_t>(s.dragY1)) std::swap(s.dragY1, s.dragY2);
    if (static_cast<uint32_t>(s.dragX2) < static_cast<uint32_t>(s.dragX1)) std::swap(s.dragX1, s.dragX2);
    const DragBox box{static_cast<uint32_t>(s.dragX1), static_cast<uint32_t>(s.dragY1),
                      static_cast<uint32_t>(s.dragX2), static_cast<uint32_t>(s.dragY2),
                      s.dragX1 == s.dragX2 && s.dragY1 == s.dragY2};
    const int last = lastIndex(s);
    for (int i = 1; i <= PlanetCount; ++i) s.obj(i).selected = 0;

    // Pass 1: own cruisers in explored space; Shift adds, or toggles on a click.
    bool soundDue = false;
    int selections = 0;
    for (int j = FirstCruiser; j <= last; ++j) {
        GameObject& o = s.obj(j);
        const bool qualifies = box.boxes(o, NearBox) && o.owner == PlayerClan && o.kind != kind::Wreck &&
                               o.alive != 0 && explored(s, o.x, o.y);
        if (qualifies) {
            if (shift.shift && box.zeroSize) {
                o.selected = o.selected ? 0 : 1;
            } else {
                o.selected = 1;
                if (shift.ctrl) s.followedObject = j;
            }
            if (o.selected) soundDue = true;
        } else if (!shift.shift) {
            o.selected = 0;
        }
        if (o.selected) {
            ++selections;
            if (o.maxSpeed < s.selectionMinSpeed) s.selectionMinSpeed = o.maxSpeed;
        }
    }

    // Pass 2: one own planet.
    if (selections == 0) {
        for (int i = 1; i <= last; ++i) s.obj(i).selected = 0;
        for (int i = 1; i <= PlanetCount; ++i) {
            GameObject& p = s.obj(i);
            if (box.boxes(p, NearPlanetBox) && p.kind == kind::Planet && p.owner == PlayerClan &&
                explored(s, p.x, p.y)) {
                p.selected = 1;
                ++selections;
                break;
            }
        }
    }

    // Pass 3: another clan's object, selected alone for inspection.
    if (selections == 0) {
        for (int i = 1; i <= last; ++i) {
            GameObject& o = s.obj(i);
            const bool boxed = box.boxes(o, NearBox) || (o.kind == kind::Planet && box.boxes(o, NearPlanetBox));
            if (boxed && o.owner != PlayerClan && o.alive != 0 && explored(s, o.x, o.y)) {
                o.selected = 1;
                if (shift.ctrl && o.kind != kind::Planet) s.followedObject = i;
                break;
            }
        }
    }
    return soundDue;
}

}  // namespace

void DrawBoxMouseMove(GameState& s, ShiftState, int x, int y) {
    s.mouseX = x;
    s.mouseY = y;
    if ((inHudCorner(s, x, y) && s.dragging == 0) || s.minimapDragging) {
        if (s.minimapDragging) MiniBoxMouseMove(s, minimapX(s, x), minimapY(s, y));
        return;
    }
    if (s.dragging) {
        s.dragX2 = wrapAdd(x, s.cameraX);
        s.dragY2 = wrapAdd(y, s.cameraY);
    }
}

void DrawBoxMouseDown(GameState& s, MouseButton button, ShiftState, int x, int y) {
    const bool worldPress = !inHudCorner(s, x, y) && s.hoveredCommand < 0;
    if (!worldPress) {
        if (inMinimap(s, x, y)) MiniBoxMouseDown(s, button, minimapX(s, x), minimapY(s, y));
        return;  // a press on a HUD button acts on the release
    }
    if (button == MouseButton::Left) {
        s.dragX1 = s.dragX2 = wrapAdd(x, s.cameraX);
        s.dragY1 = s.dragY2 = wrapAdd(y, s.cameraY);
        s.dragging = 1;
        return;
    }
    giveOrder(s, x, y);
}

void DrawBoxMouseUp(GameState& s, MouseButton, ShiftState shift, int x, int y) {
    if (s.minimapDragging == 1) {
        MiniBoxMouseUp(s);
        return;
    }
    if (s.hoveredCommand >= 0 && s.dragging == 0) {
        dispatchHoveredCommand(s, shift);
        s.mouseX = x;
        s.mouseY = y;
        return;
    }
    if (!s.dragging) return;
    if (finishSelection(s, shift)) playSound(s, random(s, 10) < 5 ? "Vek3.wav" : "Vek7.wav");
}
