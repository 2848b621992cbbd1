// TickLog: one line a tick, flushed at once so a reader sees it.
#include "app/tick_log.h"

TickLog::TickLog(const std::string& path) {
    if (!path.empty()) file_ = std::fopen(path.c_str(), "ae");
}

TickLog::~TickLog() {
    if (file_ != nullptr) std::fclose(file_);
}

void TickLog::note(int ticks) {
    if (file_ == nullptr) return;
    std::fprintf(file_, "%d\n", ticks);
    std::fflush(file_);
}
