// DrawList::execute: the recorded calls drawn band by band on the worker pool.
// Rows that a later fill covers from edge to edge (the clear, the fog over
// unexplored space) start at that fill: what came before cannot show there.
#include "platform/draw_list.h"

#include <algorithm>

#include "platform/worker_pool.h"

namespace platform {

namespace {

// Bands of this many rows: enough of them to keep every worker busy when the
// drawing crowds into part of the picture.
constexpr int BandRows = 48;
// Below this many pixels the threads cost more than they save.
constexpr int64_t SharedPixels = 200000;

}  // namespace

void DrawList::execute(Bitmap& dst) {
    if (commands_.empty()) return;
    const int w = dst.width(), h = dst.height();
    const int n = static_cast<int>(commands_.size());
    const int bands = std::max(1, (h + BandRows - 1) / BandRows);
    auto drawBand = [&](int b) {
        const int top = b * BandRows, bottom = std::min(h, top + BandRows);
        // The last edge-to-edge fill of every row of the band.
        int coveredFrom[BandRows];
        std::fill(coveredFrom, coveredFrom + (bottom - top), 0);
        for (int k = 0; k < n; ++k) {
            const DrawCommand& c = commands_[static_cast<size_t>(k)];
            if (c.op != DrawCommand::Op::Fill || c.x1 != 0 || c.x2 != w) continue;
            const int ya = std::max(top, c.y1), yb = std::min(bottom, c.y2);
            for (int y = ya; y < yb; ++y) coveredFrom[y - top] = k;
        }
        // Runs of rows with the same first call, each drawn from that call on.
        for (int ra = top; ra < bottom;) {
            const int first = coveredFrom[ra - top];
            int rb = ra + 1;
            while (rb < bottom && coveredFrom[rb - top] == first) ++rb;
            for (int k = first; k < n; ++k) {
                const DrawCommand& c = commands_[static_cast<size_t>(k)];
                if (c.bottom <= ra || c.top >= rb) continue;
                dst.replay(c, ra, rb);
            }
            ra = rb;
        }
    };
    WorkerPool& pool = WorkerPool::shared();
    if (pool.workerCount() > 0 && int64_t(w) * h >= SharedPixels && bands > 1) {
        pool.run(bands, drawBand);
    } else {
        for (int b = 0; b < bands; ++b) drawBand(b);
    }
    commands_.clear();
}

}  // namespace platform
