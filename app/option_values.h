// The checks of the option values shared by the game and the headless
// driver. Each returns "" when the text is good (and stores the value), else
// what is wrong with it, for a message that names the option.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// text in double quotes for a message line: control characters written as
// \n or \xNN, and a text of more than 60 characters cut to its start and end
// with its length said, so that any value keeps the line one short line.
std::string quotedValue(std::string_view text);

// "WxH" with W in minW..maxW and H in minH..maxH.
std::string parseScreenSize(const std::string& text, int minW, int minH, int maxW, int maxH, int& w, int& h);
// "1" to "4" or "auto" (then scale is 0).
std::string parseScale(const std::string& text, int& scale);
// 0.5, 1, 2, 4 or 8.
std::string parseSpeed(const std::string& text, double& speed);
// A whole number lo..hi.
std::string parseWhole(const std::string& text, long long lo, long long hi, long long& value);
// Any unsigned 64-bit number.
std::string parseSeed(const std::string& text, uint64_t& seed);
// A number of minutes: 0, or 0.01 to 1440.
std::string parseMinutes(const std::string& text, double& minutes);
