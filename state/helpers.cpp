// Shared helpers: random draws, triangular numbers, texts and object slots.
#include "state/helpers.h"

#include "state/services.h"

// Shared routines that work on one GameState: draws from its rng, number and callsign texts,
// object slots, messages, sounds, and the fixed tables and screen buttons. A random bound of zero
// or less returns 0 without consuming a draw. allocateObject only finds a slot; until the caller
// marks it alive, another call returns the same one. Messages and sounds go out through services,
// and fillHudButtons works from the size that setScreenSize stored.
int32_t random(GameState& s, int32_t n) {
    if (n <= 0) return 0;
    return static_cast<int32_t>(s.rng.next31() % static_cast<uint32_t>(n));
}

int32_t Fact(int32_t n) {
    // Widened before negating, so the lowest 32-bit value has a magnitude and m * (m + 1) cannot
    // overflow. For n = -4, m is 4, t is 10 and the result is -10.
    int64_t m = n < 0 ? -static_cast<int64_t>(n) : n;
    int64_t t = m * (m + 1) / 2;
    // The unsigned cast keeps the low 32 bits, so large results wrap: n = 65536 gives 2147516416,
    // returned as -2147450880.
    return static_cast<int32_t>(static_cast<uint32_t>(n < 0 ? -t : t));
}

void appendInt(std::string& out, int32_t v) {
    char buf[12];
    int n = 0;
    // Subtracting in unsigned arithmetic gives the magnitude even of -2147483648, which has no
    // positive int32_t. That is ten digits at most, so buf has room.
    uint32_t u = v < 0 ? 0u - static_cast<uint32_t>(v) : static_cast<uint32_t>(v);
    // The body runs once even for 0, which therefore yields "0". Digits come out lowest first, so
    // -305 fills buf with 5, 0, 3 and the last loop copies them backwards after the sign.
    do {
        buf[n++] = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u != 0);
    if (v < 0) out.push_back('-');
    while (n > 0) out.push_back(buf[--n]);
}

std::string intToText(int32_t v) {
    std::string s;
    appendInt(s, v);
    return s;
}

// Each decimal digit picks a word from its own group of ten: i = 1234 joins words 1, 12, 23 and 34
// with hyphens. The unsigned copy keeps the indices within 0..39 for a negative i too, and numbers
// 10000 apart share a callsign.
void callsign(const GameState& s, int32_t i, std::string& out) {
    const uint32_t u = static_cast<uint32_t>(i);
    out += s.callsignWords[(u / 1000) % 10];
    out += '-';
    out += s.callsignWords[10 + (u / 100) % 10];
    out += '-';
    out += s.callsignWords[20 + (u / 10) % 10];
    out += '-';
    out += s.callsignWords[30 + u % 10];
}

// Slot 81 is always looked at, even when highestObject has fallen below 80
// (else no cruiser could be built again), and slots above 8999 never: the
// tick caps highestObject there, so an object beyond would never be processed.
int32_t allocateObject(const GameState& s) {
    // One past the highest object lets the table grow by a slot, but the upward search reuses a
    // lower free slot first.
    int32_t last = s.highestObject + 1;
    if (last < FirstCruiser) last = FirstCruiser;
    if (last > HighestObjectCap) last = HighestObjectCap;
    for (int32_t i = FirstCruiser; i <= last; ++i)
        if (s.obj(i).alive == 0) return i;
    // Object 0 is the null record, so 0 can stand for "no slot".
    return 0;
}

// The bound drops by one step only: freeing 90 while 89 is already free leaves it at 89. It is an
// upper bound, so loops must still test alive.
void freeObject(GameState& s, int32_t i) {
    s.obj(i).alive = 0;
    if (i == s.highestObject) s.highestObject -= 1;
}

// A new message replaces the current one at once. The tail must not view messageText itself, since
// the assign overwrites that before the append reads it.
void postMessage(GameState& s, std::string_view text, std::string_view tail) {
    s.messageText.assign(text);
    s.messageText.append(tail);
    s.messageTime = 600;
    s.messagePosts += 1;
    s.services->messagePosted(s.messageText);
}

void postRefusal(GameState& s, std::string_view text) {
    postMessage(s, text);
    playSound(s, "Vek11.wav");
}

void playSound(GameState& s, const char* name) {
    s.services->playWav(name);
}

// The screen buttons are not moved here; fillHudButtons has to run afterwards to follow the new
// size.
void setScreenSize(GameState& s, int width, int height) {
    s.screenWidth = width;
    s.screenHeight = height;
    s.screenCentreX = width / 2;
    s.screenCentreY = height / 2;
    s.resourceLinesX = width / 2 - 75;
}

void fillHudButtons(GameState& s) {
    const int W = s.screenWidth, H = s.screenHeight;
    struct Fixed { int x, y, command; const char* hint; };
    const Fixed fixed[7] = {
        {W - 24, H - 204, 7, "Exit (Alt+F4)"},
        {W - 138, H - 44, 1, "New game (F2)"},
        {W - 118, H - 44, 2, "Load game (F10)"},
        {W - 98, H - 44, 3, "Save game (F11)"},
        {W - 78, H - 44, 4, "Pause (Pause)"},
        {W - 58, H - 44, 5, "Go to home position (F4)"},
        {W - 38, H - 44, 6, "Help (F1)"},
    };
    for (int k = 0; k < 7; ++k) {
        s.hudButtons[k].x = fixed[k].x;
        s.hudButtons[k].y = fixed[k].y;
        s.hudButtons[k].command = fixed[k].command;
        s.hudButtons[k].hint = fixed[k].hint;
    }
    // These six sit 20 pixels apart directly below buttons 1..6, from W - 138 to W - 38, and stay
    // hidden while their command is 0.
    for (int k = 7; k <= 12; ++k) {
        s.hudButtons[k].x = W - 138 + 20 * (k - 7);
        s.hudButtons[k].y = H - 24;
        s.hudButtons[k].command = 0;
        s.hudButtons[k].hint.clear();
    }
    // The order is not left to right: button 15 is leftmost, then 13, 14 and 16, in 16-pixel steps
    // so that the squares touch.
    const int navX[4] = {W - 58, W - 42, W - 74, W - 26};
    for (int k = 13; k <= 16; ++k) {
        s.hudButtons[k].x = navX[k - 13];
        s.hudButtons[k].y = 126;
        s.hudButtons[k].command = 0;
        s.hudButtons[k].hint.clear();
    }
}

void fillTextTables(GameState& s) {
    using platform::rgb;
    // Room for the longest message and status line, so that no tick has to
    // grow them.
    s.messageText.reserve(128);
    s.statusText.reserve(256);
    s.clanColours = {rgb(0, 0, 0),       rgb(255, 192, 0), rgb(255, 255, 0), rgb(255, 0, 0),
                     rgb(0, 255, 0),     rgb(231, 231, 255), rgb(255, 0, 255), rgb(255, 255, 255),
                     rgb(192, 192, 192), rgb(128, 128, 128)};
    // Indexed by owner code like the colours above, so entry 0 is a blank placeholder and 9 is
    // neutral.
    s.clanNames = {"",       "Lorien", "Minas-Tirith",   "Minas-Morgul",  "Orthank",
                   "Isengard", "Mordor", "Saruman's army", "Sauron's army", "[Neutral]"};
    s.constellationNames = {"Centaurus", "Leo",    "Libra",    "Cancer", "Virgo",    "Aries",
                            "Pisces",    "Taurus", "Aquarius", "Sagittarius", "Gemini", "Crux",
                            "Scorpion",  "Crow",   "Eagle",    "Harp"};
    s.boxMessages = {"Their force field destroyed",
                     "Their clan found 5000 additional fuel",
                     "Their attack increased",
                     "Their speed increased",
                     "Their force field increased",
                     "Their force field restored",
                     "Their attack decreased",
                     "Their speed decreased",
                     "It's teleported to new place",
                     "Box is no effect"};
    // Indexed by kind code; the blanks hold the places of codes without a name here and must stay.
    s.kindNames = {"", "Planet", "Zerkovan-51", "Rhydon-48", "", "Cloyster-13", "Moltres-72", "Gengar-01", "", ""};
    s.rankNames = {"Cadet", "Private", "Coproal", "Ensign", "Officer", "General", "Marshal"};
    s.monthNames = {"",     "January", "February",  "Marth",   "April",    "May",     "June",
                    "July", "August",  "September", "October", "November", "December"};
}
