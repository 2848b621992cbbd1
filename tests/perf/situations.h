// Games built by code for the benchmarks and the speed tests: a new galaxy,
// a crowded galaxy at war, a battle under the view and the HUD over an own
// planet. Each is kept as the bytes of a saved game, so it can be written to
// a file and loaded in the game.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/window.h"
#include "platform/headless/headless_services.h"

// A game window as the program builds it, on headless services, with the
// first galaxy set up.
struct SituationGame {
    SituationGame(const std::string& programFolder, int width, int height, uint64_t seed = 1);
    GameState& s() { return window->state(); }
    std::unique_ptr<HeadlessServices> services;
    std::unique_ptr<TfrmZrStart> window;
};

// The galaxy as a new game sets it up.
void buildNewGalaxy(GameState& s);
// 8999 objects: every planet owned (ten per clan, with guns and plants), and
// cruisers of all eight clans spread over the whole field, so that most
// sectors are contested.
void buildCrowdedGalaxy(GameState& s, uint64_t seed = 7);
// 2000 cruisers of five clans in pairs across the view, each pair already
// within firing reach of each other, a few wrecks exploding.
void buildBattle(GameState& s, uint64_t seed = 11);
// The player's home planet selected (so it fills the planet panel) and the
// camera on it. The mouse is not part of a saved game: see pointAtBuilding.
void buildHudScene(GameState& s);
// Mouse position over the gun's place of the planet panel.
void pointAtBuilding(TfrmZrStart& w);

struct Situation {
    std::string name;        // also the file name, with ".gma"
    int width, height;       // screen size it is made for
    std::vector<uint8_t> bytes;  // the saved game
    bool hud;                // point the mouse at a building and post a message after loading
};

// Every situation, built on fresh games.
std::vector<Situation> buildSituations(const std::string& programFolder);
// Loads a situation into a window of the same screen size and puts the mouse
// where it belongs (mid-screen, or over the building); false when refused.
bool loadSituation(SituationGame& g, const Situation& sit);
