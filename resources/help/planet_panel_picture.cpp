// planetPanelPicture: the HUD's planet panel drawn into a small screen, the
// pointer moved over every pixel of it to find what each one would buy (as
// the tick does), and each building bought on a copy of the state to read
// its price off the clan's stocks.
#include "resources/help/planet_panel_picture.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "input/dispatch.h"
#include "render/game_art.h"
#include "render/hud_parts.h"
#include "state/game_state.h"

namespace {

using platform::rgb;

constexpr int Enlarge = 2;
constexpr int PanelX = 10;                     // the panel's X (screenWidth - 130) in the small screen
constexpr int ScreenW = PanelX + 130, ScreenH = 130;
constexpr int Left = PanelX - 2, Top = 7;      // the panel's frame, with a pixel to spare
constexpr int PanelW = 125, PanelH = 119;
constexpr int LabelW = 184, Gap = 24;          // a column of labels on each side
constexpr int LineH = 15;
constexpr platform::Colour Backdrop = rgb(10, 14, 28);
constexpr platform::Colour Outline = rgb(0, 255, 0);
constexpr platform::Colour Name = platform::White;
constexpr platform::Colour Price = rgb(255, 255, 0);

struct Building {
    int command = 0;
    std::string hint;
    std::vector<std::pair<int, int>> area;  // the pixels that buy it
    std::string name, price;
};

// The building's name: the hint's words before what it does.
std::string nameOf(const std::string& hint) {
    size_t end = std::string::npos;
    for (const char* verb : {" defend", " takes", " increases", " allows", " attacks", ", Increases"})
        end = std::min(end, hint.find(verb));
    return end == std::string::npos ? std::string() : hint.substr(0, end);
}

std::string priceOf(GameState& s, int command) {
    const int32_t fuel = s.clanFuel[PlayerClan], iron = s.clanIron[PlayerClan];
    runCommand(s, command, {});
    const int32_t f = fuel - s.clanFuel[PlayerClan], i = iron - s.clanIron[PlayerClan];
    std::string price = std::to_string(f) + " fuel";
    if (i > 0) price += ", " + std::to_string(i) + " iron";
    return f > 0 ? price : std::string();
}

void prepare(GameState& s, const std::function<void(GameObject&)>& built) {
    s.art = gameArt();
    s.screenWidth = ScreenW;
    s.screenHeight = ScreenH;
    s.backBuffer.setSize(ScreenW, ScreenH);
    GameObject& p = s.obj(1);
    p.alive = 1;
    p.kind = kind::Planet;
    p.owner = PlayerClan;
    p.people = 100000;
    built(p);
    s.highestObject = 1;
    s.focusObject = 1;
    s.clanFuel[PlayerClan] = 1000000;
    s.clanIron[PlayerClan] = 1000000;
    s.tickCounter = 20;  // the planet turned a little
}

// The panel with the pointer at (x, y); the command it would buy there.
int drawPanel(GameState& s, int x, int y) {
    s.backBuffer.brushColour = Backdrop;
    s.backBuffer.fillRect(0, 0, ScreenW, ScreenH);
    s.mouseX = x;
    s.mouseY = y;
    s.hoveredCommand = -1;
    s.statusText.clear();
    const Rng kept = s.rng;  // the mine's flicker is the same in every drawing
    hud::drawPlanetPanel(s);
    s.rng = kept;
    return s.hoveredCommand;
}

void enlargedCopy(const platform::Bitmap& from, platform::Bitmap& to, int dx, int dy) {
    for (int y = 0; y < PanelH * Enlarge; ++y)
        for (int x = 0; x < PanelW * Enlarge; ++x)
            to.setPixel(dx + x, dy + y, from.pixel(Left + x / Enlarge, Top + y / Enlarge));
}

}  // namespace

std::string planetPanelPicture(const std::function<void(GameObject&)>& built, platform::Bitmap& picture) {
    const auto s = std::make_unique<GameState>();
    prepare(*s, built);
    std::map<int, Building> found;
    for (int y = Top; y < Top + PanelH; ++y)
        for (int x = Left; x < Left + PanelW; ++x) {
            const int c = drawPanel(*s, x, y);
            if (c < 0) continue;
            Building& b = found[c];
            b.command = c;
            b.hint = s->statusText;
            b.area.emplace_back(x, y);
        }
    std::vector<Building> buildings;
    for (auto& [c, b] : found) {
        b.name = nameOf(b.hint);
        const auto copy = std::make_unique<GameState>(*s);
        b.price = priceOf(*copy, c);
        if (b.name.empty() || b.price.empty()) return "cannot name the building of \"" + b.hint + "\"";
        buildings.push_back(b);
    }
    drawPanel(*s, -1, -1);  // the pointer away: nothing lit

    // Each area's middle (its pixel nearest its centre); a label on that side.
    const int px = LabelW + Gap, py = 8;
    struct Label {
        const Building* b;
        int ax, ay;  // the area's middle in the picture
        int y = 0;   // the label's top
    };
    std::vector<Label> left, right;
    for (const Building& b : buildings) {
        long sx = 0, sy = 0;
        for (const auto& [x, y] : b.area) sx += x, sy += y;
        const long n = static_cast<long>(b.area.size());
        const auto mid = *std::min_element(b.area.begin(), b.area.end(), [&](const auto& a, const auto& c) {
            auto d = [&](const std::pair<int, int>& q) {
                return (q.first * n - sx) * (q.first * n - sx) + (q.second * n - sy) * (q.second * n - sy);
            };
            return d(a) < d(c);
        });
        const Label l{&b, px + (mid.first - Left) * Enlarge + 1, py + (mid.second - Top) * Enlarge + 1};
        (sx < (Left + PanelW / 2) * n ? left : right).push_back(l);
    }
    int bottom = py + PanelH * Enlarge + 8;
    for (auto* side : {&left, &right}) {
        std::sort(side->begin(), side->end(), [](const Label& a, const Label& b) { return a.ay < b.ay; });
        int next = 4;  // labels one under the other, each as near its area as they leave room
        for (Label& l : *side) {
            l.y = std::max(next, l.ay - LineH);
            next = l.y + 2 * LineH + 6;
        }
        bottom = std::max(bottom, next);
    }

    picture.setSize(px + PanelW * Enlarge + Gap + LabelW, bottom);
    picture.brushColour = Backdrop;
    picture.fillRect(0, 0, picture.width(), picture.height());
    enlargedCopy(s->backBuffer, picture, px, py);
    for (const Building& b : buildings) {
        // The edge of the area: its pixels with a neighbour outside it.
        auto inArea = [&](int x, int y) {
            return std::find(b.area.begin(), b.area.end(), std::pair{x, y}) != b.area.end();
        };
        for (const auto& [x, y] : b.area) {
            if (inArea(x - 1, y) && inArea(x + 1, y) && inArea(x, y - 1) && inArea(x, y + 1)) continue;
            picture.brushColour = Outline;
            const int ex = px + (x - Left) * Enlarge, ey = py + (y - Top) * Enlarge;
            picture.fillRect(ex, ey, ex + Enlarge, ey + Enlarge);
        }
    }
    for (auto* side : {&left, &right}) {
        const bool onLeft = side == &left;
        for (const Label& l : *side) {
            const Building* b = l.b;
            const int ly = l.y;
            picture.brushStyle = platform::BrushStyle::Clear;
            picture.font = {platform::FontFace::CourierNew, 13, Name};
            const int tx = onLeft ? LabelW - picture.textWidth(b->name) : px + PanelW * Enlarge + Gap;
            picture.textOut(tx, ly, b->name);
            picture.font.colour = Price;
            const int ux = onLeft ? LabelW - picture.textWidth(b->price) : tx;
            picture.textOut(ux, ly + LineH, b->price);
            // A pointer line from the label to the area's middle, and a dot there.
            picture.penColour = Outline;
            picture.moveTo(onLeft ? LabelW + 4 : px + PanelW * Enlarge + Gap - 4, ly + LineH);
            picture.lineTo(l.ax, l.ay);
            picture.brushStyle = platform::BrushStyle::Solid;
            picture.brushColour = Outline;
            picture.fillRect(l.ax - 2, l.ay - 2, l.ax + 3, l.ay + 3);
        }
    }
    return {};
}
