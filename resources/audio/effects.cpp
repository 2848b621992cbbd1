// makeEffect: each sound fits its moment in the game: acknowledgements,
// the beam of a shot, selection chirps, order beeps, the explosion, the
// victory fanfare, the button click and the refusal buzz. Each is layered
// from tones and filtered noise, and all are set to one loudness (the beam,
// which sounds through whole fights, well below it) with their peaks at most
// 4 dB under full scale.
#include "resources/audio/effects.h"

#include "resources/audio/synth.h"

namespace {

// A cruiser's radio acknowledgement: a crackle of static, then two tones
// over a little hiss.
std::vector<float> acknowledge(double f, double step) {
    auto b = silence(0.42);
    addBandNoise(b, 0.0, 0.06, 0.6f, 2600, 1800, 1.2, 0.001, 0.02, 77);
    addBandNoise(b, 0.04, 0.36, 0.08f, 3200, 3200, 0.8, 0.01, 0.3, 78);
    addTone(b, 0.04, 0.13, f, f * 1.05, 0.5f, 1, 0.005, 0.09);
    addTone(b, 0.19, 0.20, f * step, f * step * 1.02, 0.5f, 1, 0.005, 0.12);
    addTone(b, 0.19, 0.20, f * step * 2, f * step * 2, 0.12f, 0, 0.005, 0.08);
    return b;
}

// The beam: it is restarted at every tick of a fight, so its first 80 ms are
// one steady buzz of 560 Hz and its harmonics with no envelope, starting at a
// zero crossing. 50 ms hold exactly 28 of its periods, and the audio device's
// blocks of 1024 frames (where a restart is heard) 13.003: cut and restarted
// at either, the wave goes on as it was, one hum. Then it dies away.
std::vector<float> beam() {
    const double f = 560, steady = 0.08, length = 0.27;
    auto b = silence(length);
    addSteady(b, 0.0, length, f, {0.4f, 0.3f, 0.2f, 0.14f, 0.1f, 0.07f, 0.05f, 0.03f});
    for (size_t k = static_cast<size_t>(steady * SampleRate); k < b.size(); ++k) {
        const double t = static_cast<double>(k) / SampleRate - steady;
        b[k] *= static_cast<float>(std::exp(-t / 0.045));
    }
    return b;
}

// Selection: a short rising chirp (two for the other choice).
std::vector<float> chirp(double f0, double f1, int count) {
    auto b = silence(0.2);
    for (int k = 0; k < count; ++k) {
        const double at = k * 0.075, r = 1.0 + 0.25 * k;
        addTone(b, at, 0.07, f0 * r, f1 * r, 0.55f, 0, 0.002, 0.05);
        addTone(b, at, 0.07, 2 * f0 * r, 2 * f1 * r, 0.12f, 0, 0.002, 0.03);
    }
    return b;
}

// An order to a point: two square-ish beeps.
std::vector<float> orderBeep(double f, double g) {
    auto b = silence(0.3);
    addTone(b, 0.0, 0.09, f, f, 0.5f, 1, 0.003, 0.06);
    addTone(b, 0.11, 0.16, g, g * 0.98, 0.5f, 1, 0.003, 0.09);
    return b;
}

// An explosion: a falling sub-bass thump, a low rumble, a bright crackle at
// the blast and a second burst of debris.
std::vector<float> explosion() {
    auto b = silence(1.4);
    addTone(b, 0.0, 0.6, 75, 30, 0.7f, 0, 0.003, 0.18);
    addBandNoise(b, 0.0, 1.4, 0.9f, 200, 60, 0.9, 0.005, 0.4, 1234);
    addBandNoise(b, 0.0, 0.3, 0.5f, 2800, 900, 1.8, 0.001, 0.06, 99);
    addBandNoise(b, 0.12, 0.6, 0.45f, 900, 300, 1.2, 0.01, 0.16, 4321);
    return b;
}

// Victory: a brass call rising to a held major chord, with a timpani roll
// under the chord.
std::vector<float> fanfare() {
    auto b = silence(2.8);
    const double notes[][3] = {  // start, length, frequency: C E G C', then a held major chord
        {0.00, 0.22, 261.63}, {0.22, 0.22, 329.63}, {0.44, 0.22, 392.00}, {0.66, 0.45, 523.25},
        {1.15, 0.18, 392.00}, {1.33, 1.40, 523.25}};
    for (const auto& n : notes) {
        addTone(b, n[0], n[1], n[2], n[2], 0.35f, 2, 0.02, n[1] * 0.9);
        addTone(b, n[0], n[1], n[2] * 2, n[2] * 2, 0.10f, 0, 0.02, n[1] * 0.6);
    }
    addTone(b, 1.33, 1.40, 659.25, 659.25, 0.25f, 2, 0.05, 1.0);
    addTone(b, 1.33, 1.40, 783.99, 783.99, 0.22f, 2, 0.05, 1.0);
    addTone(b, 1.33, 1.40, 130.81, 130.81, 0.12f, 0, 0.05, 1.2);
    for (int k = 0; k < 6; ++k) addTone(b, 1.33 + 0.06 * k, 0.5, 98, 92, 0.1f - 0.012f * k, 0, 0.002, 0.15);
    addBandNoise(b, 1.33, 0.6, 0.12f, 180, 120, 1.0, 0.002, 0.2, 55);
    return b;
}

// A button: a bright tick of noise and a short wooden knock under it.
std::vector<float> click() {
    auto b = silence(0.07);
    addBandNoise(b, 0.0, 0.02, 0.4f, 4500, 4000, 2.5, 0.0003, 0.005, 3);
    addTone(b, 0.0, 0.06, 2300, 2100, 0.25f, 0, 0.0005, 0.015);
    addTone(b, 0.0, 0.06, 1250, 1150, 0.6f, 1, 0.001, 0.03);
    return b;
}

// A refusal: a low, rough two-tone buzz, twice, the second lower.
std::vector<float> refusal() {
    auto b = silence(0.42);
    addTone(b, 0.0, 0.15, 140, 130, 0.6f, 1, 0.004, 0.2);
    addTone(b, 0.0, 0.15, 147, 137, 0.4f, 2, 0.004, 0.2);
    addTone(b, 0.2, 0.2, 120, 110, 0.6f, 1, 0.004, 0.25);
    addTone(b, 0.2, 0.2, 126, 116, 0.4f, 2, 0.004, 0.25);
    addBandNoise(b, 0.0, 0.4, 0.12f, 350, 300, 1.5, 0.004, 0.2, 11);
    return b;
}

}  // namespace

std::vector<float> makeEffect(int n) {
    std::vector<float> b;
    switch (n) {
    case 1: b = acknowledge(520, 1.335); break;   // "Of course", "I'll kill him!!!!"
    case 2: b = beam(); break;
    case 3: b = chirp(700, 1600, 1); break;       // own cruisers selected
    case 4: b = acknowledge(330, 1.5); break;     // "My lord!", "DIE!!!"
    case 5: b = orderBeep(700, 1050); break;      // order to a point
    case 6: b = orderBeep(880, 660); break;
    case 7: b = chirp(900, 1500, 2); break;       // selected, the other choice
    case 8: b = explosion(); break;
    case 9: b = fanfare(); break;
    case 10: b = click(); break;
    case 11: b = refusal(); break;
    default: return b;
    }
    // -15 dBFS of loudness with peaks at -4 dBFS at most; the beam 9 dB quieter.
    if (n == 2)
        finish(b, 0.063f, 0.4f);
    else
        finish(b, 0.178f, 0.63f);
    return b;
}
