// The two pieces share one plan: D minor at 80 beats a minute, 66 bars in
// five sections (an intro of 4 bars, A and B of 16 on one progression, C of
// 16 on another, D of 12, and 2 bars of ending), with the same chord in the
// same bar. The game switches between them at the position reached, so the
// switch lands on the same beat and the same harmony. The calm piece: pads,
// harp arpeggios (from the first beat), cello, a flute line and celesta. The
// battle piece over the same bars: a timpani intro, a build-up of bass and
// drums, the theme on brass over driving strings, a bridge in half time with
// a horn line, the theme again and a closing hit.
#include "resources/audio/music.h"

#include <cstdint>

namespace {

constexpr uint32_t Bar = TicksPerQuarter * 4;
constexpr uint32_t Q = TicksPerQuarter;

struct Chord {
    int root;        // MIDI key of the root in octave 3
    bool minor;
    bool seventh = false;
};

int third(const Chord& c) { return c.root + (c.minor ? 3 : 4); }
int fifth(const Chord& c) { return c.root + 7; }

// A small deterministic generator for melodic choices.
struct Walk {
    uint32_t s;
    int next(int n) {
        s = s * 1103515245u + 12345u;
        return static_cast<int>((s >> 16) % static_cast<uint32_t>(n));
    }
};

// D minor: D E F G A Bb C.
const int DMinorScale[7] = {2, 4, 5, 7, 9, 10, 0};

int nearestChordTone(const Chord& c, int near) {
    int best = near, bestDist = 100;
    for (int o = 3; o <= 7; ++o)
        for (int t : {c.root % 12, third(c) % 12, fifth(c) % 12}) {
            const int k = o * 12 + t;
            const int d = k > near ? k - near : near - k;
            if (d < bestDist) { bestDist = d; best = k; }
        }
    return best;
}

int scaleStep(int key, int steps) {
    // Moves along the D minor scale by the given number of steps.
    int octave = key / 12, pc = key % 12, idx = 0;
    for (int k = 0; k < 7; ++k)
        if (DMinorScale[k] <= pc) idx = k;
    int pos = octave * 7 + idx + steps;
    return (pos / 7) * 12 + DMinorScale[pos % 7];
}

constexpr double Tempo = 80;
const Chord Dm{50, true}, Bb{46, false}, F{41, false}, C{48, false}, Gm{43, true}, A{45, false}, Am{45, true};
const std::vector<Chord> P1 = {Dm, Bb, F, C, Gm, Bb, Dm, A};
const std::vector<Chord> P2 = {Bb, C, Am, Dm, Gm, C, F, A};

// The sections of both pieces, in bars.
enum Section { Intro, SectionA, SectionB, SectionC, SectionD, Ending };
constexpr int SectionBars[] = {4, 16, 16, 16, 12, 2};

// The chord of bar k of a section.
Chord chordOf(Section s, int k) {
    switch (s) {
    case Intro: return k < 2 ? Dm : Bb;
    case SectionC: return P2[k % 8];
    case SectionD: return k < 11 ? P1[k % 8] : Dm;
    case Ending: return Dm;
    default: return P1[k % 8];
    }
}

}  // namespace

std::vector<MidiTrack> composeCalmPiece() {

    MidiTrack meta{"Calm"}, pad{"Pad"}, harp{"Harp"}, cello{"Cello"}, flute{"Flute"}, bells{"Celesta"};
    meta.tempo(0, Tempo);
    pad.program(0, 89);     // warm pad
    harp.program(1, 46);    // harp
    cello.program(2, 42);   // cello
    flute.program(3, 73);   // flute
    bells.program(4, 8);    // celesta
    for (int ch = 0; ch < 5; ++ch) {
        MidiTrack& t = ch == 0 ? pad : ch == 1 ? harp : ch == 2 ? cello : ch == 3 ? flute : bells;
        t.controller(ch, 91, 90);  // reverb
        t.controller(ch, 7, ch == 0 ? 80 : 100);
    }

    uint32_t bar = 0;
    Walk walk{20261220u};
    int melodyKey = 74;

    auto playBar = [&](const Chord& c, bool withArp, bool withCello, bool withMelody, bool withBells, int vel,
                       int arpPattern) {
        const uint32_t t0 = bar * Bar;
        // Pad: the chord held for the whole bar, root position an octave up.
        for (int k : {c.root + 12, third(c) + 12, fifth(c) + 12}) pad.note(0, t0, Bar - 20, k, vel - 25);
        if (withArp) {
            static const int patterns[2][8] = {{0, 1, 2, 3, 2, 1, 0, 1}, {0, 2, 1, 3, 0, 2, 3, 1}};
            const int tones[4] = {c.root + 12, fifth(c) + 12, c.root + 24, third(c) + 24};
            for (int e = 0; e < 8; ++e)
                harp.note(1, t0 + e * Q / 2, Q, tones[patterns[arpPattern][e]], vel - 10 + (e % 4 == 0 ? 8 : 0));
        }
        if (withCello) {
            cello.note(2, t0, Q * 2 - 30, c.root - 12, vel - 15);
            cello.note(2, t0 + Q * 2, Q * 2 - 30, fifth(c) - 12, vel - 22);
        }
        if (withMelody) {
            // Rhythms per bar: quarters and halves, sometimes a rest.
            static const int rhythms[4][4] = {{2, 1, 1, 0}, {1, 1, 2, 0}, {3, 1, 0, 0}, {1, 2, 1, 0}};
            const int* r = rhythms[walk.next(4)];
            uint32_t t = t0;
            for (int k = 0; k < 4 && r[k]; ++k) {
                const int move = walk.next(5) - 2;  // -2..2 scale steps
                melodyKey = scaleStep(melodyKey, move);
                if (melodyKey < 65) melodyKey = scaleStep(melodyKey, 2);
                if (melodyKey > 86) melodyKey = scaleStep(melodyKey, -3);
                const int key = k == 0 ? nearestChordTone(c, melodyKey) : melodyKey;
                melodyKey = key;
                if (!(k == 3 && walk.next(3) == 0)) flute.note(3, t, Q * r[k] - 40, key, vel);
                t += Q * r[k];
            }
        }
        if (withBells && bar % 2 == 0) {
            bells.note(4, t0 + Q, Q * 2, third(c) + 36, vel - 20);
            bells.note(4, t0 + Q * 3, Q * 2, fifth(c) + 36, vel - 28);
        }
        ++bar;
    };

    // The harp from the first beat, so that the title is never silent.
    for (int k = 0; k < SectionBars[Intro]; ++k) playBar(chordOf(Intro, k), true, k >= 2, false, false, 74, 0);
    for (int k = 0; k < SectionBars[SectionA]; ++k) playBar(chordOf(SectionA, k), true, true, false, false, 78, 0);
    for (int k = 0; k < SectionBars[SectionB]; ++k) playBar(chordOf(SectionB, k), true, true, true, false, 84, k / 8);
    for (int k = 0; k < SectionBars[SectionC]; ++k) playBar(chordOf(SectionC, k), true, k >= 4, k >= 8, true, 80, 1);
    for (int k = 0; k < SectionBars[SectionD]; ++k)
        playBar(chordOf(SectionD, k), true, true, k < 8, k >= 8, 82 - 3 * (k / 3), 0);
    // A last held chord so the loop point breathes.
    const uint32_t end = bar * Bar;
    for (int k : {62, 65, 69}) pad.note(0, end, Bar * 2, k, 50);
    cello.note(2, end, Bar * 2, 38, 50);
    return {meta, pad, harp, cello, flute, bells};
}

std::vector<MidiTrack> composeBattlePiece() {
    MidiTrack meta{"Battle"}, drums{"Drums"}, bass{"Bass"}, strings{"Strings"}, brass{"Brass"}, horn{"Horn"},
        timpani{"Timpani"};
    meta.tempo(0, Tempo);
    bass.program(0, 38);      // synth bass
    strings.program(1, 48);   // string ensemble
    brass.program(2, 61);     // brass section
    horn.program(3, 60);      // French horn
    timpani.program(4, 47);   // timpani
    const int volumes[] = {110, 100, 110, 112, 118};
    for (int ch = 0; ch < 5; ++ch) {
        MidiTrack& t = ch == 0 ? bass : ch == 1 ? strings : ch == 2 ? brass : ch == 3 ? horn : timpani;
        t.controller(ch, 91, 45);
        t.controller(ch, 7, volumes[ch]);
    }
    drums.controller(9, 91, 35);
    drums.controller(9, 7, 112);

    // The theme, one bar to a chord of the first progression: (key, eighths).
    static const int theme[8][4][2] = {
        {{69, 3}, {74, 1}, {77, 2}, {76, 2}}, {{74, 4}, {70, 2}, {74, 2}, {0, 0}},
        {{72, 3}, {77, 1}, {81, 2}, {79, 2}}, {{76, 6}, {72, 2}, {0, 0}, {0, 0}},
        {{74, 3}, {70, 1}, {67, 2}, {70, 2}}, {{74, 2}, {77, 2}, {79, 2}, {77, 2}},
        {{81, 3}, {77, 1}, {74, 2}, {77, 2}}, {{76, 6}, {73, 2}, {0, 0}, {0, 0}}};
    // The bridge's horn line over the second progression: (key, quarters).
    static const int line[8][2][2] = {{{74, 4}, {0, 0}}, {{76, 4}, {0, 0}}, {{72, 2}, {76, 2}}, {{77, 4}, {0, 0}},
                                      {{79, 2}, {77, 2}}, {{76, 4}, {0, 0}}, {{77, 2}, {81, 2}}, {{76, 4}, {0, 0}}};
    const uint32_t S = Q / 4;  // a sixteenth
    uint32_t bar = 0;

    auto hat = [&](uint32_t t0, int vel) {  // eighths, the off-beats softer
        for (int k = 0; k < 8; ++k) drums.note(9, t0 + k * 2 * S, S / 2, 42, vel - (k % 2 ? 16 : 0));
    };
    auto backbeat = [&](uint32_t t0, int vel) {  // kick on 1, the "and" of 2 and 3; snare on 2 and 4
        for (uint32_t at : {0u, 6 * S, 8 * S}) drums.note(9, t0 + at, S, 36, vel);
        for (uint32_t at : {4 * S, 12 * S}) drums.note(9, t0 + at, S, 38, vel - 4);
    };
    auto fill = [&](uint32_t t0, int vel) {  // the last beat: toms down in sixteenths
        for (int k = 0; k < 4; ++k) drums.note(9, t0 + (12 + k) * S, S, 50 - 3 * k, vel + 4 * k);
    };
    auto bassRun = [&](const Chord& c, uint32_t t0, int vel, bool sixteenths) {
        if (sixteenths) {
            static const int pattern[16] = {0, 0, 12, 0, 0, 0, 12, 0, 0, 0, 12, 0, 7, 0, 12, 10};
            for (int k = 0; k < 16; ++k) bass.note(0, t0 + k * S, S - 20, c.root - 12 + pattern[k], vel - (k % 4 ? 12 : 0));
        } else {
            for (int k = 0; k < 8; ++k) bass.note(0, t0 + k * 2 * S, 2 * S - 30, c.root - 12 + (k % 4 == 3 ? 12 : 0), vel);
        }
    };
    auto stabs = [&](const Chord& c, uint32_t t0, int vel) {  // staccato strings in a driving rhythm
        for (uint32_t at : {0u, 3 * S, 8 * S, 11 * S})
            for (int key : {c.root + 12, third(c) + 12, fifth(c) + 12}) strings.note(1, t0 + at, S, key, vel);
    };
    auto playTheme = [&](int k, uint32_t t0, int vel, int octave) {
        uint32_t t = t0;
        for (const auto& n : theme[k % 8]) {
            if (n[1] == 0) break;
            brass.note(2, t, n[1] * 2 * S - 30, n[0] + octave, vel);
            t += n[1] * 2 * S;
        }
    };

    auto section = [&](Section sec, auto&& playBar) {
        for (int k = 0; k < SectionBars[sec]; ++k) {
            playBar(chordOf(sec, k), k, bar * Bar);
            ++bar;
        }
    };

    // Intro: a timpani roll growing under held low strings, the toms at its end.
    section(Intro, [&](const Chord& c, int k, uint32_t t0) {
        for (int n = 0; n < 16; ++n) timpani.note(4, t0 + n * S, S, c.root - 12, 50 + 4 * k + n);
        strings.note(1, t0, Bar - 20, c.root, 60 + 6 * k);
        strings.note(1, t0, Bar - 20, fifth(c), 55 + 6 * k);
        if (k >= 2) hat(t0, 60 + 8 * k);
        if (k == 3) fill(t0, 90);
    });
    // Build-up: bass and drums, the string stabs coming in halfway.
    section(SectionA, [&](const Chord& c, int k, uint32_t t0) {
        if (k % 8 == 0) drums.note(9, t0, Q, 49, 100);
        hat(t0, 72 + k);
        backbeat(t0, 96 + k);
        bassRun(c, t0, 84 + k, true);
        if (k >= 8) stabs(c, t0, 60 + 2 * (k - 8));
        if (k % 8 == 7) fill(t0, 92);
    });
    // The theme on brass over everything, an octave up the second time.
    section(SectionB, [&](const Chord& c, int k, uint32_t t0) {
        if (k % 4 == 0) drums.note(9, t0, Q, 49, 106);
        hat(t0, 84);
        backbeat(t0, 108);
        bassRun(c, t0, 96, true);
        stabs(c, t0, 74);
        playTheme(k, t0, 92, k >= 8 ? 12 : 0);
        timpani.note(4, t0, Q, c.root - 12, 90);
        if (k % 8 == 7) fill(t0, 100);
    });
    // Bridge: half time, held strings, the horn's line, the drums lighter.
    section(SectionC, [&](const Chord& c, int k, uint32_t t0) {
        drums.note(9, t0, S, 36, 96);
        drums.note(9, t0 + 8 * S, S, 38, 92);
        for (int n = 0; n < 8; ++n) drums.note(9, t0 + n * 2 * S, S, 42, 58 + (n % 2 ? 0 : 10));
        if (k >= 12) backbeat(t0, 80 + 4 * (k - 12));
        bassRun(c, t0, 86, false);
        for (int key : {c.root + 12, third(c) + 12, fifth(c) + 12}) strings.note(1, t0, Bar - 20, key, 64);
        uint32_t t = t0;
        for (const auto& n : line[k % 8]) {
            if (n[1] == 0) break;
            horn.note(3, t, n[1] * Q - 40, n[0] - 12 + (k >= 8 ? 12 : 0), 84);
            t += n[1] * Q;
        }
        if (k == 15) fill(t0, 104);
    });
    // The theme again, winding down on its last bars.
    section(SectionD, [&](const Chord& c, int k, uint32_t t0) {
        if (k % 4 == 0) drums.note(9, t0, Q, 49, 106);
        hat(t0, 84 - 2 * (k / 3));
        backbeat(t0, 108 - 3 * (k / 3));
        bassRun(c, t0, 96 - 2 * (k / 3), k < 8);
        stabs(c, t0, 74 - 2 * (k / 3));
        if (k < 8) playTheme(k, t0, 92, 12);
        if (k >= 8) for (int key : {c.root + 12, third(c) + 12, fifth(c) + 12}) brass.note(2, t0, Bar - 40, key, 80);
        if (k == 11) fill(t0, 100);
    });
    // Ending: one hit of everything on D minor, and the timpani fading.
    section(Ending, [&](const Chord& c, int k, uint32_t t0) {
        if (k != 0) return;
        drums.note(9, t0, Q, 49, 110);
        drums.note(9, t0, Q, 36, 110);
        for (int key : {c.root, c.root + 12, third(c) + 12, fifth(c) + 12}) brass.note(2, t0, Q * 2, key, 96);
        for (int key : {c.root - 12, c.root, third(c), fifth(c)}) strings.note(1, t0, Bar * 2, key, 70);
        bass.note(0, t0, Q * 2, c.root - 24 + 12, 96);
        for (int n = 0; n < 24; ++n) timpani.note(4, t0 + n * S, S, c.root - 12, 96 - 3 * n);
    });
    return {meta, drums, bass, strings, brass, horn, timpani};
}
