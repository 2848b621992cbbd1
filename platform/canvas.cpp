// Canvas raster operations over 32-bit pixels: fills, rectangle copies in
// plain, AND and OR modes, pen lines, ellipses, rectangles, pixels and text.
// Each operation can be limited to a band of rows, so that a recorded frame
// can be drawn band by band (platform/draw_list).
#include "platform/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/draw_list.h"
#include "platform/font.h"

namespace platform {

namespace {

// Left inset of row j of an ellipse inscribed in a w x h box: the row covers
// columns inset .. w-1-inset. A row outside the box is empty (inset w).
// A pixel belongs to the ellipse when its centre lies inside; every row keeps
// at least its middle pixel(s) and the middle row(s) span the full width, so
// the shape touches all four sides of its box. Symmetric by construction.
int64_t ellipseInset(int64_t w, int64_t h, int64_t j) {
    if (j < 0 || j >= h) return w;
    const int64_t jm = std::min(j, h - 1 - j);
    if (jm >= (h - 1) / 2) return 0;
    const double a = double(w) / 2.0, b = double(h) / 2.0;
    const double dy = (double(jm) + 0.5 - b) / b;
    const double halfWidth = a * std::sqrt(std::max(0.0, 1.0 - dy * dy));
    const double inset = std::ceil(a - halfWidth - 0.5 - 1e-9);
    return std::clamp(int64_t(inset), int64_t(0), (w - 1) / 2);
}

// Horizontal run of pixels xa..xb (both included) on row y, clipped.
void fillRun(uint32_t* px, int w, int64_t y, int64_t xa, int64_t xb, Colour c) {
    xa = std::max<int64_t>(xa, 0);
    xb = std::min<int64_t>(xb, w - 1);
    if (xa > xb) return;
    std::fill_n(px + static_cast<size_t>(y) * w + xa, xb - xa + 1, c & 0xFFFFFFu);
}

int clampRow(int64_t v, int lo, int hi) { return static_cast<int>(std::clamp<int64_t>(v, lo, hi)); }

}  // namespace

// Everything but the pixels and the deferral.
void Bitmap::takeSettings(const Bitmap& o) {
    penColour = o.penColour;
    penStyle = o.penStyle;
    brushColour = o.brushColour;
    brushStyle = o.brushStyle;
    copyMode = o.copyMode;
    font = o.font;
    w_ = o.w_;
    h_ = o.h_;
    penX_ = o.penX_;
    penY_ = o.penY_;
}

Bitmap::Bitmap(const Bitmap& o) { *this = o; }
Bitmap::Bitmap(Bitmap&& o) noexcept { *this = std::move(o); }

Bitmap& Bitmap::operator=(const Bitmap& o) {
    if (this == &o) return *this;
    o.flushDeferred();
    flushDeferred();
    takeSettings(o);
    px_ = o.px_;
    return *this;
}

Bitmap& Bitmap::operator=(Bitmap&& o) noexcept {
    if (this == &o) return *this;
    o.flushDeferred();
    flushDeferred();
    takeSettings(o);
    px_ = std::move(o.px_);
    o.w_ = o.h_ = 0;
    o.px_.clear();
    return *this;
}

void Bitmap::setSize(int w, int h) {
    flushDeferred();
    w_ = std::max(0, w);
    h_ = std::max(0, h);
    px_.assign(static_cast<size_t>(w_) * static_cast<size_t>(h_), 0u);
    if (px_.capacity() > px_.size()) px_.shrink_to_fit();  // a smaller bitmap gives its memory back
}

// ---- deferred drawing ------------------------------------------------------

void Bitmap::beginDeferred(DrawList& list) {
    flushDeferred();
    list_ = &list;
}

void Bitmap::endDeferred() {
    flushDeferred();
    list_ = nullptr;
}

void Bitmap::flushDeferred() const {
    if (list_ == nullptr) return;
    drainDeferred();
    // Whatever reads or draws the pixels now is not recorded: covered rows
    // take it, and the calls after it, until the promised fill.
    list_->uncover();
}

void Bitmap::drainDeferred() const {
    if (list_->empty()) return;
    // Drawing happens on the pixels; the list is detached meanwhile so that
    // what it draws does not record again.
    DrawList* list = list_;
    list_ = nullptr;
    list->execute(const_cast<Bitmap&>(*this));
    list_ = list;
}

void Bitmap::record(const DrawCommand& c) {
    if (c.top >= c.bottom) return;  // nothing on any row
    if (list_->full()) drainDeferred();  // only room is made: the covers stay
    list_->add(c);
    list_->stream(*this);
}

void Bitmap::recordCustom(const DrawCommand& c) {
    DrawCommand k = c;
    k.op = DrawCommand::Op::Custom;
    k.top = std::max(k.top, 0);
    k.bottom = std::min(k.bottom, h_);
    record(k);
}

void Bitmap::replay(const DrawCommand& c, int top, int bottom) {
    top = std::max(top, c.top);
    bottom = std::min(bottom, c.bottom);
    if (top >= bottom) return;
    switch (c.op) {
    case DrawCommand::Op::Fill:
    case DrawCommand::Op::Cover: fillRows(c.x1, c.y1, c.x2, c.y2, c.colour, top, bottom); break;
    case DrawCommand::Op::Copy:
        copyRows(c.x1, c.y1, *static_cast<const Bitmap*>(c.source), c.sx, c.sy, c.x2, c.y2, c.mode, top, bottom);
        break;
    case DrawCommand::Op::Line: lineRows(c.x1, c.y1, c.x2, c.y2, c.colour, top, bottom); break;
    case DrawCommand::Op::Ellipse:
        ellipseRows(c.x1, c.y1, c.x2, c.y2, c.fill, c.outline, c.colour, c.colour2, top, bottom);
        break;
    case DrawCommand::Op::Pixel: px_[static_cast<size_t>(c.y1) * w_ + c.x1] = c.colour & 0xFFFFFFu; break;
    case DrawCommand::Op::Custom: c.custom(*this, top, bottom, c); break;
    }
}

// ---- pixels ------------------------------------------------------------------

Colour Bitmap::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return 0;
    flushDeferred();
    return px_[static_cast<size_t>(y) * w_ + x];
}

void Bitmap::setPixel(int x, int y, Colour c) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    if (list_ != nullptr) {
        DrawCommand k;
        k.op = DrawCommand::Op::Pixel;
        k.x1 = x;
        k.y1 = y;
        k.colour = c;
        k.top = y;
        k.bottom = y + 1;
        record(k);
        return;
    }
    px_[static_cast<size_t>(y) * w_ + x] = c & 0xFFFFFFu;
}

// ---- fills -------------------------------------------------------------------

namespace {

// A fill or a cover of (x1, y1)-(x2, y2), already inside the bitmap.
DrawCommand fillCommand(DrawCommand::Op op, int x1, int y1, int x2, int y2, Colour c) {
    DrawCommand k;
    k.op = op;
    k.x1 = x1;
    k.y1 = y1;
    k.x2 = x2;
    k.y2 = y2;
    k.colour = c;
    k.top = y1;
    k.bottom = y2;
    return k;
}

}  // namespace

void Bitmap::fillRect(int x1, int y1, int x2, int y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, w_);
    y2 = std::min(y2, h_);
    if (x1 >= x2 || y1 >= y2) return;
    if (list_ != nullptr) {
        record(fillCommand(DrawCommand::Op::Fill, x1, y1, x2, y2, brushColour));
        return;
    }
    fillRows(x1, y1, x2, y2, brushColour, 0, h_);
}

void Bitmap::coverRows(int y1, int y2, Colour c) {
    if (list_ == nullptr) return;
    y1 = std::max(y1, 0);
    y2 = std::min(y2, h_);
    if (y1 >= y2 || w_ <= 0) return;
    record(fillCommand(DrawCommand::Op::Cover, 0, y1, w_, y2, c));
}

// (x1, y1)-(x2, y2) already inside the bitmap.
void Bitmap::fillRows(int x1, int y1, int x2, int y2, Colour c, int top, int bottom) {
    const int ya = std::max(y1, top), yb = std::min(y2, bottom);
    for (int y = ya; y < yb; ++y) std::fill_n(&px_[static_cast<size_t>(y) * w_ + x1], x2 - x1, c & 0xFFFFFFu);
}

// ---- rectangle copies ----------------------------------------------------------

void Bitmap::copyRect(int dx, int dy, const Bitmap& src, int sx, int sy, int w, int h) {
    // Clip against the source, then the destination (64-bit: no overflow).
    int64_t dX = dx, dY = dy, sX = sx, sY = sy, cw = w, ch = h;
    if (sX < 0) { dX -= sX; cw += sX; sX = 0; }
    if (sY < 0) { dY -= sY; ch += sY; sY = 0; }
    if (dX < 0) { sX -= dX; cw += dX; dX = 0; }
    if (dY < 0) { sY -= dY; ch += dY; dY = 0; }
    cw = std::min({cw, int64_t(src.w_) - sX, int64_t(w_) - dX});
    ch = std::min({ch, int64_t(src.h_) - sY, int64_t(h_) - dY});
    if (cw <= 0 || ch <= 0) return;
    if (list_ != nullptr && &src != this) {
        src.flushDeferred();  // another deferred bitmap as the source: its picture as it stands now
        DrawCommand k;
        k.op = DrawCommand::Op::Copy;
        k.mode = copyMode;
        k.x1 = int(dX);
        k.y1 = int(dY);
        k.x2 = int(cw);
        k.y2 = int(ch);
        k.sx = int(sX);
        k.sy = int(sY);
        k.source = &src;
        k.top = int(dY);
        k.bottom = int(dY + ch);
        record(k);
        return;
    }
    // A copy within the bitmap reads other rows: everything recorded first.
    flushDeferred();
    src.flushDeferred();
    copyRows(int(dX), int(dY), src, int(sX), int(sY), int(cw), int(ch), copyMode, 0, h_);
}

// The rectangle already clipped to both bitmaps; only destination rows in
// [top, bottom) are written.
void Bitmap::copyRows(int dX, int dY, const Bitmap& src, int sX, int sY, int cw, int ch, CopyMode mode, int top,
                      int bottom) {
    // Copying within one bitmap: walk rows and columns so that no source
    // pixel is overwritten before it is read.
    const bool same = &src == this;
    const bool upward = same && dY > sY;
    const bool backward = same && dY == sY && dX > sX;
    const int n = cw;
    const int rFirst = std::max(0, top - dY), rLast = std::min(ch, bottom - dY) - 1;
    for (int i = 0; i <= rLast - rFirst; ++i) {
        const int r = upward ? rLast - i : rFirst + i;
        const uint32_t* s = src.px_.data() + static_cast<size_t>(sY + r) * src.w_ + sX;
        uint32_t* d = px_.data() + static_cast<size_t>(dY + r) * w_ + dX;
        switch (mode) {
        case CopyMode::Copy:
            std::memmove(d, s, static_cast<size_t>(n) * sizeof(uint32_t));
            break;
        case CopyMode::And:
            if (backward) for (int c = n - 1; c >= 0; --c) d[c] &= s[c];
            else for (int c = 0; c < n; ++c) d[c] &= s[c];
            break;
        case CopyMode::Or:
            if (backward) for (int c = n - 1; c >= 0; --c) d[c] |= s[c];
            else for (int c = 0; c < n; ++c) d[c] |= s[c];
            break;
        }
    }
}

// ---- pen lines -------------------------------------------------------------------

void Bitmap::moveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

void Bitmap::lineTo(int x, int y) {
    if (penStyle == PenStyle::Solid) {
        if (list_ != nullptr) {
            DrawCommand k;
            k.op = DrawCommand::Op::Line;
            k.x1 = penX_;
            k.y1 = penY_;
            k.x2 = x;
            k.y2 = y;
            k.colour = penColour;
            k.top = clampRow(std::min<int64_t>(penY_, y), 0, h_);
            k.bottom = clampRow(std::max<int64_t>(penY_, y) + 1, 0, h_);
            record(k);
        } else {
            lineRows(penX_, penY_, x, y, penColour, 0, h_);
        }
    }
    penX_ = x;
    penY_ = y;
}

void Bitmap::lineRows(int x0, int y0, int x, int y, Colour colour, int top, int bottom) {
    // Bresenham in closed form: step i of the major axis puts the minor
    // axis at round(i * minor / major), halves rounded away from the start.
    // Steps 0 .. major-1 are drawn, so the end point is not; only the steps
    // whose major coordinate lies inside the bitmap (and, for a steep line,
    // inside the band) are visited.
    const int64_t ddx = int64_t(x) - x0, ddy = int64_t(y) - y0;
    const int64_t adx = ddx < 0 ? -ddx : ddx, ady = ddy < 0 ? -ddy : ddy;
    const bool xMajor = adx >= ady;
    const int64_t major = xMajor ? adx : ady, minor = xMajor ? ady : adx;
    const int64_t m0 = xMajor ? x0 : y0, n0 = xMajor ? y0 : x0;
    const int64_t ms = (xMajor ? ddx : ddy) < 0 ? -1 : 1;
    const int64_t ns = (xMajor ? ddy : ddx) < 0 ? -1 : 1;
    const int64_t low = xMajor ? 0 : top, high = xMajor ? w_ : bottom;  // major coordinates to visit
    int64_t first = 0, last = major - 1;
    if (ms > 0) {
        first = std::max(first, low - m0);
        last = std::min(last, high - 1 - m0);
    } else {
        first = std::max(first, m0 - (high - 1));
        last = std::min(last, m0 - low);
    }
    if (first > last) return;
    const uint32_t c = colour & 0xFFFFFFu;
    // step = (2 i minor + major) div (2 major): divided once at the first
    // step, then carried along, the remainder gaining 2 minor (at most one
    // 2 major) a step.
    const int64_t twoMajor = 2 * major, twoMinor = 2 * minor;
    const __int128 num = __int128(2) * first * minor + major;
    int64_t step = int64_t(num / twoMajor), rest = int64_t(num % twoMajor);
    for (int64_t i = first; i <= last; ++i) {
        const int64_t m = m0 + ms * i, n = n0 + ns * step;
        const int64_t px = xMajor ? m : n, py = xMajor ? n : m;
        if (px >= 0 && py >= top && px < w_ && py < bottom) px_[static_cast<size_t>(py) * w_ + px] = c;
        rest += twoMinor;
        if (rest >= twoMajor) {
            rest -= twoMajor;
            step += 1;
        }
    }
}

// ---- ellipses and rectangles -----------------------------------------------------

void Bitmap::ellipse(int x1, int y1, int x2, int y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (int64_t(x2) - x1 <= 0 || int64_t(y2) - y1 <= 0) return;
    const bool fill = brushStyle == BrushStyle::Solid, outline = penStyle == PenStyle::Solid;
    if (!fill && !outline) return;
    if (list_ != nullptr) {
        DrawCommand k;
        k.op = DrawCommand::Op::Ellipse;
        k.fill = fill;
        k.outline = outline;
        k.x1 = x1;
        k.y1 = y1;
        k.x2 = x2;
        k.y2 = y2;
        k.colour = brushColour;
        k.colour2 = penColour;
        k.top = clampRow(y1, 0, h_);
        k.bottom = clampRow(y2, 0, h_);
        record(k);
        return;
    }
    ellipseRows(x1, y1, x2, y2, fill, outline, brushColour, penColour, 0, h_);
}

void Bitmap::ellipseRows(int x1, int y1, int x2, int y2, bool fill, bool outline, Colour brush, Colour pen, int top,
                         int bottom) {
    const int64_t w = int64_t(x2) - x1, h = int64_t(y2) - y1;
    // A box at most two pixels across has no inside: a 1-pixel outline would
    // cover it whole, so such tiny ellipses (small stars) show their fill.
    const bool tiny = w <= 2 || h <= 2;
    const int64_t jFirst = std::max<int64_t>(0, int64_t(top) - y1);
    const int64_t jLast = std::min<int64_t>(h - 1, int64_t(bottom) - 1 - y1);
    uint32_t* px = px_.data();
    for (int64_t j = jFirst; j <= jLast; ++j) {
        const int64_t y = y1 + j;
        const int64_t l = ellipseInset(w, h, j), r = w - 1 - l;
        if (tiny || !outline) {
            fillRun(px, w_, y, x1 + l, x1 + r, fill ? brush : pen);
            continue;
        }
        // The outline is every pixel with a 4-neighbour outside the shape;
        // the rest is the inside.
        const int64_t in = std::max({l + 1, ellipseInset(w, h, j - 1), ellipseInset(w, h, j + 1)});
        const int64_t inR = w - 1 - in;
        if (in > inR) {
            fillRun(px, w_, y, x1 + l, x1 + r, pen);
            continue;
        }
        if (fill) fillRun(px, w_, y, x1 + in, x1 + inR, brush);
        fillRun(px, w_, y, x1 + l, x1 + in - 1, pen);
        fillRun(px, w_, y, x1 + inR + 1, x1 + r, pen);
    }
}

void Bitmap::rectangle(int x1, int y1, int x2, int y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (x1 == x2 || y1 == y2) return;
    const Colour saved = brushColour;
    if (penStyle == PenStyle::Clear) {
        if (brushStyle == BrushStyle::Solid) fillRect(x1, y1, x2, y2);
        return;
    }
    if (brushStyle == BrushStyle::Solid) fillRect(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
    brushColour = penColour;
    fillRect(x1, y1, x2, y1 + 1);
    fillRect(x1, y2 - 1, x2, y2);
    fillRect(x1, y1, x1 + 1, y2);
    fillRect(x2 - 1, y1, x2, y2);
    brushColour = saved;
}

// ---- text --------------------------------------------------------------------------

void Bitmap::textOut(int x, int y, std::string_view text) {
    // Glyphs are drawn at once (the glyph cache belongs to this thread):
    // what was recorded comes first.
    flushDeferred();
    if (brushStyle == BrushStyle::Solid) {
        const int64_t x2 = std::min<int64_t>(int64_t(x) + textWidth(text), INT32_MAX);
        const int64_t y2 = std::min<int64_t>(int64_t(y) + textHeight(text), INT32_MAX);
        int xa = x, ya = y, xb = int(x2), yb = int(y2);
        if (xa > xb) std::swap(xa, xb);
        if (ya > yb) std::swap(ya, yb);
        xa = std::max(xa, 0);
        ya = std::max(ya, 0);
        xb = std::min(xb, w_);
        yb = std::min(yb, h_);
        if (xa < xb && ya < yb) fillRows(xa, ya, xb, yb, brushColour, 0, h_);
    }
    drawText(*this, x, y, font, text);
}

int Bitmap::textWidth(std::string_view text) const { return measureTextWidth(font, text); }
int Bitmap::textHeight(std::string_view) const { return measureTextHeight(font); }

}  // namespace platform
