// DrawList::execute: the recorded calls drawn band by band on the worker pool.
#include "platform/draw_list.h"

#include <algorithm>

#include "platform/worker_pool.h"

namespace platform {

namespace {

// Bands of about this many rows: enough of them to keep every worker busy
// when the drawing crowds into part of the picture.
constexpr int BandRows = 48;
// Below this many pixels the threads cost more than they save.
constexpr int64_t SharedPixels = 200000;

}  // namespace

void DrawList::execute(Bitmap& dst) {
    if (commands_.empty()) return;
    const int h = dst.height();
    WorkerPool& pool = WorkerPool::shared();
    const bool share = pool.workerCount() > 0 && int64_t(dst.width()) * h >= SharedPixels;
    const int bands = share ? std::max(1, (h + BandRows - 1) / BandRows) : 1;
    auto drawBand = [&](int b) {
        const int top = static_cast<int>(int64_t(h) * b / bands);
        const int bottom = static_cast<int>(int64_t(h) * (b + 1) / bands);
        for (const DrawCommand& c : commands_) {
            if (c.bottom <= top || c.top >= bottom) continue;
            dst.replay(c, top, bottom);
        }
    };
    if (bands == 1) drawBand(0);
    else pool.run(bands, drawBand);
    commands_.clear();
}

}  // namespace platform
