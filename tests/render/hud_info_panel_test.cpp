// The information panel's texts for planets and cruisers, the activity, the
// rank and the sector names.
#include "tests/render/hud_fixture.h"
#include "platform/font.h"
#include "render/hud_parts.h"
#include "render/hud_texts.h"
#include "state/helpers.h"

TEST_F(HudTest, PlanetPanelTextsAndPlaces) {
    GameObject& p = planet(NeutralOwner);
    p.x = 9000;   // column 2: 'c'
    p.y = 13000;  // row 3: "Cancer"
    p.people = 120;
    focus(5);
    runHud();
    EXPECT_EQ(textAtOr(W - 138, H - 285), "Clan: [Neutral]");
    EXPECT_EQ(textAtOr(W - 120, H - 315), "Planet 5");
    EXPECT_EQ(textAtOr(W - 136, H - 300), "c");
    EXPECT_EQ(textAt(W - 136, H - 300)->font.face, platform::FontFace::Symbol);
    EXPECT_EQ(textAtOr(W - 126, H - 300), "Cancer");
    EXPECT_EQ(textAtOr(W - 136, H - 270), "Force field: Invincible!");
    EXPECT_EQ(textAtOr(W - 136, H - 255), "Population: 120 peoples");
    EXPECT_EQ(textAt(W - 136, H - 255)->font.face, platform::FontFace::MsSansSerif);
    EXPECT_EQ(textAt(W - 136, H - 255)->font.colour, platform::rgb(255, 255, 0));

    GameObject& q = planet(4);
    q.forceField = 1200;
    q.maxForceField = 1500;
    runHud();
    EXPECT_EQ(textAtOr(W - 138, H - 285), "Clan: Orthank");
    EXPECT_EQ(textAtOr(W - 136, H - 270), "Force field: 1200/1500");
}

TEST_F(HudTest, DepositGaugesGrowWithTheirValueInTheirTints) {
    const Sprite& seg = s().art->hudSprites[26];
    solidSprite(seg, platform::White);
    solidSprite(s().art->hudSprites[25], platform::White);
    solidSprite(s().art->hudSprites[27], platform::White);
    paintAtlas(351, 1066, 452, 1117, platform::rgb(1, 2, 3));  // deposit chart background
    GameObject& p = planet(PlayerClan);
    p.fuelRichness = 100;  // n = 28
    p.ironRichness = 50;   // n = 14
    p.fertility = 0;       // nothing
    focus(5);
    runHud();
    EXPECT_EQ(px(W - 111, H - 231), platform::rgb(0, 255, 255));  // segment k = 28
    EXPECT_EQ(px(W - 83, H - 217), platform::rgb(0, 255, 0));     // segment k = 14
    EXPECT_EQ(px(W - 56, H - 200), platform::rgb(1, 2, 3)) << "a zero gauge draws nothing";
}

TEST_F(HudTest, CruiserPanelTexts) {
    GameObject& c = s().obj(1234);
    c = GameObject{};
    c.alive = 1;
    c.kind = kind::Moltres;
    c.owner = 2;
    c.forceField = 300;
    c.maxForceField = 400;
    c.attack = 12;
    c.speed = 3;
    c.maxSpeed = 8;
    c.thrusting = 1;
    focus(1234);
    runHud();
    const auto& w = s().callsignWords;
    EXPECT_EQ(textAtOr(W - 120, H - 315), "Moltres-72");
    EXPECT_EQ(textAtOr(W - 138, H - 300), w[1] + "-" + w[12] + "-" + w[23] + "-" + w[34]);
    EXPECT_EQ(textAtOr(W - 138, H - 285), "Clan: Minas-Tirith");
    EXPECT_EQ(textAtOr(W - 138, H - 270), "Force field: 300/400");
    EXPECT_EQ(textAtOr(W - 138, H - 255), "Attack power: 12");
    EXPECT_EQ(textAtOr(W - 138, H - 240), "Speed: 3/8");
    EXPECT_EQ(textAtOr(W - 138, H - 225), "Action: Flying");
    EXPECT_EQ(textAtOr(W - 138, H - 210), "Rang: Coproal");  // sqrt(400 * 12 * 8) = 195
}

TEST_F(HudTest, CloysterHasNoRankButSuicide) {
    GameObject& c = s().obj(95);
    c = GameObject{};
    c.alive = 1;
    c.kind = kind::Cloyster;
    c.owner = PlayerClan;
    c.maxForceField = 100000;
    c.attack = 100;
    c.maxSpeed = 10;
    focus(95);
    runHud();
    EXPECT_EQ(textAtOr(W - 138, H - 210), "Rang: Suicide");
}

TEST(HudTexts, RanksFromCadetToMarshalAndBeyond) {
    TestGame game(3, 1024, 768, false);
    struct Case { int32_t maxForceField, attack, maxSpeed; const char* rank; };
    const Case cases[] = {
        {1, 1, 1, "Cadet"},
        {4760, 1, 1, "Cadet"},          // sqrt 68
        {4761, 1, 1, "Private"},        // 69 * 69
        {138 * 138, 1, 1, "Coproal"},
        {207 * 207, 1, 1, "Ensign"},
        {276 * 276, 1, 1, "Officer"},
        {345 * 345, 1, 1, "General"},
        {414 * 414, 1, 1, "Marshal"},
        {233289, 1, 1, "Marshal"},      // index 7
        {65536, 65536, 1, "Cadet"},     // the product wraps to 0 in 32 bits
        {-5000, 10, 8, "Marshal"},      // magnitude of a negative product
    };
    for (const Case& c : cases) {
        GameObject o{};
        o.kind = kind::Zerkovan;
        o.maxForceField = c.maxForceField;
        o.attack = c.attack;
        o.maxSpeed = c.maxSpeed;
        EXPECT_EQ(rankText(game.s(), o), c.rank) << c.maxForceField << " " << c.attack;
    }
}

TEST(HudTexts, ActivityByFirstMatchingRow) {
    TestGame game(3, 1024, 768, false);
    GameState& s = game.s();
    s.obj(200).owner = PlayerClan;
    s.obj(201).owner = 4;
    struct Case { uint8_t guarding; int32_t target; uint8_t thrusting; const char* name; };
    const Case cases[] = {
        {1, 201, 1, "Defending"}, {0, 201, 1, "Attacking"}, {0, 200, 1, "Escorting"},
        {0, 0, 1, "Flying"},      {0, 0, 0, "Waiting"},     {0, 123456, 0, "Attacking"},
    };
    for (const Case& c : cases) {
        GameObject o{};
        o.guarding = c.guarding;
        o.target = c.target;
        o.thrusting = c.thrusting;
        EXPECT_EQ(activityName(s, o), c.name) << c.name;
    }
}

TEST(HudTexts, SectorNamesStayInsideTheirTables) {
    TestGame game(3, 1024, 768, false);
    EXPECT_EQ(sectorLetter(0), 'a');
    EXPECT_EQ(sectorLetter(4095), 'a');
    EXPECT_EQ(sectorLetter(4096), 'b');
    EXPECT_EQ(sectorLetter(65535), 'p');
    EXPECT_EQ(sectorLetter(-70000), 'a');
    EXPECT_EQ(sectorLetter(2000000000), 'p');
    EXPECT_EQ(constellationName(game.s(), 0), "Centaurus");
    EXPECT_EQ(constellationName(game.s(), 61439), "Eagle");
    EXPECT_EQ(constellationName(game.s(), 70000), "Harp");
    EXPECT_EQ(constellationName(game.s(), -1), "Centaurus");
}

// The callsign is written at W - 138: with the words beside the program (of at
// most six letters), every cruiser's must end inside the screen, measured by
// what the font draws.
TEST_F(HudTest, EveryCallsignFitsOnTheScreen) {
    constexpr int Room = 138;
    platform::Bitmap b(Room + 40, 20);
    int widest = 0, over = 0;
    std::string widestName, t;
    for (int i = FirstCruiser; i <= HighestObjectCap; ++i) {
        t.clear();
        callsign(s(), i, t);
        b.brushColour = platform::Black;
        b.fillRect(0, 0, b.width(), b.height());
        platform::drawText(b, 0, 0, hud::FD, t);
        int width = 0;  // up to the last lit column
        for (int x = b.width(); x > 0 && width == 0; --x)
            for (int y = 0; y < b.height() && width == 0; ++y)
                if (b.pixel(x - 1, y) != platform::Black) width = x;
        over += width > Room ? 1 : 0;
        if (width > widest) widest = width, widestName = t;
    }
    EXPECT_EQ(over, 0) << "the widest is " << widestName << ", " << widest << " pixels";
    EXPECT_GT(widest, 100) << "the words were read and drawn";
    for (const std::string& word : s().callsignWords) {
        EXPECT_FALSE(word.empty());
        EXPECT_LE(word.size(), 6u) << word;
    }
}

// "Population: N peoples" is written at W - 136 and must end left of the
// panel's border (its groove at W - 5) for every population the game reaches:
// growth stops once a planet holds 990000, the last step adds at most a fifth
// and 9, and each landing colonizer adds 200, so at most seven digits in any
// game that is played. Each digit count is tried with each digit, widths
// measured by what is drawn; a line that fits is drawn exactly as before.
TEST_F(HudTest, EveryPopulationFitsInsideThePanel) {
    paintAtlas(350, 879, 496, 1065, platform::Black);  // the panel's picture: only the text is lit
    GameObject& p = planet(PlayerClan);
    p.fuelRichness = p.ironRichness = p.fertility = 0;
    focus(5);
    auto inkRight = [&] {
        int right = -1;
        for (int y = H - 255; y < H - 241; ++y)
            for (int x = W - 136; x < W; ++x)
                if (px(x, y) != platform::Black) right = std::max(right, x);
        return right;
    };
    std::vector<int32_t> people = {0, 50, 1188007, 1188207 + 200 * 40};
    for (int digits = 1; digits <= 7; ++digits)
        for (int d = 0; d <= 9; ++d) {
            int32_t v = 0;
            for (int k = 0; k < digits; ++k) v = v * 10 + d;
            people.push_back(v);
        }
    int widest = 0, squeezed = 0;
    for (const int32_t v : people) {
        p.people = v;
        runHud();
        const int right = inkRight();
        EXPECT_LT(right, W - 5) << v << " peoples runs over the border";
        EXPECT_EQ(textAtOr(W - 136, H - 255), "Population: " + std::to_string(v) + " peoples");
        // The whole line is there: it starts where it always did.
        platform::Bitmap alone(200, 20);
        platform::drawText(alone, 0, 0, hud::FD, "Population: " + std::to_string(v) + " peoples");
        int full = 0;
        for (int x = 0; x < alone.width(); ++x)
            for (int y = 0; y < alone.height(); ++y)
                if (alone.pixel(x, y) != platform::Black) full = x + 1;
        if (full <= 131) {
            for (int x = 0; x < 131; ++x)
                for (int y = 0; y < 14; ++y)
                    ASSERT_EQ(px(W - 136 + x, H - 255 + y), alone.pixel(x, y)) << v << " fits and is drawn as ever";
        } else {
            ++squeezed;
        }
        widest = std::max(widest, full);
    }
    std::printf("widest line %d pixels, %d of %zu lines drawn tighter\n", widest, squeezed, people.size());
    EXPECT_GT(squeezed, 0) << "the longest lines would run over without the tighter letters";
}
