// FrameLog: one line a frame, flushed at once so a reader sees it.
#include "app/frame_log.h"

#include <ctime>

namespace {

long long microseconds(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

}  // namespace

FrameLog::FrameLog(const std::string& path) {
    if (!path.empty()) file_ = std::fopen(path.c_str(), "ae");
}

FrameLog::~FrameLog() {
    if (file_ != nullptr) std::fclose(file_);
}

void FrameLog::note(int ticks) {
    if (file_ == nullptr) return;
    std::fprintf(file_, "%lld %lld %d\n", microseconds(CLOCK_REALTIME), microseconds(CLOCK_PROCESS_CPUTIME_ID), ticks);
    std::fflush(file_);
}
