// Actions as a player's input: presses, moves and releases at the places
// the HUD shows, keys as the keyboard gives them.
#include "python/src/agent_actions.h"

#include <algorithm>

namespace {

InputEvent mouse(InputEvent::Type type, MouseButton b, int x, int y) { return mouseEvent(type, b, {}, x, y); }

void move(AgentGame& g, int x, int y) { g.input(mouse(InputEvent::Type::MouseMove, MouseButton::Left, x, y)); }

void click(AgentGame& g, MouseButton b, int x, int y) {
    g.input(mouse(InputEvent::Type::MouseDown, b, x, y));
    g.input(mouse(InputEvent::Type::MouseUp, b, x, y));
}

void key(AgentGame& g, int vk, bool ctrl) {
    g.input(keyEvent(InputEvent::Type::KeyDown, vk, ShiftState{false, ctrl, false}));
    g.input(keyEvent(InputEvent::Type::KeyUp, vk, {}));
}

// Counts the ticks an action spends of its budget.
struct Budget {
    AgentGame& g;
    int left;
    int run = 0;
    bool ended = false;
    // One tick, when the budget has one left: the HUD shows what lies under the pointer.
    void tick() {
        if (left <= 0 || ended) return;
        --left;
        run += g.step(1, true);
        ended = g.outcome() != Outcome::None;
    }
};

// A screen point of the world view where a press is a press on the world:
// away from the edges (which scroll) and off the HUD corner and its minimap.
bool onView(const GameState& s, int x, int y, int margin = 2) {
    const int W = s.screenWidth, H = s.screenHeight;
    if (x < margin || y < margin || x > W - 1 - margin || y > H - 1 - margin) return false;
    return x < W - 146 - margin || y < H - 186 - margin;
}

void clampToView(const GameState& s, int& x, int& y) {
    const int W = s.screenWidth, H = s.screenHeight;
    x = std::clamp(x, 2, W - 3);
    y = std::clamp(y, 2, H - 3);
    if (!onView(s, x, y)) {
        // In the HUD corner: to whichever of its edges is nearer.
        if (x - (W - 147) < y - (H - 187)) x = W - 147;
        else y = H - 187;
    }
}

// A left click on the minimap's point of (wx, wy): the view is centred there.
void centreOn(AgentGame& g, int wx, int wy) {
    const GameState& s = g.state();
    const int mx = std::clamp(wx / 512, 0, 128), my = std::clamp(wy / 512, 0, 128);
    const int x = s.screenWidth - 137 + mx, y = s.screenHeight - 177 + my;
    move(g, x, y);
    click(g, MouseButton::Left, x, y);
}

// Brings the world points into the view (a minimap click and a tick, which
// keeps the camera in its limits) unless they are all on it already, some
// way from its edges.
void bringIntoView(Budget& t, int x1, int y1, int x2, int y2) {
    const GameState& s = t.g.state();
    constexpr int Margin = 40;
    if (onView(s, x1 - s.cameraX, y1 - s.cameraY, Margin) && onView(s, x2 - s.cameraX, y2 - s.cameraY, Margin))
        return;
    centreOn(t.g, x1 / 2 + x2 / 2, y1 / 2 + y2 / 2);
    parkPointer(t.g);
    t.tick();
}

// The index of the HUD button that carries code now, or -1.
int buttonOf(const GameState& s, int code) {
    for (int k = 0; k < static_cast<int>(s.hudButtons.size()); ++k)
        if (s.hudButtons[static_cast<size_t>(k)].command == code) return k;
    return -1;
}

// Where a building's label is sure to be the first under the pointer (the
// panel highlights the first whose area holds it), relative to W - 130.
struct LabelPoint {
    int code, dx, y;
};
constexpr std::array<LabelPoint, 16> Labels{{
    {113, 88, 42}, {128, 65, 10}, {114, 100, 110}, {115, 100, 110}, {116, 100, 110}, {117, 100, 110},
    {118, 100, 110}, {119, 90, 75}, {120, 30, 115}, {121, 15, 60}, {122, 15, 30}, {123, 60, 60},
    {124, 60, 60}, {125, 60, 60}, {126, 15, 60}, {127, 5, 90},
}};

// The focused object when it is an alive planet of the player, else 0.
int ownFocusedPlanet(const GameState& s) {
    const int f = s.focusObject;
    if (f < 1 || f > PlanetCount) return 0;
    const GameObject& p = s.obj(f);
    return p.alive && p.kind == kind::Planet && p.owner == PlayerClan ? f : 0;
}

bool buildingOffered(const GameObject& p, int code) {
    switch (code) {
    case cmd::Shield: return !p.hasShield;
    case cmd::SuperShields: return p.hasShield && !p.hasSuperShield;
    case cmd::Lab: return !p.hasLab;
    case cmd::ZerkovanPlant: return !p.hasZerkovanPlant;
    case cmd::MoltresPlant: return p.hasZerkovanPlant && !p.hasMoltresPlant;
    case cmd::CloysterPlant: return p.hasZerkovanPlant && !p.hasCloysterPlant;
    case cmd::RhydonPlant: return p.hasZerkovanPlant && !p.hasRhydonPlant;
    case cmd::Gun: return !p.hasGun;
    default: break;
    }
    if (code >= cmd::Factory1 && code <= cmd::Factory1 + 2) return p.factoryLevel < 3 && code == cmd::Factory1 + p.factoryLevel;
    if (code >= cmd::Mine1 && code <= cmd::Mine1 + 4) return p.mineLevel < 5 && code == cmd::Mine1 + p.mineLevel;
    return false;
}

// Points the pointer at (x, y), lets a tick highlight what lies there, and
// clicks only when that is the wanted command (hovered is its value).
void clickWhenHighlighted(Budget& t, int x, int y, int hovered) {
    move(t.g, x, y);
    t.tick();
    if (!t.ended && t.g.state().hoveredCommand == hovered) click(t.g, MouseButton::Left, x, y);
}

void hudCommand(Budget& t, int code) {
    if (!agentMayGive(code)) return;
    const int k = buttonOf(t.g.state(), code);
    if (k < 0) return;
    const HudButton& b = t.g.state().hudButtons[static_cast<size_t>(k)];
    clickWhenHighlighted(t, b.x + 8, b.y + 8, k);
}

void build(Budget& t, int code) {
    const GameState& s = t.g.state();
    const int p = ownFocusedPlanet(s);
    if (p == 0 || !buildingOffered(s.obj(p), code)) return;
    for (const LabelPoint& l : Labels)
        if (l.code == code) clickWhenHighlighted(t, s.screenWidth - 130 + l.dx, l.y, code);
}

void select(Budget& t, int x1, int y1, int x2, int y2) {
    bringIntoView(t, x1, y1, x2, y2);
    if (t.ended) return;
    const GameState& s = t.g.state();
    int ax = x1 - s.cameraX, ay = y1 - s.cameraY, bx = x2 - s.cameraX, by = y2 - s.cameraY;
    clampToView(s, ax, ay);
    clampToView(s, bx, by);
    move(t.g, ax, ay);
    t.g.input(mouse(InputEvent::Type::MouseDown, MouseButton::Left, ax, ay));
    move(t.g, bx, by);
    t.g.input(mouse(InputEvent::Type::MouseUp, MouseButton::Left, bx, by));
}

void order(Budget& t, int x, int y) {
    bringIntoView(t, x, y, x, y);
    if (t.ended) return;
    const GameState& s = t.g.state();
    int sx = x - s.cameraX, sy = y - s.cameraY;
    clampToView(s, sx, sy);
    move(t.g, sx, sy);
    click(t.g, MouseButton::Right, sx, sy);
}

}  // namespace

bool agentMayGive(int code) {
    return code != cmd::New && code != cmd::OpenGame && code != cmd::SaveGame && code != cmd::Pause &&
           code != cmd::Help && code != cmd::Quit;
}

void parkPointer(AgentGame& g) {
    const GameState& s = g.state();
    if (s.mouseX != s.screenWidth / 2 || s.mouseY != s.screenHeight / 2) move(g, s.screenWidth / 2, s.screenHeight / 2);
}

int giveAction(AgentGame& g, const Action& a, int ticks) {
    Budget t{g, ticks};
    switch (static_cast<ActionKind>(a.kind)) {
    case ActionKind::Noop: break;
    case ActionKind::Select: select(t, a.a, a.b, a.c, a.d); break;
    case ActionKind::Order: order(t, a.a, a.b); break;
    case ActionKind::Hud: hudCommand(t, a.a); break;
    case ActionKind::Build: build(t, a.a); break;
    case ActionKind::Formation:
        if (a.a >= 0 && a.a <= 3) hudCommand(t, cmd::Line + a.a);
        break;
    case ActionKind::Group:
        if (a.a >= 0 && a.a <= 9) key(g, '0' + a.a, a.b != 0);
        break;
    case ActionKind::Camera: centreOn(g, a.a, a.b); break;
    default: throw AgentInputError("an action's kind is 0..7");
    }
    if (!t.ended) {
        parkPointer(g);
        while (t.left > 0 && !t.ended) t.tick();
    }
    return t.run;
}

void actionMask(const GameState& s, uint8_t* kinds, uint8_t* codes) {
    std::fill(codes, codes + CommandCodes, uint8_t(0));
    const bool running = s.tmrMainEnabled;
    for (const HudButton& b : s.hudButtons)
        if (running && b.command > 0 && b.command < CommandCodes && agentMayGive(b.command)) codes[b.command] = 1;
    const int p = ownFocusedPlanet(s);
    bool building = false;
    if (running && p != 0)
        for (int c = cmd::Shield; c <= cmd::SuperShields; ++c)
            if (buildingOffered(s.obj(p), c)) {
                codes[c] = 1;
                building = true;
            }
    bool hud = false, formation = false;
    for (int c = 1; c < 100; ++c) {
        hud = hud || codes[c];
        formation = formation || (c >= cmd::Line && c <= cmd::Square && codes[c]);
    }
    bool ownSelected = false;
    for (int i = 1; i <= s.highestObject && !ownSelected; ++i) {
        const GameObject& o = s.obj(i);
        ownSelected = o.alive && o.selected && o.owner == PlayerClan;
    }
    kinds[0] = 1;
    kinds[1] = running;
    kinds[2] = running && ownSelected;
    kinds[3] = hud;
    kinds[4] = building;
    kinds[5] = formation;
    kinds[6] = running;
    kinds[7] = running;
}
