// makeEffect: each sound fits its moment in the game: acknowledgements,
// the shot, selection chirps, order beeps, the explosion, the victory fanfare,
// the button click and the refusal buzz.
#include "resources/audio/effects.h"

#include "resources/audio/synth.h"

namespace {

// A cruiser's radio acknowledgement: a crackle, then two rising tones.
std::vector<float> acknowledge(double f, double step) {
    auto b = silence(0.42);
    addNoise(b, 0.0, 0.05, 0.25f, 3000, 0.002, 0.02, 77);
    addTone(b, 0.04, 0.13, f, f * 1.05, 0.5f, 1, 0.005, 0.09);
    addTone(b, 0.19, 0.20, f * step, f * step * 1.02, 0.5f, 1, 0.005, 0.12);
    addTone(b, 0.19, 0.20, f * step * 2, f * step * 2, 0.12f, 0, 0.005, 0.08);
    return b;
}

std::vector<float> shot() {
    auto b = silence(0.22);
    addTone(b, 0.0, 0.2, 1900, 260, 0.7f, 2, 0.001, 0.07);
    addTone(b, 0.0, 0.12, 3100, 900, 0.25f, 0, 0.001, 0.04);
    addNoise(b, 0.0, 0.09, 0.35f, 5000, 0.001, 0.025, 5);
    return b;
}

std::vector<float> chirp(double f0, double f1) {
    auto b = silence(0.2);
    addTone(b, 0.0, 0.07, f0, f0 * 1.2, 0.55f, 0, 0.003, 0.05);
    addTone(b, 0.08, 0.10, f1, f1 * 1.25, 0.55f, 0, 0.003, 0.06);
    return b;
}

std::vector<float> orderBeep(double f, double g) {
    auto b = silence(0.3);
    addTone(b, 0.0, 0.09, f, f, 0.5f, 1, 0.003, 0.06);
    addTone(b, 0.11, 0.16, g, g * 0.98, 0.5f, 1, 0.003, 0.09);
    return b;
}

std::vector<float> explosion() {
    auto b = silence(1.3);
    addNoise(b, 0.0, 1.3, 1.0f, 900, 0.004, 0.35, 1234);
    addNoise(b, 0.0, 0.25, 0.5f, 4000, 0.001, 0.06, 99);
    addTone(b, 0.0, 1.0, 90, 35, 0.6f, 0, 0.005, 0.3);
    return b;
}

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
    addTone(b, 1.33, 1.40, 130.81, 130.81, 0.3f, 0, 0.05, 1.2);
    return b;
}

std::vector<float> click() {
    auto b = silence(0.05);
    addTone(b, 0.0, 0.035, 1800, 1200, 0.6f, 0, 0.0005, 0.008);
    addNoise(b, 0.0, 0.02, 0.3f, 6000, 0.0005, 0.004, 3);
    return b;
}

std::vector<float> refusal() {
    auto b = silence(0.42);
    addTone(b, 0.0, 0.15, 140, 130, 0.6f, 1, 0.004, 0.2);
    addTone(b, 0.0, 0.15, 147, 137, 0.4f, 2, 0.004, 0.2);
    addTone(b, 0.2, 0.2, 120, 110, 0.6f, 1, 0.004, 0.25);
    addTone(b, 0.2, 0.2, 126, 116, 0.4f, 2, 0.004, 0.25);
    return b;
}

}  // namespace

std::vector<float> makeEffect(int n) {
    std::vector<float> b;
    switch (n) {
    case 1: b = acknowledge(520, 1.335); break;   // "Of course", "I'll kill him!!!!"
    case 2: b = shot(); break;
    case 3: b = chirp(900, 1350); break;          // own cruisers selected
    case 4: b = acknowledge(330, 1.5); break;     // "My lord!", "DIE!!!"
    case 5: b = orderBeep(700, 1050); break;      // order to a point
    case 6: b = orderBeep(880, 660); break;
    case 7: b = chirp(1200, 900); break;          // selected, the other choice
    case 8: b = explosion(); break;
    case 9: b = fanfare(); break;
    case 10: b = click(); break;
    case 11: b = refusal(); break;
    default: return b;
    }
    finish(b, n == 10 ? 0.5f : 0.63f);
    return b;
}
