// A debugging aid of the real game: with VEKORATH_TICK_LOG=FILE in the
// environment, the number of main-timer ticks run so far is appended to FILE
// as a line after every tick, so that a tool outside can count the game's
// rate. Nothing is written without the variable.
#pragma once

#include <cstdio>
#include <string>

class TickLog {
public:
    // path "" : off.
    explicit TickLog(const std::string& path);
    ~TickLog();
    TickLog(const TickLog&) = delete;
    TickLog& operator=(const TickLog&) = delete;

    void note(int ticks);

private:
    std::FILE* file_ = nullptr;
};
