// Drawing of the moving side of the world view, and the selection aggregates
// gathered while drawing.
#include "render/cruisers.h"

#include <cstdint>
#include <cstdlib>

#include "render/clan_marks.h"
#include "render/game_art.h"
#include "render/sprite.h"
#include "state/helpers.h"

namespace {

using platform::rgb;

constexpr platform::Colour Lime = rgb(0, 255, 0);
constexpr platform::Colour Red = rgb(255, 0, 0);
constexpr platform::Colour Yellow = rgb(255, 255, 0);

platform::Colour ownerColour(const GameState& s, int32_t owner) {
    return owner >= 0 && owner < static_cast<int32_t>(s.clanColours.size()) ? s.clanColours[owner] : platform::Black;
}

// A line from (x1, y1) to (x2, y2), both ends shifted by (dx, dy). A laser's
// ends may lie anywhere in the 32-bit range, so the shift wraps.
void shiftedLine(platform::Bitmap& b, int x1, int y1, int x2, int y2, int dx, int dy) {
    b.moveTo(wrapAdd(x1, dx), wrapAdd(y1, dy));
    b.lineTo(wrapAdd(x2, dx), wrapAdd(y2, dy));
}

void markColour(GameState& s, int i, const GameObject& o) {
    platform::Bitmap& b = s.backBuffer;
    b.brushStyle = platform::BrushStyle::Clear;
    b.penStyle = platform::PenStyle::Solid;
    b.penColour = Lime;
    if (i == s.focusObject) b.penColour = platform::White;
    if (o.owner != PlayerClan) b.penColour = Red;
    if (o.owner == NeutralOwner) b.penColour = Yellow;
}

// Corner brackets reaching `outer` from the centre, each arm `outer - inner` long.
void brackets(platform::Bitmap& b, int sx, int sy, int outer, int inner) {
    shiftedLine(b, sx - outer, sy - outer, sx - inner, sy - outer, 0, 0);
    shiftedLine(b, sx + outer, sy - outer, sx + inner, sy - outer, 0, 0);
    shiftedLine(b, sx - outer, sy + outer, sx - inner, sy + outer, 0, 0);
    shiftedLine(b, sx + outer, sy + outer, sx + inner, sy + outer, 0, 0);
    shiftedLine(b, sx - outer, sy - outer, sx - outer, sy - inner, 0, 0);
    shiftedLine(b, sx + outer, sy - outer, sx + outer, sy - inner, 0, 0);
    shiftedLine(b, sx - outer, sy + outer, sx - outer, sy + inner, 0, 0);
    shiftedLine(b, sx + outer, sy + outer, sx + outer, sy + inner, 0, 0);
}

void selectionMark(GameState& s, const GameObject& o, int sx, int sy) {
    platform::Bitmap& b = s.backBuffer;
    if (isWarshipKind(o.kind)) b.ellipse(sx - 20, sy - 20, sx + 20, sy + 20);
    else if (o.kind == kind::Rhydon) brackets(b, sx, sy, 33, 15);
    else if (o.kind == kind::Planet) brackets(b, sx, sy, 91, 45);
}

// Vertical offset of a cruiser at rest: -2..2 and back, a step every two ticks.
int bobbing(const GameState& s, int i, const GameObject& o) {
    if (o.speed != 0) return 0;
    const int k = static_cast<int>((static_cast<uint32_t>(s.tickCounter / 2) + static_cast<uint32_t>(i)) % 10u);
    return k < 5 ? k - 2 : 7 - k;
}

void sprites(GameState& s, const GameObject& o, int sx, int sy) {
    if (o.kind == kind::Rhydon) {
        draw(s.art->colonizerSprite, s.backBuffer, sx, sy);
        return;
    }
    const int r = warshipRow(o.kind);
    const int d = o.direction;
    if (r < 0 || d < 1 || d > 16) return;
    const auto& row = s.art->cruiserSprites[r];
    draw(row[d], s.backBuffer, sx, sy);
    if (o.thrusting == 1) draw(row[17 + d], s.backBuffer, sx, sy);
    if (o.firing == 1 && o.kind != kind::Cloyster) {
        draw(row[51 + d], s.backBuffer, sx, sy);
        s.shotRequest = true;
    }
    if (o.damageTaken > 0 && o.kind != kind::Moltres && o.kind != kind::Gengar)
        draw(row[34 + d], s.backBuffer, sx, sy);
}

void mouseFlags(GameState& s, const GameObject& o) {
    if (distance(o.x, s.mouseWorldX) >= 30 || distance(o.y, s.mouseWorldY) >= 30) return;
    switch (o.kind) {
    case kind::Zerkovan: s.seenZerkovan = 1; break;
    case kind::Cloyster: s.seenCloyster = 1; break;
    case kind::Moltres: s.seenMoltres = 1; break;
    case kind::Gengar: s.seenGengar = 1; break;
    case kind::Rhydon: s.seenRhydon = 1; break;
    default: break;
    }
}

// Length of a bar of `full` pixels for forceField of maxForceField, the
// product wrapping in 32 bits as the game computes it; 0 without a maximum.
int barLength(const GameObject& o, int32_t full) {
    if (o.maxForceField <= 0) return 0;
    return wrapMul(o.forceField, full) / o.maxForceField;
}

void forceFieldBar(GameState& s, const GameObject& o, int sx, int sy) {
    if (distance(o.x, s.mouseWorldX) > 100 || distance(o.y, s.mouseWorldY) > 100) return;
    platform::Bitmap& b = s.backBuffer;
    b.penColour = b.brushColour = ownerColour(s, o.owner);
    b.brushStyle = platform::BrushStyle::Solid;
    const bool clanPlanet = o.kind == kind::Planet && o.owner != NeutralOwner;
    const int left = clanPlanet ? sx - 89 : sx - 19;
    const int top = clanPlanet ? sy + 101 : sy + 20;
    const int length = barLength(o, clanPlanet ? 180 : 40);
    // A loaded force field far above its maximum can give any length: the
    // right edge is summed wide and kept in range (the bitmap clips it).
    const int64_t right = static_cast<int64_t>(left) + length;
    if (length > 0) b.fillRect(left, top, right > INT32_MAX ? INT32_MAX : static_cast<int>(right), top + 2);
    b.penColour = Lime;
    b.brushStyle = platform::BrushStyle::Clear;
    if (clanPlanet) b.rectangle(sx - 90, sy + 100, sx + 91, sy + 104);
    else b.rectangle(sx - 20, sy + 19, sx + 21, sy + 23);
}

// Explored cell [x/64][y/64] of a world point (the division truncates, so
// -63..-1 lie in cell 0); cells off the fog table count as unexplored.
bool explored(const GameState& s, int32_t x, int32_t y) {
    const int32_t cx = x / 64, cy = y / 64;
    if (cx < 0 || cy < 0 || cx > 1023 || cy > 1023) return false;
    return s.fog[cx][cy] == 0;
}

void minimapDot(GameState& s, const GameObject& o) {
    if (!explored(s, o.x, o.y)) return;
    const int mx = o.x / 512, my = o.y / 512;
    // With clan marks the dots take the marks' colours.
    const bool marked = s.modern.clanMarks && o.owner >= 1 && o.owner <= 8;
    const platform::Colour c = marked ? clanMarkColour(o.owner) : ownerColour(s, o.owner);
    s.minimapBitmap.setPixel(mx, my, c);
    s.minimapBitmap.setPixel(mx + 1, my, c);
    s.minimapBitmap.setPixel(mx, my + 1, c);
    s.minimapBitmap.setPixel(mx + 1, my + 1, c);
}

}  // namespace

bool inDrawnArea(const GameState& s, int32_t x, int32_t y) {
    const auto u = [](int32_t v) { return static_cast<uint32_t>(v); };
    return u(wrapSub(s.cameraX, 100)) < u(x) && u(x) < u(s.viewRight) && u(wrapSub(s.cameraY, 100)) < u(y) &&
           u(y) < u(s.viewBottom);
}

void drawLaser(GameState& s, int i) {
    const GameObject& o = s.obj(i);
    platform::Bitmap& b = s.backBuffer;
    const int sx = wrapSub(o.x, s.cameraX), sy = wrapSub(o.y, s.cameraY);
    const int tx = wrapSub(o.destX, s.cameraX), ty = wrapSub(o.destY, s.cameraY);
    b.penStyle = platform::PenStyle::Solid;
    b.penColour = Red;
    shiftedLine(b, sx, sy, tx, ty, 1, -1);
    shiftedLine(b, sx, sy, tx, ty, 1, 1);
    shiftedLine(b, sx, sy, tx, ty, -1, 1);
    shiftedLine(b, sx, sy, tx, ty, -1, -1);
    b.penColour = Yellow;
    shiftedLine(b, sx, sy, tx, ty, 0, 0);
}

void gatherSelection(GameState& s, int i) {
    const GameObject& o = s.obj(i);
    if (o.selected != 1) return;
    s.selectedCount += 1;
    const auto u = [](int32_t v) { return static_cast<uint32_t>(v); };
    if (u(o.x) < u(s.selMinX)) s.selMinX = o.x;
    if (u(o.x) > u(s.selMaxX)) s.selMaxX = o.x;
    if (u(o.y) < u(s.selMinY)) s.selMinY = o.y;
    if (u(o.y) > u(s.selMaxY)) s.selMaxY = o.y;
    if (s.selectedCount == 1) s.focusObject = i;
}

void drawObject(GameState& s, int i) {
    const GameObject& o = s.obj(i);
    if (inDrawnArea(s, o.x, o.y)) {
        const int sx = wrapSub(o.x, s.cameraX), sy = wrapSub(o.y, s.cameraY);
        markColour(s, i, o);
        if (o.selected == 1) selectionMark(s, o, sx, sy);
        sprites(s, o, sx, sy + bobbing(s, i, o));
        mouseFlags(s, o);
        forceFieldBar(s, o, sx, sy);
    }
    minimapDot(s, o);
}

void drawExplosion(GameState& s, int i) {
    const GameObject& o = s.obj(i);
    if (!inDrawnArea(s, o.x, o.y) || o.forceField <= 0 || o.forceField >= 4) return;
    draw(s.art->hudSprites[20 + o.forceField], s.backBuffer, wrapSub(o.x, s.cameraX), wrapSub(o.y, s.cameraY));
}
