// DrawList: the drawing calls on a bitmap recorded in order and drawn later,
// the bitmap's rows shared out among the worker threads. Every operation
// writes each row from that row's pixels alone, so drawing band by band, all
// calls in their order in every band, gives the very pixels of drawing them
// one after another.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/canvas.h"

namespace platform {

struct DrawCommand {
    // Cover: a fill of rows [y1, y2) from edge to edge, after which no later
    // call is drawn on those rows (Bitmap::coverRows).
    enum class Op : uint8_t { Fill, Copy, Line, Ellipse, Pixel, Custom, Cover };
    // A drawing of another module (a sprite): draws rows [top, bottom) only.
    using Custom = void (*)(Bitmap& dst, int top, int bottom, const DrawCommand& c);

    Op op = Op::Fill;
    CopyMode mode = CopyMode::Copy;  // copy: the copy mode
    bool fill = false, outline = false;  // ellipse: brush and pen in use
    // Fill, ellipse and cover: the box (x2, y2 excluded); line: from (x1, y1) to
    // (x2, y2); copy: destination (x1, y1), size x2 x y2; pixel and custom:
    // the position.
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int32_t sx = 0, sy = 0;              // copy: the source corner
    Colour colour = 0, colour2 = 0;      // fill, line, pixel: the colour; ellipse: brush, pen; custom: any
    const void* source = nullptr;        // copy: the source bitmap; custom: what it draws
    Custom custom = nullptr;
    int32_t top = 0, bottom = 0;         // the rows it may change: [top, bottom)
};

// Test switch: false draws everything only when the list is executed.
extern bool streamDrawing;

class DrawList {
public:
    static constexpr int Capacity = 32768;  // a full list is drawn and emptied
    static constexpr int BandRows = 48;     // a band of rows is one part of a drawing job
    static constexpr int MaxBands = 256;    // taller pictures are drawn only when executed
    static constexpr int StreamBatch = 256;  // calls recorded between two drawing jobs

    DrawList() { commands_.reserve(Capacity); }
    ~DrawList();
    // A copy holds the same calls, none of them handed out for drawing.
    DrawList(const DrawList& other) : DrawList() { commands_ = other.commands_; }
    DrawList& operator=(const DrawList& other);
    bool full() const { return commands_.size() >= Capacity; }
    bool empty() const { return commands_.empty(); }
    void add(const DrawCommand& c) {
        commands_.push_back(c);
        coverWaiting_ |= c.op == DrawCommand::Op::Cover;
    }
    // While calls are still being recorded, the worker threads draw those
    // recorded so far on dst, band by band, whenever they are free. Each
    // band keeps its calls' order, so the picture is the same. A cover goes
    // out at once: the sooner its rows are filled, the less waits at the end.
    void stream(Bitmap& dst) {
        if (streamDrawing && (coverWaiting_ || static_cast<int>(commands_.size()) - streamedTo_ >= StreamBatch))
            streamOn(dst);
    }
    // Draws every recorded call on dst, in bands of rows spread over the
    // worker pool, and empties the list. Allocates nothing. Rows covered
    // (Op::Cover) stay closed to the calls recorded after, until uncover.
    void execute(Bitmap& dst);
    // Opens the covered rows again: the end of a deferred drawing.
    void uncover();

private:
    // The calls recorded up to `to` drawn on band b from where it stands.
    struct CatchUp {
        DrawList* list = nullptr;
        Bitmap* dst = nullptr;
        const DrawCommand* calls = nullptr;
        int to = 0;
        void operator()(int b) const;
    };
    void streamOn(Bitmap& dst);
    // Call c drawn on the rows [top, bottom) of band b that no earlier cover
    // has closed; a cover then closes its rows.
    void replayOpen(Bitmap& dst, const DrawCommand& c, int b, int top, int bottom);

    std::vector<DrawCommand> commands_;
    // Streaming: the bitmap drawn on, the calls handed out so far, and where
    // each band stands. Only the part of band b touches drawnTo_[b].
    Bitmap* streamTarget_ = nullptr;
    int streamedTo_ = 0;
    bool coverWaiting_ = false;  // a cover recorded since the last call handed out
    int drawnTo_[MaxBands] = {};
    // The covered rows of every band, bit r for row b * BandRows + r; only
    // the part of band b touches covered_[b].
    uint64_t covered_[MaxBands] = {};
    CatchUp catchUp_;
};

}  // namespace platform
