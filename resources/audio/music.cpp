// The calm piece: a slow D-minor ambient piece in five sections (pads, harp
// arpeggios, cello, a flute line and celesta), three and a half minutes
// before it repeats. The battle piece: E minor at 140 beats per minute with
// drums, a driving bass, staccato strings, brass stabs and a lead.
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

}  // namespace

std::vector<MidiTrack> composeCalmPiece() {
    const Chord Dm{50, true}, Bb{46, false}, F{41, false}, C{48, false}, Gm{43, true}, A{45, false},
        Am{45, true};
    const std::vector<Chord> p1 = {Dm, Bb, F, C, Gm, Bb, Dm, A};
    const std::vector<Chord> p2 = {Bb, C, Am, Dm, Gm, C, F, A};

    MidiTrack meta{"Calm"}, pad{"Pad"}, harp{"Harp"}, cello{"Cello"}, flute{"Flute"}, bells{"Celesta"};
    meta.tempo(0, 72);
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

    for (int k = 0; k < 4; ++k) playBar(k < 2 ? Dm : Bb, false, k >= 2, false, false, 70, 0);   // intro
    for (int k = 0; k < 16; ++k) playBar(p1[k % 8], true, true, false, false, 78, 0);             // A
    for (int k = 0; k < 16; ++k) playBar(p1[k % 8], true, true, true, false, 84, k / 8);          // B
    for (int k = 0; k < 16; ++k) playBar(p2[k % 8], true, k >= 4, k >= 8, true, 80, 1);           // C
    for (int k = 0; k < 12; ++k) playBar(k < 11 ? p1[k % 8] : Dm, true, true, k < 8, k >= 8, 82 - 3 * (k / 3), 0);
    // A last held chord so the loop point breathes.
    const uint32_t end = bar * Bar;
    for (int k : {62, 65, 69}) pad.note(0, end, Bar * 2, k, 50);
    cello.note(2, end, Bar * 2, 38, 50);
    return {meta, pad, harp, cello, flute, bells};
}

std::vector<MidiTrack> composeBattlePiece() {
    const Chord Em{52, true}, C{48, false}, D{50, false}, B{47, false}, G{43, false}, A{45, false};
    const std::vector<Chord> prog = {Em, C, D, B, Em, G, A, B};

    MidiTrack meta{"Battle"}, drums{"Drums"}, bass{"Bass"}, strings{"Strings"}, brass{"Brass"}, lead{"Lead"};
    meta.tempo(0, 140);
    bass.program(0, 38);      // synth bass
    strings.program(1, 48);   // string ensemble
    brass.program(2, 61);     // brass section
    lead.program(3, 81);      // saw lead
    for (int ch = 0; ch < 4; ++ch) {
        MidiTrack& t = ch == 0 ? bass : ch == 1 ? strings : ch == 2 ? brass : lead;
        t.controller(ch, 91, 50);
        t.controller(ch, 7, 80);
    }
    drums.controller(9, 91, 40);
    drums.controller(9, 7, 80);

    uint32_t bar = 0;
    Walk walk{1402u};
    auto playBar = [&](const Chord& c, int layers, bool fill) {
        const uint32_t t0 = bar * Bar;
        const uint32_t e = Q / 2;
        // Drums.
        for (int k = 0; k < 8; ++k) {
            const uint32_t t = t0 + k * e;
            if (fill && k >= 4) {
                drums.note(9, t, e / 2, k < 6 ? 50 : 45, 100 + k * 3);
                continue;
            }
            drums.note(9, t, e / 2, 42, k % 2 ? 70 : 90);                      // closed hat
            if (k == 0 || k == 3 || k == 4 || (layers >= 2 && k == 7)) drums.note(9, t, e / 2, 36, 112);
            if (k == 2 || k == 6) drums.note(9, t, e / 2, 38, 108);            // snare on 2 and 4
        }
        if (bar % 8 == 0) drums.note(9, t0, Q, 49, 110);                       // crash every phrase
        // Bass: driving eighths with an octave jump.
        for (int k = 0; k < 8; ++k) bass.note(0, t0 + k * e, e - 30, c.root - 12 + (k == 3 || k == 7 ? 12 : 0), 105);
        if (layers >= 1) {  // staccato strings on the off-beats
            for (int k = 1; k < 8; k += 2)
                for (int key : {c.root + 12, third(c) + 12, fifth(c) + 12}) strings.note(1, t0 + k * e, e - 60, key, 84);
        }
        if (layers >= 2) {  // brass stabs: a dotted rhythm
            for (uint32_t off : {0u, 3 * e, 6 * e})
                for (int key : {c.root + 12, third(c) + 12, fifth(c) + 12}) brass.note(2, t0 + off, e, key, 96);
        }
        if (layers >= 3) {  // a lead line from the chord and the E minor scale
            static const int offsets[4][4] = {{0, 7, 12, 10}, {12, 10, 7, 3}, {7, 12, 15, 12}, {0, 3, 7, 5}};
            const int* o = offsets[walk.next(4)];
            for (int k = 0; k < 4; ++k) lead.note(3, t0 + k * Q, Q - 40, c.root + 24 + o[k], 92);
        }
        ++bar;
    };
    for (int k = 0; k < 4; ++k) playBar(Em, 0, k == 3);
    for (int k = 0; k < 16; ++k) playBar(prog[k % 8], 1, k % 8 == 7);
    for (int k = 0; k < 16; ++k) playBar(prog[k % 8], 3, k % 8 == 7);
    for (int k = 0; k < 8; ++k) playBar(k % 2 ? C : Em, 1, k == 7);
    for (int k = 0; k < 16; ++k) playBar(prog[k % 8], k < 8 ? 2 : 3, k % 8 == 7);
    return {meta, drums, bass, strings, brass, lead};
}
