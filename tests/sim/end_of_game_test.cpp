// The end of a tick: victory and defeat from the four counts, the closing
// message and the next galaxy, the effect sounds, the wanted music and the
// music switch with its loop.
#include <gtest/gtest.h>

#include <algorithm>

#include "sim/end_of_game.h"
#include "tests/support/scenario.h"
#include "tests/support/test_game.h"

namespace {

// Plays single ticks, or calls the sound and music routines directly, on one game shared by the
// tests, and reads the outcome from its state and from the logs of its headless services. Each
// test first empties the galaxy and turns the main timer back on. A finished game is recognised by
// the exact closing text in messageText together with the two timers changing over. One test
// instead saves its situation and hands it to the headless driver, to follow the change to the
// next galaxy.
const char* const Victory = "Congratulations, victory is your!!!";
const char* const Defeat = "All your cruisers and planets destroyed. Defeat is your...";

// Built on the first call and kept until the program ends, so logs, open music and clock carry
// over between tests.
TestGame& sharedGame() {
    static TestGame game;
    return game;
}

// An emptied galaxy with the main timer running.
GameState& emptiedGalaxy() {
    GameState& s = sharedGame().s();
    clearWorld(s);
    // A case that ended in victory or defeat leaves the main timer off and the start timer on;
    // these two lines undo that for the next one.
    s.tmrMainEnabled = true;
    s.tmrStartEnabled = false;
    return s;
}

// `from` is the log's size before the tick, so sounds of earlier cases are passed over.
bool soundPlayedSince(const HeadlessServices& h, size_t from, const std::string& file) {
    return std::any_of(h.sounds.begin() + static_cast<long>(from), h.sounds.end(),
                       [&](const HeadlessServices::SoundCall& c) { return c.file == file; });
}

enum class End { None, Victory, Defeat };

}  // namespace


// All 80 planets, spread over the field, owned by one owner (or wrecks).
static void fillPlanets(GameState& s, int owner, int kindCode = kind::Planet) {
    // Ten columns and eight rows, 6000 apart: k = 23 becomes planet 24 in column 3, row 2, at
    // (21000, 15000).
    for (int k = 0; k < PlanetCount; ++k) {
        const int i = placePlanet(s, k + 1, owner, 3000 + (k % 10) * 6000, 3000 + (k / 10) * 6000);
        s.obj(i).kind = static_cast<uint8_t>(kindCode);
        if (kindCode == kind::Wreck) s.obj(i).forceField = 3;
    }
}

// Victory needs all planets that are not wrecks to be the player's and no enemy cruiser; a neutral
// planet (owner 9) holds it back too. Defeat needs the player to have neither planet nor cruiser,
// and it wins when nothing at all is counted.
TEST(EndOfGame, VictoryAndDefeatFromTheCounts) {
    // For a planet index only the owner is used; kind matters for the cruiser slots.
    struct Placed { int index, owner, kind; };
    const struct {
        const char* name;
        int planetsOwner, planetsKind;
        std::vector<Placed> objects;  // planets 1..80 are changed, others placed
        End end;
    } cases[] = {
        {"every planet and cruiser the player's", 1, kind::Planet, {{90, 1, kind::Zerkovan}}, End::Victory},
        {"only planets, all the player's", 1, kind::Planet, {}, End::Victory},
        {"one neutral planet left", 1, kind::Planet, {{5, 9, kind::Planet}}, End::None},
        {"an enemy planet left", 1, kind::Planet, {{4, 2, kind::Planet}}, End::None},
        {"an enemy cruiser left", 1, kind::Planet, {{95, 4, kind::Cloyster}}, End::None},
        {"an enemy wreck does not count", 1, kind::Planet, {{95, 4, kind::Wreck}}, End::Victory},
        {"nothing left, enemies still there", 2, kind::Planet, {{95, 4, kind::Zerkovan}}, End::Defeat},
        {"one colonizer left: the game goes on", 2, kind::Planet, {{90, 1, kind::Rhydon}}, End::None},
        {"one cruiser and neutral planets", 9, kind::Planet, {{90, 1, kind::Zerkovan}}, End::None},
        {"nothing counted at all is a defeat", 1, kind::Wreck, {}, End::Defeat},
    };
    TestGame& g = sharedGame();
    for (const auto& c : cases) {
        GameState& s = emptiedGalaxy();
        fillPlanets(s, c.planetsOwner, c.planetsKind);
        for (const Placed& o : c.objects) {
            if (o.index <= PlanetCount) {
                s.obj(o.index).owner = o.owner;
                continue;
            }
            placeCruiser(s, o.index, o.owner, o.kind, 20000, 21000 + 300 * (o.index - 90));
            if (o.kind == kind::Wreck) s.obj(o.index).forceField = 3;
        }
        const size_t sounds = g.services->sounds.size();
        g.ticks(1);
        const End got = s.messageText == Victory ? End::Victory : s.messageText == Defeat ? End::Defeat : End::None;
        EXPECT_EQ(got, c.end) << c.name;
        EXPECT_EQ(s.tmrMainEnabled, c.end == End::None) << c.name;
        EXPECT_EQ(s.tmrStartEnabled, c.end != End::None) << c.name;
        if (c.end != End::None) {
            // The tick that posts the message leaves it at the full 600; fading starts with the
            // next one.
            EXPECT_EQ(s.messageTime, 600) << c.name;
        }
        EXPECT_EQ(soundPlayedSince(*g.services, sounds, "Vek9.wav"), c.end == End::Victory) << c.name;
        if (c.end == End::Victory) {
            EXPECT_EQ(g.services->sounds.back().file, "Vek9.wav") << "victory sounds last";
        }
    }
}

// Through the headless driver: the victory tick, the new galaxy 100 ms later,
// and the closing message fading during the first ticks of the new game.
TEST(EndOfGame, NextGalaxyWithTheClosingMessageFading) {
    GameState& s = emptiedGalaxy();
    fillPlanets(s, 1);
    placeCruiser(s, 90, 1, kind::Zerkovan, 21000, 20000);
    const std::string file = tempPath("victory.gma");
    ASSERT_TRUE(saveTo(s, file));
    const HeadlessResult r = runHeadless({"--seed", "5", "--load", file, "--ticks", "12"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.num("gamesStarted"), 2);
    EXPECT_TRUE(r.report.flag("mainTimerEnabled"));
    EXPECT_EQ(r.str("messageText"), Victory);
    // Steps spent waiting for the new galaxy run no tick, so the count is read from the report.
    // With 10 ticks the message would stand at 600 - 10 * 9 = 510: the first posts it, the other
    // nine fade it.
    const int ticks = static_cast<int>(r.num("ticks"));
    EXPECT_LT(ticks, 12) << "the steps between victory and the new galaxy run no tick";
    EXPECT_EQ(r.num("messageTime"), 600 - 10 * (ticks - 1)) << "the message fades by 10 a tick in the new game";
    bool victorySound = false;
    for (const JsonValue& e : r.arr("sounds")) victorySound = victorySound || e.str("file") == "Vek9.wav";
    EXPECT_TRUE(victorySound);
    bool posted = false;
    for (const JsonValue& e : r.arr("messages"))
        if (e.str("text") == Victory) posted = posted || e.num("tick") == 1;
    EXPECT_TRUE(posted);
}

// One sound a tick, the shot's over the explosion's; with mixed effects the
// explosion is heard over the beam.
TEST(EndOfGame, EffectSoundsOfTheTick) {
    const struct { bool mixed, shot, destruction; std::vector<std::string> files; } cases[] = {
        {false, true, true, {"Vek2.wav"}}, {false, true, false, {"Vek2.wav"}}, {false, false, true, {"Vek8.wav"}},
        {false, false, false, {}},         {true, true, true, {"Vek2.wav", "Vek8.wav"}}, {true, false, true, {"Vek8.wav"}}};
    TestGame& g = sharedGame();
    GameState& s = emptiedGalaxy();
    for (const auto& c : cases) {
        g.services->sounds.clear();
        s.modern.mixedEffects = c.mixed;
        s.shotRequest = c.shot;
        s.destructionRequest = c.destruction;
        playTickSounds(s);
        std::vector<std::string> files;
        for (const auto& e : g.services->sounds) files.push_back(e.file);
        EXPECT_EQ(files, c.files) << c.mixed << c.shot << c.destruction;
    }
    s.modern.mixedEffects = false;
}

TEST(EndOfGame, WantedMusicFromThePointsUpAndLeftOfTheCorners) {
    GameState& s = emptiedGalaxy();
    // The points lie 100 left of and above the corners, exactly on sector borders: 5120 / 1024 =
    // 5, while 5119 would fall into column 4. Both heights give row 8, so the four corners reach
    // only two sectors, each listed twice below.
    s.cameraX = 5220;  // corners at x 5220 and 6244; the points at 5120 and 6144
    s.cameraY = 8292;  // corners at y 8292 and 9060; the points at 8192 and 8960
    const struct { int sx, sy, wanted; } cases[] = {
        {5, 8, 2},  // (5120, 8192)
        {6, 8, 2},  // (6144, 8192)
        {5, 8, 2},
        {6, 8, 2},
        {4, 7, 1},  // next to the view
        {7, 8, 1},
        {5, 9, 1},  // no point there: 8960 / 1024 = 8
    };
    for (const auto& c : cases) {
        for (auto& col : s.sectorOwner) col.fill(0);
        s.sectorOwner[c.sx][c.sy] = 9;
        chooseWantedMusic(s);
        EXPECT_EQ(s.musicWanted, c.wanted) << c.sx << ", " << c.sy;
    }
    for (auto& col : s.sectorOwner) col.fill(0);
    s.sectorOwner[5][8] = 3;  // one clan only
    chooseWantedMusic(s);
    EXPECT_EQ(s.musicWanted, 1);
    // A camera beyond the field (a teleport on a large screen) reads no sector outside the grid.
    for (auto& col : s.sectorOwner) col.fill(9);
    // With all sectors set to 9, reading one of them would ask for piece 2, so a result of 1 shows
    // that points outside the field are skipped.
    s.cameraX = -5000;
    s.cameraY = 70000;
    chooseWantedMusic(s);
    EXPECT_EQ(s.musicWanted, 1);
}

TEST(EndOfGame, BattleInViewSwitchesMusicKeepingThePosition) {
    TestGame& g = sharedGame();
    GameState& s = emptiedGalaxy();
    HeadlessServices& h = *g.services;
    ASSERT_TRUE(h.musicOpenNow) << "the calm music plays from the start";
    ASSERT_EQ(h.musicFile, "Vek1.mid");
    s.musicPlaying = s.musicWanted = 1;
    placePlanet(s, 3, 1, 30000, 30000);
    const int mine = placeCruiser(s, 90, 1, kind::Zerkovan, 1500, 1300);
    const int theirs = placeCruiser(s, 91, 2, kind::Zerkovan, 1600, 1300);
    // Without speed both cruisers stay in the same sector, column 1 and row 1 (1500 / 1024 and
    // 1300 / 1024).
    s.obj(mine).maxSpeed = s.obj(theirs).maxSpeed = 0;
    // Leaves the enemy a planet after its cruiser is removed below; otherwise that tick would end
    // in victory.
    placePlanet(s, 4, 2, 40000, 30000);
    // Moves the position away from 0, so that a piece started from its beginning would fail the
    // check.
    h.advanceMs(12000);
    const int calmAt = h.musicPosition();
    g.ticks(1);
    EXPECT_EQ(s.musicWanted, 2);
    EXPECT_EQ(s.musicPlaying, 2);
    ASSERT_FALSE(h.music.empty());
    EXPECT_EQ(h.music.back().file, "Vek2.mid");
    EXPECT_EQ(h.music.back().position, calmAt);
    EXPECT_TRUE(h.musicIsPlaying);
    // The battle ends: back to the calm piece where the battle piece had got to.
    h.advanceMs(3000);
    const int battleAt = h.musicPosition();
    s.obj(theirs).alive = 0;
    g.ticks(1);
    EXPECT_EQ(s.musicPlaying, 1);
    EXPECT_EQ(h.music.back().file, "Vek1.mid");
    EXPECT_EQ(h.music.back().position, battleAt);
}

TEST(EndOfGame, MissingPieceKeepsTheMusicAndTheEndLoops) {
    TestGame& g = sharedGame();
    GameState& s = emptiedGalaxy();
    HeadlessServices& h = *g.services;
    const std::string folder = s.programFolder;
    // A folder without the wanted piece. The old one is put back below because the game is shared.
    s.programFolder = tempPath("no-music") + "/";
    s.musicPlaying = 1;
    s.musicWanted = 2;
    const size_t opened = h.music.size();
    switchMusic(s);
    // musicPlaying takes the wanted number although the old piece goes on, so later calls see
    // nothing to change.
    EXPECT_EQ(s.musicPlaying, 2) << "no retry until the wanted music changes";
    EXPECT_EQ(h.music.size(), opened);
    EXPECT_TRUE(h.musicOpenNow);
    s.programFolder = folder;
    // The piece reached its end: play starts it over.
    h.advanceMs(100000000);
    ASSERT_FALSE(h.musicIsPlaying);
    // Wanted and playing are both 2 here, so the call has no piece to change and only restarts the
    // one that ended.
    s.musicWanted = 2;
    switchMusic(s);
    EXPECT_TRUE(h.musicIsPlaying);
    EXPECT_EQ(h.musicPosition(), 0);
}

// A state no window gave services of its own still follows the wanted music.
TEST(EndOfGame, StateWithoutWindowTakesTheWantedMusic) {
    auto s = std::make_unique<GameState>();
    s->musicWanted = 2;
    switchMusic(*s);
    EXPECT_EQ(s->musicPlaying, 2);
}
