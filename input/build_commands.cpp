// Build commands: the five cruiser commands with their start, cancel and
// refusals, and the sixteen planetary buildings, all paid by clan 1.
#include "input/build_commands.h"

#include "state/cruiser_kinds.h"
#include "state/helpers.h"

namespace {

// The number is spelled out in the text while the test below uses CruiserLimit, so a change to the
// limit has to be made here too.
constexpr const char* TooManyCruisers = "You cannot control more than 800 cruisers";

// The refusal when the planet has too few people for the kind. The Gengar-01
// asks for 3 people, as its button's hint says, and its refusal says so too.
const char* peopleRefusal(int k) {
    // The numbers in these texts are not read from the kind's peopleNeeded, so a change in the
    // kinds table must be repeated here.
    switch (k) {
    case kind::Zerkovan: return "Not enough peoples (3 needed)";
    case kind::Rhydon: return "Not enough peoples (400 needed)";
    case kind::Moltres: return "Not enough peoples (6 needed)";
    case kind::Gengar: return "Not enough peoples (3 needed)";
    default: return nullptr;
    }
}

// One click does one of three things, tried in this order: start the build, cancel the one under
// way, or post a refusal. A planet that is already building never gets a refusal, because the
// cancel branch returns first.
void cruiserCommand(GameState& s, int code) {
    const CruiserKind& row = *cruiserKindOf(code);
    const int p = commandPlanet(s);
    if (p == 0) return;
    GameObject& planet = s.obj(p);
    // Iron and people are tested only where the row names them (stocks may be negative).
    const bool enoughFuel = s.clanFuel[PlayerClan] >= row.fuel;
    const bool enoughIron = row.iron == 0 || s.clanIron[PlayerClan] >= row.iron;
    const bool enoughPeople = row.peopleNeeded == 0 || planet.people >= row.peopleNeeded;
    const bool belowLimit = s.clanCruisers[PlayerClan] < CruiserLimit;

    // A planet builds one cruiser at a time, so a nonzero buildKind rules out a start even when
    // the stocks suffice.
    if (enoughFuel && enoughIron && enoughPeople && planet.buildKind == 0 && belowLimit) {
        // The stored code is what a later cancel looks up to find the price to give back.
        planet.buildKind = static_cast<uint8_t>(row.code);
        // A cancel leaves the progress, total, attack and speed as they are; the next start
        // overwrites all four.
        planet.buildProgress = 0;
        planet.buildTotal = row.work;
        planet.attack = row.attack;
        planet.maxSpeed = row.topSpeed;
        s.clanFuel[PlayerClan] -= row.fuel;
        // A row without an iron price subtracts 0 here, so an iron stock that is already negative
        // stays as it was.
        s.clanIron[PlayerClan] -= row.iron;
        planet.people -= row.peopleTaken;
        return;
    }
    // The build under way is cancelled whichever of the five kinds was clicked: a Moltres click
    // during a Zerkovan build refunds the Zerkovan's price.
    if (planet.buildKind != 0) {
        // The refund is what the build under way cost, whatever its progress.
        const CruiserKind* paid = cruiserKindOf(planet.buildKind);
        // A buildKind without a row of its own is refunded at the price of the clicked kind, so
        // paid is never null below.
        if (paid == nullptr) paid = &row;
        planet.buildKind = 0;
        planet.repeatBuild = 0;
        s.clanFuel[PlayerClan] = wrapAdd(s.clanFuel[PlayerClan], paid->fuel);
        s.clanIron[PlayerClan] = wrapAdd(s.clanIron[PlayerClan], paid->iron);
        planet.people = wrapAdd(planet.people, paid->peopleTaken);
        return;
    }
    // The planet is idle here, so at least one of the four tests failed. Only the first failure in
    // this order is told: with both people and iron short, the player reads about the people.
    if (!enoughPeople) return postRefusal(s, peopleRefusal(row.code));
    if (!belowLimit) return postRefusal(s, TooManyCruisers);
    if (!enoughIron) return postRefusal(s, "Not enough iron");
    if (!enoughFuel) return postRefusal(s, "Not enough fuel");
}

// One planetary building: its effect, costs and the people it needs and takes.
struct BuildingRow {
    // A plain function pointer, so the lambdas in the rows below must not capture anything.
    void (*effect)(GameObject&);
    int fuel, iron;
    int peopleAbove;   // people must be more than this; -1 = no people needed
    int peopleTaken;
};

// Unlike a cruiser, a building has no progress: the effect is applied and paid for within this
// call.
void buildingCommand(GameState& s, const BuildingRow& row) {
    const int p = commandPlanet(s);
    if (p == 0) return;
    GameObject& planet = s.obj(p);
    const bool enoughFuel = s.clanFuel[PlayerClan] >= row.fuel;
    const bool enoughIron = row.iron == 0 || s.clanIron[PlayerClan] >= row.iron;
    // The comparison is strict: with peopleAbove 60, a planet of 60 people is refused and one of
    // 61 passes. A planet without people still passes a row of -1.
    const bool enoughPeople = row.peopleAbove < 0 || planet.people > row.peopleAbove;
    if (enoughFuel && enoughIron && enoughPeople) {
        row.effect(planet);
        s.clanFuel[PlayerClan] -= row.fuel;
        s.clanIron[PlayerClan] -= row.iron;
        // In each row below peopleTaken is less than peopleAbove, or 0 beside -1, so this cannot
        // make the people negative.
        planet.people -= row.peopleTaken;
        return;
    }
    if (!enoughFuel) return postRefusal(s, "Not enough fuel");
    if (!enoughIron) return postRefusal(s, "Not enough iron");
    // Fuel and iron have passed by now, so people are the one test left that can have failed.
    postRefusal(s, "Need for more peoples");
}

}  // namespace

int commandPlanet(const GameState& s) {
    const int f = s.focusObject;
    // The range is tested before the object is read, so a focus outside the planet indices never
    // reaches s.obj.
    if (f < 1 || f > PlanetCount || s.obj(f).kind != kind::Planet) return 0;
    return f;
}

void ZerkovanStart(GameState& s) { cruiserCommand(s, kind::Zerkovan); }
void CloysterStart(GameState& s) { cruiserCommand(s, kind::Cloyster); }
void BuilderStart(GameState& s) { cruiserCommand(s, kind::Rhydon); }
void MoltresStart(GameState& s) { cruiserCommand(s, kind::Moltres); }
void GengarStart(GameState& s) { cruiserCommand(s, kind::Gengar); }

void lblShieldClick(GameState& s) {
    buildingCommand(s, {[](GameObject& p) { p.hasShield = 1; }, 2400, 0, -1, 0});
}
void lblSShieldsClick(GameState& s) {
    buildingCommand(s, {[](GameObject& p) { p.hasSuperShield = 1; }, 5000, 0, -1, 0});
}
// With 61 people the mine is built and 51 remain.
void lblMineClick(GameState& s) {
    buildingCommand(s, {[](GameObject& p) { p.mineLevel = 1; }, 2000, 0, 60, 10});
}
void lblMine2Click(GameState& s) {
    buildingCommand(s, {[](GameObject& p) { p.mineLevel = 2; }, 5000, 0, 60, 10});
}
void lblMine3Click(GameState& s) {
    buildingCommand(s, {[](GameObject& p) { p.mineLevel = 3; }, 12000, 0, 60, 10});
}
void lblMine4Click(GameState& s) {
    buildingCommand(s, {[](GameObject& p) { p.mineLevel = 4; }, 20000, 0, 60, 10});
}
void lblMine5Click(GameState& s) {
    buildingCommand(s, {[](GameObject& p) { p.mineLevel = 5; }, 50000, 0, 60, 10});
}
void lblGunClick(GameState& s) {
    buildingCommand(s, {[](GameObject& p) { p.hasGun = 1; }, 2000, 0, 55, 5});
}
// The lab and the Moltres plant are the two buildings with an iron price; the others can be built
// even with a negative iron stock.
void lblLabClick(GameState& s) {
    buildingCommand(s, {[](GameObject& p) { p.hasLab = 1; }, 5500, 2000, 150, 100});
}
void lblPlantClick(GameState& s) {
    buildingCommand(s, {[](GameObject& p) { p.hasZerkovanPlant = 1; }, 5000, 0, 100, 50});
}
void lblPlant2Click(GameState& s) {
    buildingCommand(s, {[](GameObject& p) { p.hasRhydonPlant = 1; }, 20000, 0, 100, 50});
}
void lblFactClick(GameState& s) {
    buildingCommand(s, {[](GameObject& p) { p.factoryLevel = 1; }, 2000, 0, 70, 20});
}
void lblFact2Click(GameState& s) {
    buildingCommand(s, {[](GameObject& p) { p.factoryLevel = 2; }, 4500, 0, 70, 20});
}
void lblFact3Click(GameState& s) {
    buildingCommand(s, {[](GameObject& p) { p.factoryLevel = 3; }, 7000, 0, 70, 20});
}
void lblMoltresClick(GameState& s) {
    buildingCommand(s, {[](GameObject& p) { p.hasMoltresPlant = 1; }, 10000, 2000, 100, 50});
}
void lblCloysterClick(GameState& s) {
    buildingCommand(s, {[](GameObject& p) { p.hasCloysterPlant = 1; }, 5000, 0, 100, 50});
}
