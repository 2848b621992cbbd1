// The eleven effect sounds "Vek1.wav" .. "Vek11.wav", made from code.
#pragma once

#include <vector>

// Samples of effect n (1..11) at SampleRate, mono.
std::vector<float> makeEffect(int n);
