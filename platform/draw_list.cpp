// DrawList::execute: the recorded calls drawn band by band on the worker pool.
// Rows that a later fill covers from edge to edge (the clear, the fog over
// unexplored space) start at that fill: what came before cannot show there.
// Rows covered ahead (a fill promised for the end, drawn at once) take no
// later call at all.
#include "platform/draw_list.h"

#include <algorithm>
#include <bit>

#include "platform/worker_pool.h"

namespace platform {

bool streamDrawing = true;

namespace {

// Below this many pixels the threads cost more than they save.
constexpr int64_t SharedPixels = 200000;

int bandsOf(int h) { return std::max(1, (h + DrawList::BandRows - 1) / DrawList::BandRows); }

static_assert(DrawList::BandRows <= 64, "a band's covered rows are the bits of one word");

// Bits [a, e) of a word.
uint64_t rowBits(int a, int e) {
    const uint64_t upTo = e >= 64 ? ~uint64_t{0} : (uint64_t{1} << e) - 1;
    return upTo & ~((uint64_t{1} << a) - 1);
}

}  // namespace

DrawList::~DrawList() {
    // A job still drawing reads these calls.
    if (streamTarget_ != nullptr) WorkerPool::shared().finishPosted();
}

DrawList& DrawList::operator=(const DrawList& other) {
    if (this == &other) return *this;
    if (streamTarget_ != nullptr) WorkerPool::shared().finishPosted();
    commands_ = other.commands_;  // within the reserved room: no allocation
    streamTarget_ = nullptr;
    streamedTo_ = 0;
    coverWaiting_ = false;
    std::fill(drawnTo_, drawnTo_ + MaxBands, 0);
    uncover();
    return *this;
}

void DrawList::uncover() { std::fill(covered_, covered_ + MaxBands, uint64_t{0}); }

void DrawList::replayOpen(Bitmap& dst, const DrawCommand& c, int b, int top, int bottom) {
    top = std::max(top, c.top);
    bottom = std::min(bottom, c.bottom);
    if (top >= bottom) return;
    if (b >= MaxBands) {
        dst.replay(c, top, bottom);  // no room to keep covers: everything is drawn, the promised fill included
        return;
    }
    const int bandTop = b * BandRows;
    const uint64_t rows = rowBits(top - bandTop, bottom - bandTop);
    // A cover is drawn on covered rows too: it is their end, as promised now.
    uint64_t open = c.op == DrawCommand::Op::Cover ? rows : rows & ~covered_[b];
    if (open == rows) {
        dst.replay(c, top, bottom);
    } else {
        while (open != 0) {
            const int a = std::countr_zero(open);
            const int e = a + std::countr_one(open >> a);
            dst.replay(c, bandTop + a, bandTop + e);
            open &= ~rowBits(a, e);
        }
    }
    if (c.op == DrawCommand::Op::Cover) covered_[b] |= rows;
}

void DrawList::CatchUp::operator()(int b) const {
    const int top = b * BandRows, bottom = std::min(dst->height(), top + BandRows);
    int& from = list->drawnTo_[b];
    for (int k = from; k < to; ++k) {
        const DrawCommand& c = calls[k];
        if (c.bottom <= top || c.top >= bottom) continue;
        list->replayOpen(*dst, c, b, top, bottom);
    }
    from = to;
}

void DrawList::streamOn(Bitmap& dst) {
    WorkerPool& pool = WorkerPool::shared();
    const int bands = bandsOf(dst.height());
    if (pool.workerCount() == 0 || int64_t(dst.width()) * dst.height() < SharedPixels || bands < 2 ||
        bands > MaxBands) {
        coverWaiting_ = false;  // never streamed: all is drawn when executed
        return;
    }
    if (streamTarget_ != nullptr && streamTarget_ != &dst) return;
    // One job at a time: while one draws, the calls wait for the next.
    if (pool.postedBusy()) return;
    pool.finishPosted();
    streamTarget_ = &dst;
    streamedTo_ = static_cast<int>(commands_.size());
    coverWaiting_ = false;
    catchUp_ = CatchUp{this, &dst, commands_.data(), streamedTo_};
    pool.post(bands, catchUp_);
}

void DrawList::execute(Bitmap& dst) {
    WorkerPool& pool = WorkerPool::shared();
    const bool streamed = streamTarget_ != nullptr;
    if (streamed) pool.finishPosted();
    // Another bitmap than the one streamed to cannot happen (a bitmap draws
    // its list before it changes); a list keeps one bitmap until executed.
    if (commands_.empty()) {
        streamTarget_ = nullptr;
        streamedTo_ = 0;
        coverWaiting_ = false;
        std::fill(drawnTo_, drawnTo_ + MaxBands, 0);
        return;
    }
    const int w = dst.width(), h = dst.height();
    const int n = static_cast<int>(commands_.size());
    const int bands = bandsOf(h);
    auto drawBand = [&](int b) {
        const int top = b * BandRows, bottom = std::min(h, top + BandRows);
        const int drawn = streamed && b < MaxBands ? drawnTo_[b] : 0;
        // The last edge-to-edge fill of every row of the band among the calls
        // not drawn yet.
        int coveredFrom[BandRows];
        std::fill(coveredFrom, coveredFrom + (bottom - top), drawn);
        for (int k = drawn; k < n; ++k) {
            const DrawCommand& c = commands_[static_cast<size_t>(k)];
            if ((c.op != DrawCommand::Op::Fill && c.op != DrawCommand::Op::Cover) || c.x1 != 0 || c.x2 != w) continue;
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
                replayOpen(dst, c, b, ra, rb);
            }
            ra = rb;
        }
    };
    if (pool.workerCount() > 0 && int64_t(w) * h >= SharedPixels && bands > 1) {
        pool.run(bands, drawBand);
    } else {
        for (int b = 0; b < bands; ++b) drawBand(b);
    }
    commands_.clear();
    streamTarget_ = nullptr;
    streamedTo_ = 0;
    coverWaiting_ = false;
    std::fill(drawnTo_, drawnTo_ + MaxBands, 0);
}

}  // namespace platform
