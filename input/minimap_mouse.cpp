// Minimap mouse: a left press drags the view (512 world units per minimap
// pixel), a right or middle press sends every selected object to the point.
#include "input/minimap_mouse.h"

#include "state/helpers.h"

namespace {

constexpr int32_t UnitsPerPixel = 512;

void centreViewOn(GameState& s, int mx, int my) {
    s.cameraX = wrapSub(wrapMul(UnitsPerPixel, mx), s.screenWidth / 2);
    s.cameraY = wrapSub(wrapMul(UnitsPerPixel, my), s.screenHeight / 2);
}

// The order to the selection: no attack, no escort, no formation, whatever the owner.
void orderSelection(GameState& s, int32_t wx, int32_t wy) {
    const int last = s.highestObject < MaxObjects ? s.highestObject : MaxObjects - 1;
    for (int i = 1; i <= last; ++i) {
        GameObject& o = s.obj(i);
        if (o.selected == 0) continue;
        if (o.kind == kind::Planet) {
            o.destX = wx;
            o.destY = wy;
            if (s.selectedCount == 1)
                postMessage(s, "Cruisers destination point determined");
            else
                s.messageTime = 600;
            continue;
        }
        o.target = 0;
        o.orderTarget = 0;
        o.guarding = 0;
        o.destX = o.orderX = wx;
        o.destY = o.orderY = wy;
        o.orderTimer = 50;
        o.speedLimit = s.selectionMinSpeed;
        postMessage(s, "How you wish!");
        playSound(s, random(s, 10) < 5 ? "Vek5.wav" : "Vek6.wav");
    }
}

}  // namespace

void MiniBoxMouseDown(GameState& s, MouseButton button, int mx, int my) {
    if (button == MouseButton::Left) {
        s.minimapDragging = 1;
        centreViewOn(s, mx, my);
        return;
    }
    orderSelection(s, wrapMul(UnitsPerPixel, mx), wrapMul(UnitsPerPixel, my));
}

void MiniBoxMouseMove(GameState& s, int mx, int my) {
    // Away from the screen edges, so the tick does not edge-scroll meanwhile.
    s.mouseX = 4;
    s.mouseY = 4;
    if (s.minimapDragging) centreViewOn(s, mx, my);
}

void MiniBoxMouseUp(GameState& s) { s.minimapDragging = 0; }
