// GameState: the whole game in one struct of fixed-size tables, owned by the
// game window. Tables are filled in place by a new game or a load; nothing in
// here is allocated while a game runs. Fields keep the game's own names.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "state/codes.h"
#include "state/game_object.h"
#include "state/key_bindings.h"
#include "state/modern.h"
#include "state/rng.h"
#include "state/services.h"

class SaveAccess;
struct Art;  // the pictures and sprite tables (render/game_art.h)

struct HudButton {
    int32_t x = 0, y = 0;      // top-left corner of the 16 x 16 square, screen pixels
    int32_t command = 0;       // command code and icon; 0 = hidden
    std::string hint;          // shown on the status line while hovered
};

struct BoxPoint {
    int32_t x = 0, y = 0;
};

// The load/save panel's components (its rules live in persist/).
struct SavePanel {
    bool visible = false;
    std::string title;              // "Load Game" / "Save Game"
    std::string fileName = "*.gma"; // the file-name field
    int caret = 5;                  // caret position in fileName
    bool nameSelected = false;      // the whole field is selected: typing replaces it
    std::string actionCaption;      // "Load" / "Save": the panel's mode
    std::string actionHint;         // "Load game" / "Save game"
    std::vector<std::string> files; // the "*.gma" list, refreshed when shown
    int selectedFile = -1;          // chosen row, -1 = none
    int scrollTop = 0;              // first row shown
};

struct GameState;

// The commands of the load/save panel and of the help (their rules live in
// persist/ and media/), set by the window: the keys and the screen buttons
// reach them through here. One left unset does nothing.
struct PanelCommands {
    void (*openGame)(GameState&) = nullptr;
    void (*saveGame)(GameState&) = nullptr;
    void (*loadSave)(GameState&) = nullptr;
    void (*cancelSave)(GameState&) = nullptr;
    void (*help)(GameState&) = nullptr;
};

struct GameState {
    // ---- objects ----------------------------------------------------------
    std::array<GameObject, MaxObjects> objects{};  // 0 null, 1..80 planets, 81.. cruisers and wrecks
    int32_t highestObject = 0;                     // upper bound of every loop over objects
    std::array<std::array<uint8_t, MaxObjects>, 10> groupMembers{};  // [group][object] selection groups

    // ---- clans (indexed by owner code) -------------------------------------
    std::array<int32_t, 11> clanFuel{};            // fuel stock of clans 1..8
    std::array<int32_t, 11> clanIron{};            // iron stock, capped at 25000
    std::array<int32_t, 9> clanFuelReserve{};      // 150 per living cruiser, recounted every tick
    std::array<int32_t, 9> clanFuelBurn{};         // speed flown, charged per 80 units
    std::array<int32_t, 9> clanCruisers{};         // living cruisers, recounted every tick
    std::array<int32_t, 9> clanPlanets{};          // planets owned, recounted every tick
    std::array<std::array<int32_t, MaxObjects>, 9> clanPlanetList{};  // each clan's planets in index order

    // ---- calendar -----------------------------------------------------------
    int32_t minute = 0, hour = 0, day = 1, month = 1, year = 3123;

    // ---- screen and view ----------------------------------------------------
    int32_t screenWidth = 1024, screenHeight = 768;
    int32_t screenCentreX = 512, screenCentreY = 384;
    int32_t resourceLinesX = 437;                  // x of the HUD's resource lines
    int32_t cameraX = 0, cameraY = 0;              // world position of the view's top-left corner
    int32_t mouseX = 0, mouseY = 0;                // last mouse position, client pixels
    bool pointerAway = false;                      // the pointer left the window or it lost the focus:
                                                   // no edge scrolling until the pointer moves in it again
    int32_t mouseWorldX = 0, mouseWorldY = 0;      // world point under the mouse, set each tick
    int32_t followedObject = 0;                    // object the camera stays centred on
    int32_t keyScroll = 0;                         // arrow held: 0 none, 1 left, 2 up, 3 right, 4 down
    std::array<int32_t, 6> bookmarkX{}, bookmarkY{};  // camera bookmarks 1..5, 1 = home

    // ---- selection ----------------------------------------------------------
    uint8_t dragging = 0;                          // a selection rectangle is being dragged
    int32_t dragX1 = 0, dragY1 = 0, dragX2 = 0, dragY2 = 0;  // drag rectangle, world units
    uint8_t minimapDragging = 0;                   // the view is being dragged on the minimap
    int32_t selectedCount = 0;
    int32_t focusObject = 0;                       // lowest-index selected object
    int32_t selMinX = 65535, selMinY = 65535, selMaxX = 0, selMaxY = 0;
    int32_t selCentreX = 32767, selCentreY = 32767;
    int32_t selectionMinSpeed = 10000;             // lowest maxSpeed of the selected cruisers

    // ---- grids ----------------------------------------------------------------
    std::array<std::array<uint8_t, 1024>, 1024> fog{};          // [x/64][y/64], 1 = unexplored
    std::array<std::array<int32_t, 65>, 65> sectorOwner{};      // [x/1024][y/1024], 9 = contested
    std::array<std::array<uint8_t, 65>, 65> boxSectors{};       // sectors within 200 of a box

    // ---- boxes, score, counters --------------------------------------------
    std::array<BoxPoint, 100> boxes{};
    int32_t score = 0;                             // objects destroyed by the player
    int32_t tickCounter = 0;                       // 1..2400, never reset by a new game or a load

    // ---- messages, status line, alerts --------------------------------------
    std::string statusText;
    std::string messageText;
    int32_t messageTime = 0;                       // brightness countdown 600 .. 0, -10 a tick
    uint32_t messagePosts = 0;                     // times postMessage ran (logged by the headless driver)
    int32_t hoveredCommand = -1;                   // -1, hudButtons index 0..16, or building 113..128
    uint8_t alertNoFuel = 0, alertPlanetAttacked = 0, attackSeenThisTick = 0, alertLoss = 0;
    uint8_t seenBox = 0, seenZerkovan = 0, seenRhydon = 0, seenPlanet = 0;
    uint8_t seenCloyster = 0, seenMoltres = 0, seenGengar = 0;

    // ---- music --------------------------------------------------------------
    int32_t musicPlaying = 1, musicWanted = 1;     // n of "Vek<n>.mid": 1 calm, 2 battle

    // ---- fixed for the run --------------------------------------------------
    std::string programFolder;                     // program's folder with a trailing slash
    std::string saveFolder;                        // saves and their list when the program's folder is read-only; "" otherwise
    std::array<HudButton, 17> hudButtons{};
    std::array<platform::Colour, 10> clanColours{};
    std::array<std::string, 10> clanNames;
    std::array<std::string, 16> constellationNames;
    std::array<std::string, 10> boxMessages;
    std::array<std::string, 10> kindNames;
    std::array<std::string, 7> rankNames;
    std::array<std::string, 13> monthNames;
    std::array<std::string, 40> callsignWords;

    // ---- bitmaps and sprites ------------------------------------------------
    platform::Bitmap backBuffer;                   // the frame, composed every tick
    platform::Bitmap minimapBitmap;                // 128 x 128
    std::shared_ptr<const Art> art;                // the pictures and sprite tables, shared by every game

    // ---- window, timers and application (read by the platform after each handler)
    bool tmrMainEnabled = false;
    bool tmrStartEnabled = false;
    int tmrStartInterval = 2500;                   // ms; 100 after the first game
    bool idleHookInstalled = false;                // the title starfield runs while set
    int cursorSlot = 6;                            // screen cursor 1..6
    std::string applicationHint;                   // long hint of the control under the pointer
    bool terminate = false;                        // Quit or the window's close command
    bool helpVisible = false;                      // the help panel covers the game surface
    bool helpOpenRequested = false;                // Help asked the window's browser to open the start page
    SavePanel savePanel;
    bool savePanelFocus = false;                   // the panel's file-name field has the keyboard
    PanelCommands panelCommands;                   // set by the window

    // ---- values local to one tick -------------------------------------------
    int32_t viewRight = 0, viewBottom = 0;         // drawn area's right and bottom edges
    bool shotRequest = false;                      // a firing cruiser was drawn in the drawn area
    bool destructionRequest = false;               // a destroyed object was on screen or a planet
    std::array<int32_t, 9> attackerRecord{};       // per clan: last object that hit one of its planets
    int32_t countNonPlanets = 0, countPlanets = 0; // counts for victory and defeat
    int32_t countPlayerNonPlanets = 0, countPlayerPlanets = 0;
    std::string hudLine;                           // the HUD's line being written, kept so a tick allocates nothing

    // ---- services ------------------------------------------------------------
    Rng rng;                                       // the one source of randomness
    Services* services = &silentServices();        // sounds, music, files, message box; never null
    SaveAccess* saveAccess = nullptr;              // a recording or a replay between the game and its saves
    int32_t gamesStarted = 0;                      // new galaxies set up this run
    Modern modern;                                 // the mended controls turned on (none by default)
    KeyBindings keyBindings;                       // the key of each key action (the defaults unless rebound)

    GameObject& obj(int i) { return objects[static_cast<size_t>(i)]; }
    const GameObject& obj(int i) const { return objects[static_cast<size_t>(i)]; }
};
