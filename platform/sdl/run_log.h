// The real game's logs for tools outside, written only when the environment
// names their file; each line is appended and flushed at once, so a reader
// sees it:
//   VEKORATH_TICK_LOG=FILE: after every tick, the number of main-timer ticks
//     run so far, so that a tool can count the game's rate;
//   VEKORATH_FRAME_LOG=FILE: for every frame put in the window,
//     WALL_US CPU_US TICKS
//     the wall clock (microseconds since the epoch, comparable with the clock
//     of the shell that started the game), the CPU time of the whole process
//     so far (all its threads, microseconds) and the ticks run so far, for
//     the time to the first frame, the frame intervals and the cost of play.
#pragma once

#include <cstdio>

class RunLog {
public:
    enum class Lines { Ticks, Frames };

    // path null or "": off.
    RunLog(const char* path, Lines lines);
    ~RunLog();
    RunLog(const RunLog&) = delete;
    RunLog& operator=(const RunLog&) = delete;

    void note(int ticks);

private:
    std::FILE* file_ = nullptr;
    Lines lines_;
};
