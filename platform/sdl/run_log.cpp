// RunLog: one line a tick or a frame.
#include "platform/sdl/run_log.h"

#include <ctime>

namespace {

// Widened before multiplying, so the product is computed in long long. 2 s and 500000 ns give
// 2000500.
long long microseconds(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

}  // namespace

RunLog::RunLog(const char* path, Lines lines) : lines_(lines) {
    // "a" keeps earlier runs' lines; "e" closes the file in programs started by exec. If opening
    // fails, file_ stays null and note() does nothing.
    if (path != nullptr && *path != '\0') file_ = std::fopen(path, "ae");
}

RunLog::~RunLog() {
    if (file_ != nullptr) std::fclose(file_);
}

void RunLog::note(int ticks) {
    if (file_ == nullptr) return;
    if (lines_ == Lines::Ticks)
        std::fprintf(file_, "%d\n", ticks);
    else
        std::fprintf(file_, "%lld %lld %d\n", microseconds(CLOCK_REALTIME), microseconds(CLOCK_PROCESS_CPUTIME_ID),
                     ticks);
    std::fflush(file_);
}
