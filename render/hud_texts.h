// Texts of the heads-up display that follow from the state: the date line,
// the sector names, a cruiser's activity, rank and callsign.
#pragma once

#include <string>
#include <string_view>

#include "state/game_state.h"

// Appends "month, day, year. hour:minute", numbers without leading zeros.
void appendDateLine(const GameState& s, std::string& out);
// The Symbol-face letter of a world column: 'a' + x / 4096, kept to 'a'..'p'.
char sectorLetter(int32_t x);
// constellationNames of a world row y / 4096, kept to the table's 16 rows.
const std::string& constellationName(const GameState& s, int32_t y);
// "Defending", "Attacking", "Escorting", "Flying" or "Waiting".
std::string_view activityName(const GameState& s, const GameObject& o);
// "Suicide" for a Cloyster-13, else the rank name; ranks above the last show "Marshal".
std::string_view rankText(const GameState& s, const GameObject& o);
