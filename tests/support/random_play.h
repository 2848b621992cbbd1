// Random but legal input for long runs: a player's hands on a fixed seed,
// delivered to the window between ticks as the platform would deliver them.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "app/window.h"
#include "platform/headless/headless_services.h"

class RandomPlay {
public:
    // saveFolder: the program folder, where the load/save panel's files go.
    RandomPlay(TfrmZrStart& window, uint64_t seed, std::string saveFolder);

    // The input of one 50 ms step, given before the step's timers fire. A
    // gesture may span several steps (a drag, a click on a button the next
    // tick has found under the pointer, the panel's name typed then Enter).
    void step();

    // How many times each gesture was started, by name.
    std::map<std::string, int> done;
    // Set when a save or load through the panel did not do what it showed.
    std::string fault;
    // New (F2 or the screen button) only once the game in play has run this
    // many ticks; 0: whenever the gesture comes up, a few thousand ticks apart.
    int newGameAfterTicks = 0;
    // A player going on with the game: a load is of the file saved last and
    // comes a tenth as often as a save, so that the game moves on; false:
    // loads as often as saves, of any row of the list.
    bool keepPlaying = false;
    // False: the panel's load gesture is never made (a long recording then
    // holds no saved game's bytes but those an Enter on the panel loads).
    bool loads = true;
    // Ticks the game in play has run since its galaxy was set up (PlayClock
    // counts them); a load through the panel brings the saved game's age.
    int gameTicks = 0;

private:
    using Action = std::function<void()>;
    void later(size_t steps, Action a);
    void startGesture();
    int rnd(int n);                       // 0..n-1
    bool chance(int percent);
    ShiftState anyShift();
    void pointAt(int& x, int& y);         // a point of the screen, often on an object
    void click(MouseButton b, int x, int y, ShiftState sh = {});
    void moveThenClick(int x, int y);     // hover now, click after the next tick
    void drag();
    void minimap();
    void hudButton();
    void planetPanel();
    void keys();
    void saveThroughPanel();
    void loadThroughPanel();
    void help();

    TfrmZrStart& w_;
    GameState& s_;
    std::mt19937_64 gen_;
    std::string folder_;
    std::deque<std::vector<Action>> queue_;  // front = this step
    int pausedSteps_ = 0;
    std::map<std::string, int> savedAge_;    // gameTicks of each file saved
    std::string lastSaved_;
    bool newGameDue() const { return gameTicks >= newGameAfterTicks; }
};

// The headless driver's 50 ms step for a game played by RandomPlay: the
// player's input, then the main timer (one tick while enabled), then the
// start timer once its interval has passed since it was enabled.
class PlayClock {
public:
    PlayClock(TfrmZrStart& window, HeadlessServices& services) : w_(window), services_(services) {}
    // True when a tick ran.
    bool step(RandomPlay& play);
    int games = 1;  // galaxies set up, the first included
    // The most ticks a game reached, and the most planets one computer clan
    // and all of them together held at the end of a tick of that game.
    int longestGame = 0;
    int mostPlanetsOfAClan = 0;
    int mostComputerPlanets = 0;

private:
    TfrmZrStart& w_;
    HeadlessServices& services_;
    int startWaitMs_ = 0;
    int planetsOfAClan_ = 0, computerPlanets_ = 0;  // the same in the game in play
};
