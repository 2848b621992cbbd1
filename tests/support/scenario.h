// Small situations for tests: an emptied galaxy with objects placed by hand,
// saved-game files in a per-test folder, and runs of the headless driver with
// its JSON report read back.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "state/game_state.h"

// Empties the galaxy so a test can place exactly what it needs:
// - objects 1..9999 freed and zeroed (GameObject{}), highestObject 0, every
//   selection group empty;
// - fog all explored (0), sectorOwner and boxSectors 0;
// - the 100 boxes moved far away to (60999, 60999);
// - clans 1..10: 8000 fuel, 0 iron; counts, reserves, fuel burn, planet lists
//   and the attacker record 0;
// - selection and following cleared (selectedCount 0, focusObject 0,
//   followedObject 0, selectionMinSpeed 10000, no drag, no key scroll);
// - the mouse parked on the screen centre (so the edge scrolling stays off)
//   and the camera at (1000, 1000), the home bookmark there too;
// - score 0, alerts 0, message line empty (messageTime 0).
// The calendar, tickCounter, timers, music and the fixed tables are kept.
void clearWorld(GameState& s);

// A planet at index 1..80: alive, kind 1, the given owner (1..9) and position,
// rally and order point on itself, force field and maximum 1500, everything
// else 0 (no people, no buildings). Raises highestObject. Returns the index.
int placePlanet(GameState& s, int index, int owner, int x, int y);

// A cruiser of the given kind at index (81..9999; 0 = the first free slot as
// allocateObject finds it): alive, direction 7, forceField/maxForceField 500,
// maxSpeed/speedLimit 8, attack 0, speed 0, guardPlanet -1, destination and
// standing order on its own position, no target; everything else 0. Raises
// highestObject. Returns the index (0 when no slot was free).
int placeCruiser(GameState& s, int index, int owner, int kind, int x, int y);

// A path in a fresh folder of the running test (created on first use), so
// tests running side by side never share a file.
std::string tempPath(const std::string& name);

// The game's own save and load (persist/save_file.h).
bool saveTo(const GameState& s, const std::string& path);
bool loadFrom(GameState& s, const std::string& path);

// A parsed JSON value: objects, arrays, strings, numbers, booleans, null.
// The keyed accessors throw std::out_of_range for a missing key or a value of
// another type, so a test reading a field that is not there fails loudly;
// num() reads a boolean as 0 or 1 and flag() a number as != 0, since the
// report gives the game's byte flags as numbers and the window's as booleans.
class JsonValue {
public:
    enum class Type { Null, Bool, Number, String, Array, Object };

    Type type = Type::Null;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<JsonValue> items;
    std::map<std::string, JsonValue> members;

    bool has(const std::string& key) const;
    const JsonValue& at(const std::string& key) const;
    const JsonValue& at(size_t index) const;
    size_t size() const;  // items of an array, members of an object

    double num(const std::string& key) const;
    int64_t integer(const std::string& key) const;
    std::string str(const std::string& key) const;
    bool flag(const std::string& key) const;
    const std::vector<JsonValue>& arr(const std::string& key) const;

    double asNum() const;
    std::string asStr() const;

    // Parses a complete JSON text; throws std::runtime_error when malformed.
    static JsonValue parse(const std::string& text);
};

struct HeadlessResult {
    int exitCode = -1;
    JsonValue report;     // the --report object (Null when none was written)
    std::string output;   // what the driver printed (stdout and stderr)
    // Shorthands into the report.
    double num(const std::string& key) const { return report.num(key); }
    std::string str(const std::string& key) const { return report.str(key); }
    const std::vector<JsonValue>& arr(const std::string& key) const { return report.arr(key); }
};

// Runs buildDir() + "vekorath-headless" with the arguments (no shell). When
// the arguments hold no --report, one is added in the test's temporary folder
// and read back after the run.
HeadlessResult runHeadless(const std::vector<std::string>& args);

// The text of a file, or "" when it cannot be read; a file's bytes.
std::string readText(const std::string& path);
std::vector<uint8_t> readBytes(const std::string& path);
// Writes text to a file (for events scripts); false on failure.
bool writeText(const std::string& path, const std::string& text);
