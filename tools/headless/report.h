// The headless driver's --report: one JSON object with the state after the
// run and the four logs (messages, sounds, music, message boxes).
#pragma once

#include <string>
#include <vector>

#include "app/window.h"
#include "platform/headless/headless_services.h"

struct MessageEntry {
    int tick;
    std::string text;
};

// Texts are the game's single-byte strings: quotes, backslashes, control
// characters and bytes from 0x7F up are escaped (\u00XX for Latin-1).
std::string jsonString(const std::string& text);

// The report's text. Booleans of the window (timers, panels) are JSON
// booleans; the game's byte flags and counters are numbers.
std::string buildReport(const TfrmZrStart& window, const HeadlessServices& services,
                        const std::vector<MessageEntry>& messages, uint64_t seed);
