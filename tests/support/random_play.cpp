// RandomPlay: gestures of a player chosen at random from a seed — clicks,
// drags, orders, the minimap, keys, the HUD's buttons and the planet panel,
// groups, pause, New, help, and save and load through the panel.
#include "tests/support/random_play.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "persist/save_file.h"
#include "state/codes.h"

namespace {

std::vector<uint8_t> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

RandomPlay::RandomPlay(TfrmZrStart& window, uint64_t seed, std::string saveFolder)
    : w_(window), s_(window.state()), gen_(seed), folder_(std::move(saveFolder)) {}

int RandomPlay::rnd(int n) { return n <= 1 ? 0 : static_cast<int>(gen_() % static_cast<uint64_t>(n)); }
bool RandomPlay::chance(int percent) { return rnd(100) < percent; }

ShiftState RandomPlay::anyShift() {
    ShiftState sh;
    sh.shift = chance(15);
    sh.ctrl = chance(10);
    return sh;
}

void RandomPlay::later(size_t steps, Action a) {
    while (queue_.size() <= steps) queue_.emplace_back();
    queue_[steps].push_back(std::move(a));
}

void RandomPlay::step() {
    const bool stopped = !s_.tmrMainEnabled && !s_.tmrStartEnabled && !s_.helpVisible;
    pausedSteps_ = stopped ? pausedSteps_ + 1 : 0;
    if (queue_.empty()) {
        if (s_.helpVisible) {
            help();
        } else if (pausedSteps_ > 60) {
            // A player does not leave the game paused for ever.
            ++done["resume"];
            w_.keyDown(vk::Pause, {});
            w_.keyUp(vk::Pause, {});
        } else if (chance(35)) {
            startGesture();
        }
    }
    if (queue_.empty()) return;
    std::vector<Action> now = std::move(queue_.front());
    queue_.pop_front();
    for (Action& a : now) a();
}

void RandomPlay::startGesture() {
    const int r = rnd(1000);
    if (r < 200) {
        ++done["click"];
        int x, y;
        pointAt(x, y);
        const ShiftState sh = anyShift();
        later(0, [this, x, y, sh] { click(MouseButton::Left, x, y, sh); });
    } else if (r < 320) {
        drag();
    } else if (r < 470) {
        ++done["right click"];
        int x, y;
        pointAt(x, y);
        const MouseButton b = chance(90) ? MouseButton::Right : MouseButton::Middle;
        const ShiftState sh = anyShift();
        later(0, [this, b, x, y, sh] { click(b, x, y, sh); });
    } else if (r < 550) {
        minimap();
    } else if (r < 670) {
        hudButton();
    } else if (r < 760) {
        planetPanel();
    } else if (r < 980) {
        keys();
    } else if (r < 988) {
        saveThroughPanel();
    } else if (r < 996) {
        if (loads && (!keepPlaying || chance(10))) loadThroughPanel();
    } else if (r < 999) {
        ++done["help"];
        later(0, [this] {
            w_.keyDown(vk::F1, {});
            w_.keyUp(vk::F1, {});
            // F1 does nothing; the help button opens the help.
            for (const HudButton& b : s_.hudButtons)
                if (b.command == cmd::Help) moveThenClick(b.x + 8, b.y + 8);
        });
    } else if (newGameDue()) {
        ++done["new game"];
        later(0, [this] {
            w_.keyDown(vk::F2, {});
            w_.keyUp(vk::F2, {});
        });
    }
}

// A point of the screen: on a visible object half the time, never on the
// exit button (Quit ends the program).
void RandomPlay::pointAt(int& x, int& y) {
    const int W = s_.screenWidth, H = s_.screenHeight;
    for (int tries = 0; tries < 40; ++tries) {
        x = rnd(W);
        y = rnd(H);
        if (chance(50) && s_.highestObject > 0) {
            // The player's own objects more often than their share.
            int i = 1 + rnd(s_.highestObject);
            if (chance(60)) {
                std::vector<int> own;
                for (int k = 1; k <= s_.highestObject; ++k)
                    if (s_.obj(k).alive && s_.obj(k).owner == PlayerClan) own.push_back(k);
                if (!own.empty()) i = own[static_cast<size_t>(rnd(static_cast<int>(own.size())))];
            }
            const GameObject& o = s_.obj(i);
            const int64_t sx = int64_t(o.x) - s_.cameraX, sy = int64_t(o.y) - s_.cameraY;
            if (o.alive && sx >= 0 && sx < W && sy >= 0 && sy < H) {
                x = static_cast<int>(sx);
                y = static_cast<int>(sy);
            }
        }
        bool onExit = false;
        for (const HudButton& b : s_.hudButtons)
            if (b.command == cmd::Quit && x >= b.x - 2 && x < b.x + 18 && y >= b.y - 2 && y < b.y + 18) onExit = true;
        if (!onExit) return;
    }
    x = W / 2;
    y = H / 2;
}

void RandomPlay::click(MouseButton b, int x, int y, ShiftState sh) {
    w_.mouseMove(sh, x, y);
    w_.mouseDown(b, sh, x, y);
    w_.mouseUp(b, sh, x, y);
}

// What lies under the pointer (a button, a building) is found by the tick.
void RandomPlay::moveThenClick(int x, int y) {
    const ShiftState sh = anyShift();
    w_.mouseMove(sh, x, y);
    later(1, [this, x, y, sh] { click(MouseButton::Left, x, y, sh); });
}

void RandomPlay::drag() {
    ++done["drag"];
    int x1, y1, x2, y2;
    pointAt(x1, y1);
    pointAt(x2, y2);
    const ShiftState sh = anyShift();
    const size_t held = 1 + static_cast<size_t>(rnd(4));
    later(0, [this, x1, y1, sh] {
        w_.mouseMove(sh, x1, y1);
        w_.mouseDown(MouseButton::Left, sh, x1, y1);
    });
    for (size_t k = 1; k < held; ++k) {
        const int mx = x1 + (x2 - x1) * static_cast<int>(k) / static_cast<int>(held);
        const int my = y1 + (y2 - y1) * static_cast<int>(k) / static_cast<int>(held);
        later(k, [this, mx, my, sh] { w_.mouseMove(sh, mx, my); });
    }
    later(held, [this, x2, y2, sh] {
        w_.mouseMove(sh, x2, y2);
        w_.mouseUp(MouseButton::Left, sh, x2, y2);
    });
}

void RandomPlay::minimap() {
    ++done["minimap"];
    const int left = s_.screenWidth - 137, top = s_.screenHeight - 177;
    const int x = left + rnd(129), y = top + rnd(129);
    if (chance(40)) {
        later(0, [this, x, y] { click(chance(85) ? MouseButton::Right : MouseButton::Middle, x, y); });
        return;
    }
    // A drag of the view, which may leave the minimap on the way.
    later(0, [this, x, y] {
        w_.mouseMove({}, x, y);
        w_.mouseDown(MouseButton::Left, {}, x, y);
    });
    const size_t held = 1 + static_cast<size_t>(rnd(3));
    for (size_t k = 1; k <= held; ++k) {
        const int mx = chance(80) ? left + rnd(129) : rnd(s_.screenWidth);
        const int my = chance(80) ? top + rnd(129) : rnd(s_.screenHeight);
        later(k, [this, mx, my, last = k == held] {
            w_.mouseMove({}, mx, my);
            if (last) w_.mouseUp(MouseButton::Left, {}, mx, my);
        });
    }
}

// The screen buttons: New, load, save, pause, home, help, the build and
// navigation buttons of the moment and the four formations.
void RandomPlay::hudButton() {
    std::vector<const HudButton*> shown;
    // The context buttons (entries 7..16: builds, navigation, formations) when
    // there are any, else the fixed ones.
    const bool context = chance(70);
    for (size_t k = 0; k < s_.hudButtons.size(); ++k) {
        const HudButton& b = s_.hudButtons[k];
        if (b.command != 0 && b.command != cmd::Quit && (b.command != cmd::New || (newGameDue() && chance(2))) &&
            (b.command != cmd::Help || chance(5)) && (k >= 7) == context)
            shown.push_back(&b);
    }
    if (shown.empty())
        for (const HudButton& b : s_.hudButtons)
            if (b.command != 0 && b.command != cmd::Quit && b.command != cmd::New && b.command != cmd::Help)
                shown.push_back(&b);
    if (shown.empty()) return;
    const HudButton& b = *shown[static_cast<size_t>(rnd(static_cast<int>(shown.size())))];
    ++done["button " + std::to_string(b.command)];
    const int x = b.x + 2 + rnd(13), y = b.y + 2 + rnd(13);
    later(0, [this, x, y] { moveThenClick(x, y); });
}

// The buildings of the planet in the panel (which the tick offers only
// while a planet has the focus).
void RandomPlay::planetPanel() {
    if (s_.focusObject < 1 || s_.focusObject > PlanetCount) {
        // Select a planet first: the next-planet buttons or a click on one.
        int x, y;
        pointAt(x, y);
        later(0, [this, x, y] { click(MouseButton::Left, x, y); });
        return;
    }
    ++done["building"];
    const int x = s_.screenWidth - 130 + rnd(130), y = rnd(126);
    later(0, [this, x, y] { moveThenClick(x, y); });
}

void RandomPlay::keys() {
    const int r = rnd(100);
    int key;
    ShiftState sh;
    size_t release = 0;
    if (r < 25) {
        key = vk::Left + rnd(4);
        release = 1 + static_cast<size_t>(rnd(30));
        ++done["arrow"];
    } else if (r < 45) {
        key = vk::F4 + rnd(5);
        sh.shift = chance(40);
        ++done["bookmark"];
    } else if (r < 75) {
        key = vk::Key0 + rnd(10);
        sh.ctrl = chance(40);
        ++done["group"];
    } else if (r < 82) {
        key = vk::Pause;
        ++done["pause"];
    } else if (r < 88) {
        key = chance(50) ? vk::Escape : vk::Return;
        ++done["esc/enter"];
    } else {
        // Keys the game does not handle.
        static const int idle[] = {vk::F1 + 2, vk::F1 + 8, vk::F1 + 11, 'A', 'Z', vk::Space, vk::Tab, 0x60, 0x69};
        key = idle[rnd(static_cast<int>(std::size(idle)))];
        sh = anyShift();
        ++done["other key"];
    }
    later(0, [this, key, sh] { w_.keyDown(key, sh); });
    later(release, [this, key, sh] { w_.keyUp(key, sh); });
}

// F11, the name typed over the field's text, Enter; the file must then hold
// the game as it was at that moment.
void RandomPlay::saveThroughPanel() {
    ++done["save"];
    const std::string name = "soak" + std::to_string(rnd(4)) + ".gma";
    later(0, [this, name] {
        w_.keyDown(vk::F11, {});
        w_.keyUp(vk::F11, {});
        w_.keyDown(vk::End, {});
        for (size_t k = s_.savePanel.fileName.size(); k > 0; --k) w_.keyDown(vk::Back, {});
        w_.textInput(name);
    });
    later(1 + static_cast<size_t>(rnd(3)), [this, name] {
        if (!s_.savePanel.visible || s_.savePanel.actionCaption != "Save") return;  // closed meanwhile
        const std::string typed = s_.savePanel.fileName;
        w_.keyDown(vk::Return, {});
        w_.keyUp(vk::Return, {});
        if (typed != name) return;
        if (fault.empty() && fileBytes(folder_ + name) != encodeSavedGame(s_))
            fault = "the saved " + name + " does not hold the game";
        savedAge_[name] = gameTicks;
        lastSaved_ = name;
    });
}

// F10, a row of the list chosen with the mouse, then Enter or a double click;
// the game must then be the file's.
void RandomPlay::loadThroughPanel() {
    ++done["load"];
    later(0, [this] {
        w_.keyDown(vk::F10, {});
        w_.keyUp(vk::F10, {});
    });
    later(1, [this] {
        const SavePanel& p = s_.savePanel;
        if (!p.visible || p.files.empty()) return;
        int row = rnd(static_cast<int>(std::min<size_t>(p.files.size(), 9)));
        if (keepPlaying) {
            const auto latest = std::find(p.files.begin(), p.files.end(), lastSaved_) - p.files.begin();
            if (latest < static_cast<long>(std::min<size_t>(p.files.size(), 9))) row = static_cast<int>(latest);
        }
        const int x = s_.screenWidth - 169 + 8 + 10 + rnd(100), y = 48 + 16 * row + 2 + rnd(12);
        w_.mouseMove({}, x, y);
        w_.mouseDown(MouseButton::Left, {}, x, y);
        w_.mouseUp(MouseButton::Left, {}, x, y);
        const bool dbl = chance(30);
        if (dbl) w_.mouseDown(MouseButton::Left, {}, x, y, true);
        const std::string chosen = s_.savePanel.fileName;
        if (!dbl && s_.savePanel.visible) w_.keyDown(vk::Return, {});
        if (dbl) w_.mouseUp(MouseButton::Left, {}, x, y);
        const std::vector<uint8_t> file = fileBytes(folder_ + chosen);
        if (file.size() != SavedGameSize) return;
        if (fault.empty() && encodeSavedGame(s_) != file)
            fault = "loading " + chosen + " did not give the file's game";
        if (const auto age = savedAge_.find(chosen); age != savedAge_.end()) gameTicks = age->second;
    });
}

// While the help covers the screen: scroll, follow what lies under a click,
// and sooner or later "Close".
void RandomPlay::help() {
    const int W = s_.screenWidth, H = s_.screenHeight;
    const int r = rnd(10);
    if (r < 3) {
        later(0, [this, W, H] { click(MouseButton::Left, rnd(W), rnd(H - 29)); });
    } else if (r < 5) {
        later(0, [this] { w_.mouseWheel(chance(50) ? 120 : -120); });
    } else if (r < 7) {
        const int key = chance(50) ? vk::Next : vk::Prior;
        later(0, [this, key] { w_.keyDown(key, {}); });
    } else if (r < 8) {
        // Back, Index, Forward.
        static const int labels[] = {20, 95, 180};
        const int x = labels[rnd(3)];
        later(0, [this, x, H] { click(MouseButton::Left, x, H - 15); });
    } else {
        later(0, [this, H] { click(MouseButton::Left, 270, H - 15); });
    }
}

bool PlayClock::step(RandomPlay& play) {
    GameState& s = w_.state();
    play.step();
    services_.advanceMs(50);
    bool ticked = false;
    if (s.tmrMainEnabled) {
        w_.onMainTimer();
        ticked = true;
        int computerPlanets = 0;
        for (int c = 2; c <= 8; ++c) {
            planetsOfAClan_ = std::max(planetsOfAClan_, s.clanPlanets[c]);
            computerPlanets += s.clanPlanets[c];
        }
        computerPlanets_ = std::max(computerPlanets_, computerPlanets);
        if (++play.gameTicks >= longestGame) {
            longestGame = play.gameTicks;
            mostPlanetsOfAClan = planetsOfAClan_;
            mostComputerPlanets = computerPlanets_;
        }
    }
    if (!s.tmrMainEnabled && s.tmrStartEnabled) {
        startWaitMs_ += 50;
        if (startWaitMs_ >= s.tmrStartInterval) {
            w_.onStartTimer();
            ++games;
            play.gameTicks = 0;
            planetsOfAClan_ = computerPlanets_ = 0;
            startWaitMs_ = 0;
        }
    } else {
        startWaitMs_ = 0;
    }
    return ticked;
}
