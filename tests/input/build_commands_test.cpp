// Build commands: each cruiser command's start, full refund and refusal
// order, and the sixteen buildings with their costs and thresholds.
#include "tests/input/input_fixture.h"

#include <cstring>
#include <functional>

#include "input/build_commands.h"

namespace {

// Runs the build commands directly on a game state, without the mouse, and reads back what they
// changed. The fixture puts one planet of clan 1 in focus, and two tables, one for cruisers and
// one for buildings, hold each command's price and effect for the tests to loop over. A command
// takes no planet argument, so focusObject must be set first, and it pays with the clan's fuel and
// iron and the planet's people. The game is shared by the suite, so each loop sets the stocks it
// depends on before it calls a command.
class BuildCommands : public InputTest {
protected:
    // The base SetUp empties the world, so it has to run before the planet is placed. The cruiser
    // count is zeroed because a full clan would have its cruiser starts refused.
    void SetUp() override {
        InputTest::SetUp();
        planet = placePlanet(s(), 5, 1, 3000, 3000);
        s().focusObject = planet;
        s().clanCruisers[1] = 0;
    }
    GameObject& p() { return s().obj(planet); }
    // Sets exact stocks, overwriting whatever the last command left; fuel and iron are kept per
    // clan, people per planet.
    void stock(int fuel, int iron, int people) {
        s().clanFuel[1] = fuel;
        s().clanIron[1] = iron;
        p().people = people;
    }
    int planet = 0;
};

// One row per cruiser command. peopleNeeded is the threshold for starting and peopleTaken the
// price: Zerkovan-51 needs 3 and takes 2, so 1 stays on the planet. total, attack and maxSpeed are
// the values the start must write to the planet.
struct CruiserCase {
    const char* name;
    void (*command)(GameState&);
    int kind, fuel, iron, peopleNeeded, peopleTaken, total, attack, maxSpeed;
    std::vector<const char*> refusals;  // in their order
};

// A refusal list holds only the checks that can fail for its row: Cloyster-13 needs neither people
// nor iron, so its list begins with the cruiser limit.
std::vector<CruiserCase> cruiserCases() {
    return {
        {"Zerkovan-51", ZerkovanStart, 2, 200, 0, 3, 2, 200, 2, 12,
         {"Not enough peoples (3 needed)", "You cannot control more than 800 cruisers", "Not enough fuel"}},
        {"Cloyster-13", CloysterStart, 5, 1000, 0, 0, 0, 100, 199, 24,
         {"You cannot control more than 800 cruisers", "Not enough fuel"}},
        {"Rhydon-48", BuilderStart, 3, 1500, 0, 400, 200, 500, 0, 8,
         {"Not enough peoples (400 needed)", "You cannot control more than 800 cruisers", "Not enough fuel"}},
        {"Moltres-72", MoltresStart, 6, 400, 500, 6, 4, 400, 5, 10,
         {"Not enough peoples (6 needed)", "You cannot control more than 800 cruisers", "Not enough iron",
          "Not enough fuel"}},
        {"Gengar-01", GengarStart, 7, 1000, 100, 3, 2, 500, 3, 18,
         {"Not enough peoples (3 needed)", "You cannot control more than 800 cruisers", "Not enough iron",
          "Not enough fuel"}},
    };
}

// Calls the same command twice per row. The first call starts the build and must use fuel and iron
// up to zero; the second finds its own kind under way and cancels it. For Moltres-72 the people go
// from 6 to 2 and back to 6, the fuel from 400 to 0 and back.
TEST_F(BuildCommands, CruiserStartsWithExactStocksAndCancelRefundsEverything) {
    for (const CruiserCase& c : cruiserCases()) {
        SCOPED_TRACE(c.name);
        p().buildKind = 0;
        p().repeatBuild = 0;
        stock(c.fuel, c.iron, c.peopleNeeded);
        // 799 is the highest count that still allows a start; 800 refuses.
        s().clanCruisers[1] = 799;
        c.command(s());
        EXPECT_EQ(p().buildKind, c.kind);
        EXPECT_EQ(p().buildProgress, 0);
        EXPECT_EQ(p().buildTotal, c.total);
        EXPECT_EQ(p().attack, c.attack);
        EXPECT_EQ(p().maxSpeed, c.maxSpeed);
        EXPECT_EQ(s().clanFuel[1], 0);
        EXPECT_EQ(s().clanIron[1], 0);
        EXPECT_EQ(p().people, c.peopleNeeded - c.peopleTaken);
        EXPECT_TRUE(sounds().empty());

        // Nearly done, repeating, and at the cruiser limit: the cancel still refunds in full.
        p().buildProgress = c.total - 1;
        // Set by hand, to show that a cancel ends the repeat order as well.
        p().repeatBuild = static_cast<uint8_t>(c.kind);
        // A cancel must not run into the limit check that would refuse a start at this count.
        s().clanCruisers[1] = 800;
        c.command(s());
        EXPECT_EQ(p().buildKind, 0);
        EXPECT_EQ(p().repeatBuild, 0);
        EXPECT_EQ(s().clanFuel[1], c.fuel);
        EXPECT_EQ(s().clanIron[1], c.iron);
        EXPECT_EQ(p().people, c.peopleNeeded);
        EXPECT_TRUE(sounds().empty());
    }
}

// Lets each refusal decide which shortage is lifted next, so a check made out of order shows up as
// the wrong message. Moltres-72 begins with 399 fuel, 499 iron, 5 people and 800 cruisers, then
// gets 6 people, 799 cruisers and 500 iron in turn, until only the fuel is short.
TEST_F(BuildCommands, CruiserRefusalsComeInTheirOrder) {
    for (const CruiserCase& c : cruiserCases()) {
        SCOPED_TRACE(c.name);
        // Everything short at once, then one shortage fixed after the other.
        int fuel = c.fuel - 1, iron = c.iron > 0 ? c.iron - 1 : 0, people = c.peopleNeeded > 0 ? c.peopleNeeded - 1 : 0;
        s().clanCruisers[1] = 800;
        for (const char* expected : c.refusals) {
            // Keeps the next call a start: had a build slipped through, the same command would
            // cancel it and refund.
            p().buildKind = 0;
            stock(fuel, iron, people);
            g.services->sounds.clear();
            s().messageText.clear();
            c.command(s());
            EXPECT_EQ(s().messageText, expected);
            EXPECT_EQ(s().messageTime, 600);
            EXPECT_EQ(sounds(), std::vector<std::string>{"Vek11.wav"});
            // A refusal takes nothing, not even the part of the price that was in stock.
            EXPECT_EQ(p().buildKind, 0);
            EXPECT_EQ(s().clanFuel[1], fuel);
            EXPECT_EQ(s().clanIron[1], iron);
            EXPECT_EQ(p().people, people);
            const std::string m = expected;
            // Fuel has no branch here because its refusal ends each list.
            if (m.rfind("Not enough peoples", 0) == 0) people = c.peopleNeeded;
            else if (m.rfind("You cannot", 0) == 0) s().clanCruisers[1] = 799;
            else if (m == "Not enough iron") iron = c.iron;
        }
        stock(fuel, iron, people);
        EXPECT_EQ(s().clanFuel[1], c.fuel - 1) << "only the fuel is short now";
    }
}

// The first row of the table with its numbers written out: 200 - 200 fuel and 3 - 2 people.
TEST_F(BuildCommands, ZerkovanFromTwoHundredFuelAndThreePeople) {
    stock(200, 0, 3);
    ZerkovanStart(s());
    EXPECT_EQ(p().buildKind, kind::Zerkovan);
    EXPECT_EQ(s().clanFuel[1], 0);
    EXPECT_EQ(p().people, 1);
}

// The refused first call takes no fuel, so raising the people from 399 to 400 is enough for the
// second to succeed; 400 - 200 leaves 200.
TEST_F(BuildCommands, RhydonNeedsFourHundredPeopleAndTakesTwoHundred) {
    stock(1500, 0, 399);
    BuilderStart(s());
    EXPECT_EQ(s().messageText, "Not enough peoples (400 needed)");
    p().people = 400;
    BuilderStart(s());
    EXPECT_EQ(p().people, 200);
}

// One row per building command. peopleAbove is a strict bound: the gun's 55 refuses 55 people and
// accepts 56. built reads back the field the command should set, because the effect lands in a
// different field from row to row.
struct BuildingCase {
    const char* name;
    void (*command)(GameState&);
    int fuel, iron;
    int peopleAbove;  // -1: needs no people
    int peopleTaken;
    std::function<int(const GameObject&)> built;  // the effect, read back
    int builtValue;
};

// The five mines share mineLevel and the three factories share factoryLevel, so builtValue tells
// the levels apart; in the other rows it is a flag set to 1.
std::vector<BuildingCase> buildingCases() {
    return {
        {"shield", lblShieldClick, 2400, 0, -1, 0, [](const GameObject& o) { return o.hasShield; }, 1},
        {"super shields", lblSShieldsClick, 5000, 0, -1, 0, [](const GameObject& o) { return o.hasSuperShield; }, 1},
        {"mine 1", lblMineClick, 2000, 0, 60, 10, [](const GameObject& o) { return o.mineLevel; }, 1},
        {"mine 2", lblMine2Click, 5000, 0, 60, 10, [](const GameObject& o) { return o.mineLevel; }, 2},
        {"mine 3", lblMine3Click, 12000, 0, 60, 10, [](const GameObject& o) { return o.mineLevel; }, 3},
        {"mine 4", lblMine4Click, 20000, 0, 60, 10, [](const GameObject& o) { return o.mineLevel; }, 4},
        {"mine 5", lblMine5Click, 50000, 0, 60, 10, [](const GameObject& o) { return o.mineLevel; }, 5},
        {"gun", lblGunClick, 2000, 0, 55, 5, [](const GameObject& o) { return o.hasGun; }, 1},
        {"laboratory", lblLabClick, 5500, 2000, 150, 100, [](const GameObject& o) { return o.hasLab; }, 1},
        {"Zerkovan plant", lblPlantClick, 5000, 0, 100, 50, [](const GameObject& o) { return o.hasZerkovanPlant; }, 1},
        {"Rhydon plant", lblPlant2Click, 20000, 0, 100, 50, [](const GameObject& o) { return o.hasRhydonPlant; }, 1},
        {"factory 1", lblFactClick, 2000, 0, 70, 20, [](const GameObject& o) { return o.factoryLevel; }, 1},
        {"factory 2", lblFact2Click, 4500, 0, 70, 20, [](const GameObject& o) { return o.factoryLevel; }, 2},
        {"factory 3", lblFact3Click, 7000, 0, 70, 20, [](const GameObject& o) { return o.factoryLevel; }, 3},
        {"Moltres plant", lblMoltresClick, 10000, 2000, 100, 50, [](const GameObject& o) { return o.hasMoltresPlant; }, 1},
        {"Cloyster plant", lblCloysterClick, 5000, 0, 100, 50, [](const GameObject& o) { return o.hasCloysterPlant; }, 1},
    };
}

// Gives each command the least it accepts. The laboratory starts with 5500 fuel, 2000 iron and 151
// people and must leave 0, 0 and 51.
TEST_F(BuildCommands, BuildingsAreBuiltAtTheirExactCosts) {
    for (const BuildingCase& c : buildingCases()) {
        SCOPED_TRACE(c.name);
        placePlanet(s(), planet, 1, 3000, 3000);
        // For rows that need no people, -1 + 1 gives 0, so they are built on a planet without any.
        const int people = c.peopleAbove + 1;
        stock(c.fuel, c.iron, people);
        c.command(s());
        EXPECT_EQ(c.built(p()), c.builtValue);
        EXPECT_EQ(s().clanFuel[1], 0);
        EXPECT_EQ(s().clanIron[1], 0);
        EXPECT_EQ(p().people, people - c.peopleTaken);
        EXPECT_TRUE(sounds().empty());
    }
}

// The checks run fuel, iron, people, and only the first failure is reported. The laboratory is
// tried with 5499 fuel and nothing else, with 5499 fuel and enough of the rest, with 1999 iron and
// no people, and with exactly 150 people.
TEST_F(BuildCommands, BuildingRefusalsComeInTheirOrder) {
    for (const BuildingCase& c : buildingCases()) {
        SCOPED_TRACE(c.name);
        struct Refusal { int fuel, iron, people; const char* message; };
        std::vector<Refusal> refusals = {
            {c.fuel - 1, 0, 0, "Not enough fuel"},                         // whatever else is short
            {c.fuel - 1, c.iron, c.peopleAbove + 1000, "Not enough fuel"},
        };
        // People are 0 here as well, so this also shows that iron is checked before people.
        if (c.iron > 0) refusals.push_back({c.fuel, c.iron - 1, 0, "Not enough iron"});
        // Exactly the bound, which is still one too few. Rows with -1 have no such refusal.
        if (c.peopleAbove >= 0) refusals.push_back({c.fuel, c.iron, c.peopleAbove, "Need for more peoples"});
        for (const Refusal& r : refusals) {
            placePlanet(s(), planet, 1, 3000, 3000);
            stock(r.fuel, r.iron, r.people);
            // The whole sound list is compared below, so sounds of earlier refusals must be gone.
            g.services->sounds.clear();
            c.command(s());
            EXPECT_EQ(s().messageText, r.message);
            EXPECT_EQ(sounds(), std::vector<std::string>{"Vek11.wav"});
            EXPECT_EQ(c.built(p()), 0);
            EXPECT_EQ(s().clanFuel[1], r.fuel);
            EXPECT_EQ(s().clanIron[1], r.iron);
            EXPECT_EQ(p().people, r.people);
        }
    }
}

// A stock that a row does not name plays no part, even when it is negative
// (people can run below zero on a planet, and a saved game may hold any stocks).
TEST_F(BuildCommands, UnnamedStocksPlayNoPartEvenWhenNegative) {
    struct Case {
        const char* name;
        void (*command)(GameState&);
        int fuel, iron, people;
        // A plain function pointer takes a captureless lambda only if it returns exactly int,
        // which int{...} ensures whatever the field's type; the std::function in BuildingCase
        // converts by itself.
        int (*built)(const GameObject&);
    };
    const Case cases[] = {
        {"Cloyster-13, no people", CloysterStart, 1000, -5, -7, [](const GameObject& o) { return int{o.buildKind}; }},
        {"Zerkovan-51, no iron", ZerkovanStart, 200, -1, 3, [](const GameObject& o) { return int{o.buildKind}; }},
        {"Rhydon-48, no iron", BuilderStart, 1500, -1, 400, [](const GameObject& o) { return int{o.buildKind}; }},
        {"shield, no iron or people", lblShieldClick, 2400, -1, -1, [](const GameObject& o) { return int{o.hasShield}; }},
        {"gun, no iron", lblGunClick, 2000, -1, 56, [](const GameObject& o) { return int{o.hasGun}; }},
        {"mine 1, no iron", lblMineClick, 2000, -1, 61, [](const GameObject& o) { return o.mineLevel; }},
    };
    // Cloyster-13 with -5 iron and -7 people must start just as it does with 0 of both.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        placePlanet(s(), planet, 1, 3000, 3000);
        stock(c.fuel, c.iron, c.people);
        s().messageText.clear();
        c.command(s());
        EXPECT_NE(c.built(p()), 0);
        EXPECT_EQ(s().clanFuel[1], 0);
        EXPECT_EQ(s().clanIron[1], c.iron) << "nothing is taken from a stock the row does not name";
        EXPECT_TRUE(s().messageText.empty());
        EXPECT_TRUE(sounds().empty());
    }
}

// A level is written, not raised step by step: factory 3 goes up on a planet with none, and mine 1
// on a planet at level 4 sets it back to 1.
TEST_F(BuildCommands, FactoryAndMineSetTheirOwnLevel) {
    p().factoryLevel = 0;
    stock(7000, 0, 71);
    lblFact3Click(s());
    EXPECT_EQ(p().factoryLevel, 3);
    EXPECT_EQ(p().people, 51);
    p().mineLevel = 4;
    stock(2000, 0, 61);
    lblMineClick(s());
    EXPECT_EQ(p().mineLevel, 1);
}

// Tries both ways of having no planet: a focus of 0, and a focus on a cruiser, object 81.
TEST_F(BuildCommands, CommandsWithoutAPlanetInFocusDoNothing) {
    placeCruiser(s(), 81, 1, kind::Zerkovan, 3000, 3000);
    const GameObject nullBefore = s().obj(0);
    for (int focus : {0, 81}) {
        s().focusObject = focus;
        // Ample stocks, so that a shortage cannot be what holds the commands back.
        stock(100000, 100000, 1000);
        ZerkovanStart(s());
        lblShieldClick(s());
        EXPECT_EQ(s().clanFuel[1], 100000);
        // With focus 0, a command that skipped its check would write to slot 0, so that object is
        // compared byte for byte.
        EXPECT_EQ(std::memcmp(&nullBefore, &s().obj(0), sizeof(GameObject)), 0);
        EXPECT_EQ(s().obj(81).buildKind, 0);
    }
}

}  // namespace
