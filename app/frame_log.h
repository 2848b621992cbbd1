// A measuring aid of the real game: with VEKORATH_FRAME_LOG=FILE in the
// environment, every frame put in the window appends a line to FILE:
//   WALL_US CPU_US TICKS
// the wall clock (microseconds since the epoch, comparable with the clock of
// the shell that started the game), the CPU time of the whole process so far
// (all its threads, microseconds) and the ticks run so far. A tool outside
// reads the time to the first frame, the frame intervals and the cost of a
// stretch of play from it. Nothing is written without the variable.
#pragma once

#include <cstdio>
#include <string>

class FrameLog {
public:
    // path "" : off.
    explicit FrameLog(const std::string& path);
    ~FrameLog();
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;

    void note(int ticks);

private:
    std::FILE* file_ = nullptr;
};
