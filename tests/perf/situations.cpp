// The benchmark situations, built on a new galaxy with their own fixed-seed
// generator and kept as saved-game bytes.
#include "tests/perf/situations.h"

#include <random>

#include "persist/save_file.h"
#include "state/helpers.h"

namespace {

// The first force field and speed serve as both current and top values: placeCruiser copies
// forceField into forceField and maxForceField, and topSpeed into maxSpeed and speedLimit.
struct KindStats {
    int code;
    int32_t forceField, attack, topSpeed;
};

// As the planets build them (without a laboratory).
constexpr KindStats warships[4] = {
    {kind::Zerkovan, 200, 2, 12},
    {kind::Cloyster, 100, 199, 24},
    {kind::Moltres, 400, 5, 10},
    {kind::Gengar, 500, 3, 18},
};
constexpr KindStats colonizer = {kind::Rhydon, 500, 0, 8};

// Wipes the record first, so nothing of the slot's former object survives, then fills it in.
// Destination and order point equal the position, so the cruiser has no journey until the caller
// gives it one. highestObject is left to the caller.
void placeCruiser(GameObject& o, const KindStats& k, int owner, int32_t x, int32_t y) {
    o = GameObject{};
    o.alive = 1;
    o.kind = static_cast<uint8_t>(k.code);
    o.owner = owner;
    o.forceField = o.maxForceField = k.forceField;
    o.attack = k.attack;
    o.maxSpeed = o.speedLimit = k.topSpeed;
    o.direction = 7;
    o.thrusting = 1;
    o.x = o.destX = o.orderX = x;
    o.y = o.destY = o.orderY = y;
    o.guardPlanet = -1;
}

// Runs to the end of the table, not just to highestObject, so no old cruiser reappears when the
// builder raises highestObject again. Group membership lies outside the record and has to be
// cleared separately.
void clearCruisers(GameState& s) {
    for (int i = FirstCruiser; i < MaxObjects; ++i) {
        s.obj(i) = GameObject{};
        s.obj(i).guardPlanet = -1;
        for (int g = 0; g < 10; ++g) s.groupMembers[g][i] = 0;
    }
}

}  // namespace

// The window is built on the services, so they are made first; being declared first, they are also
// destroyed last. The tick source keeps `this`, so a SituationGame must stay at the address where
// it was built.
SituationGame::SituationGame(const std::string& programFolder, int width, int height, uint64_t seed) {
    services = std::make_unique<HeadlessServices>(programFolder);
    window = std::make_unique<TfrmZrStart>(*services, width, height, seed, programFolder);
    services->tickSource = [this] { return window->mainTicks(); };
    window->FormCreate();
    window->onStartTimer();
}

void buildNewGalaxy(GameState&) {}

void buildCrowdedGalaxy(GameState& s, uint64_t seed) {
    std::mt19937 rng(static_cast<uint32_t>(seed));
    // Every call advances the one generator. Adding, dropping or moving a draw changes the objects
    // that follow, and with them the hashes recorded for this situation.
    auto uniform = [&](int32_t lo, int32_t hi) { return std::uniform_int_distribution<int32_t>(lo, hi)(rng); };
    // Keeps positions a screen away from the far edge: at 1920x1080 x ends at 62609 and y at
    // 63449. The same seed therefore gives another galaxy at another screen size.
    const int32_t maxX = 64530 - s.screenWidth - 1, maxY = 64530 - s.screenHeight - 1;
    for (int i = 1; i <= PlanetCount; ++i) {
        GameObject& p = s.obj(i);
        p.owner = 1 + (i - 1) % 8;
        p.people = 400;
        p.hasGun = 1;
        p.hasZerkovanPlant = 1;
        p.hasMoltresPlant = 1;
        p.factoryLevel = 1;
    }
    clearCruisers(s);
    for (int i = FirstCruiser; i <= HighestObjectCap; ++i) {
        const int owner = uniform(1, 8);
        const KindStats& k = uniform(0, 19) == 0 ? colonizer : warships[uniform(0, 3)];
        GameObject& o = s.obj(i);
        placeCruiser(o, k, owner, uniform(1001, maxX), uniform(1001, maxY));
        o.destX = o.orderX = uniform(1001, maxX);
        o.destY = o.orderY = uniform(1001, maxY);
        if (k.code == kind::Rhydon) o.target = uniform(1, PlanetCount);
        // Gives 1, 9, 17 up to 73, the planets that the round of owners above handed to clan 1.
        // The two formulas must change together.
        if (owner == PlayerClan) o.guardPlanet = 1 + 8 * uniform(0, 9);
    }
    s.highestObject = HighestObjectCap;
    for (int c = 1; c <= 8; ++c) {
        s.clanFuel[c] = 300000;
        s.clanIron[c] = 20000;
    }
    s.cameraX = 32000;
    s.cameraY = 32000;
}

void buildBattle(GameState& s, uint64_t seed) {
    std::mt19937 rng(static_cast<uint32_t>(seed));
    auto uniform = [&](int32_t lo, int32_t hi) { return std::uniform_int_distribution<int32_t>(lo, hi)(rng); };
    s.cameraX = 30000;
    s.cameraY = 30000;
    clearCruisers(s);
    const int clans[5] = {1, 2, 3, 4, 5};
    const KindStats fighters[3] = {warships[0], warships[2], warships[3]};
    int i = FirstCruiser;
    for (int pair = 0; pair < 1000; ++pair, i += 2) {
        const int a = clans[uniform(0, 4)];
        // a is a clan number, so clans[a] is already the clan after it. For a = 3 the indices are
        // 3, 4, 0 and 1, giving clans 4, 5, 1 and 2; for a = 5 they are 0 to 3, giving clans 1 to
        // 4.
        const int b = clans[(a + uniform(0, 3)) % 5];  // any other of the five
        // The wider margin at the right leaves room for the partner, placed up to 60 further on:
        // at width 1920 the first stands at most 1820 into the view and the second at most 1880.
        const int32_t x = s.cameraX + uniform(40, s.screenWidth - 100);
        const int32_t y = s.cameraY + uniform(40, s.screenHeight - 40);
        GameObject& one = s.obj(i);
        GameObject& two = s.obj(i + 1);
        placeCruiser(one, fighters[uniform(0, 2)], a, x, y);
        placeCruiser(two, fighters[uniform(0, 2)], b, x + uniform(30, 60), y + uniform(-30, 30));
        // Weak enough to die within a hundred ticks, so explosions keep coming.
        one.forceField = one.maxForceField = uniform(20, 120);
        two.forceField = two.maxForceField = uniform(20, 120);
        one.target = i + 1;
        two.target = i;
        one.thrusting = two.thrusting = 0;
    }
    // A few wrecks already exploding.
    for (int k = 0; k < 20; ++k, ++i) {
        GameObject& w = s.obj(i);
        placeCruiser(w, warships[0], clans[k % 5], s.cameraX + uniform(0, s.screenWidth), s.cameraY + uniform(0, s.screenHeight));
        w.kind = kind::Wreck;
        // Replaces the force field placeCruiser set, because a wreck's is its countdown. The
        // values run 1, 2, 3; a saved game with more than 3 is refused on loading.
        w.forceField = 1 + k % 3;
    }
    // i has already moved past the last wreck, hence the minus one.
    s.highestObject = i - 1;
    for (int c = 1; c <= 8; ++c) s.clanFuel[c] = 100000;
}

// Touches just planet 1, the player's fuel and the camera, so it can also be laid over a crowded
// galaxy. It must then come second, since the crowded builder sets the gun, the people and the
// camera itself.
void buildHudScene(GameState& s) {
    GameObject& p = s.obj(1);
    p.owner = PlayerClan;
    p.people = 600;
    p.selected = 1;
    p.hasZerkovanPlant = 1;
    p.hasShield = 1;
    p.hasGun = 0;  // the mouse points at the gun's empty place
    p.mineLevel = 2;
    s.clanFuel[PlayerClan] = 50000;
    s.cameraX = p.x - s.screenWidth / 2;
    s.cameraY = p.y - s.screenHeight / 2;
}

void pointAtBuilding(TfrmZrStart& w) {
    GameState& s = w.state();
    w.mouseMove(ShiftState{}, s.screenWidth - 40, 75);
}

// The order matters: the hash test picks situations by index and checks their names against its
// own list. The hud flag travels beside the bytes because the mouse and the message are set up
// after loading.
std::vector<Situation> buildSituations(const std::string& programFolder) {
    std::vector<Situation> out;
    auto make = [&](const std::string& name, int w, int h, void (*build)(GameState&), bool hud) {
        SituationGame g(programFolder, w, h);
        build(g.s());
        out.push_back(Situation{name, w, h, encodeSavedGame(g.s()), hud});
    };
    make("new-galaxy-1024x768", 1024, 768, buildNewGalaxy, false);
    make("new-galaxy-1920x1080", 1920, 1080, buildNewGalaxy, false);
    // The lambda supplies the default seed, which a plain pointer to the function would not carry.
    make("crowded-1920x1080", 1920, 1080, [](GameState& s) { buildCrowdedGalaxy(s); }, false);
    make("battle-1920x1080", 1920, 1080, [](GameState& s) { buildBattle(s); }, false);
    make("hud-1920x1080", 1920, 1080, buildHudScene, true);
    return out;
}

bool loadSituation(SituationGame& g, const Situation& sit) {
    if (!decodeSavedGame(g.s(), sit.bytes)) return false;
    if (sit.hud) {
        pointAtBuilding(*g.window);
        postMessage(g.s(), "Cruisers destination point determined");
    } else {
        // Mid-screen, where the pointer neither scrolls the view nor covers the HUD.
        g.window->mouseMove(ShiftState{}, sit.width / 2, sit.height / 2);
    }
    return true;
}
