// Bitmap and canvas over 32-bit pixels (0x00RRGGBB): the raster operations the
// game draws with. Pure C++, no window system, so every rule is testable.
//
// Rectangles are given as (x1, y1, x2, y2) with the right and bottom edges
// excluded, as the game's drawing rules expect. Everything is clipped to the
// bitmap; nothing here allocates except setSize.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

using Colour = uint32_t;  // 0x00RRGGBB

constexpr Colour rgb(int r, int g, int b) {
    return (Colour(r & 255) << 16) | (Colour(g & 255) << 8) | Colour(b & 255);
}
constexpr int red(Colour c) { return int((c >> 16) & 255); }
constexpr int green(Colour c) { return int((c >> 8) & 255); }
constexpr int blue(Colour c) { return int(c & 255); }

constexpr Colour Black = rgb(0, 0, 0);
constexpr Colour White = rgb(255, 255, 255);

enum class CopyMode { Copy, And, Or };
enum class BrushStyle { Solid, Clear };
enum class PenStyle { Solid, Clear };

// The three faces of the game: the window's font, the panel font and the
// Greek-letter face.
enum class FontFace { CourierNew, MsSansSerif, Symbol };

struct FontSpec {
    FontFace face = FontFace::CourierNew;
    int height = 13;         // character height in pixels
    Colour colour = White;
};

class DrawList;
struct DrawCommand;

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int w, int h) { setSize(w, h); }
    // Copies take the picture as drawn, never the deferral.
    Bitmap(const Bitmap& o);
    Bitmap(Bitmap&& o) noexcept;
    Bitmap& operator=(const Bitmap& o);
    Bitmap& operator=(Bitmap&& o) noexcept;
    ~Bitmap() = default;

    // Resizes; the contents become black. Keeps the canvas settings.
    void setSize(int w, int h);
    int width() const { return w_; }
    int height() const { return h_; }
    // The pixels (drawn up to date when drawing is deferred).
    uint32_t* pixels() {
        if (list_ != nullptr) flushDeferred();
        return px_.data();
    }
    const uint32_t* pixels() const {
        if (list_ != nullptr) flushDeferred();
        return px_.data();
    }
    // The pixels as they stand, nothing recorded drawn first: for drawing a
    // recorded call (DrawCommand::Custom), which may run on a worker thread
    // while more calls are being recorded.
    uint32_t* drawingPixels() { return px_.data(); }
    // Pixel at (x, y); 0 outside the bitmap.
    Colour pixel(int x, int y) const;

    // Canvas settings, as a drawing program keeps them between calls.
    Colour penColour = Black;
    PenStyle penStyle = PenStyle::Solid;
    Colour brushColour = White;
    BrushStyle brushStyle = BrushStyle::Solid;
    CopyMode copyMode = CopyMode::Copy;
    FontSpec font;

    // Fills (x1, y1)-(x2, y2), right and bottom excluded, with the brush colour
    // (whatever the brush style).
    void fillRect(int x1, int y1, int x2, int y2);
    // Copies the w x h rectangle at (sx, sy) of src to (dx, dy) with copyMode.
    // Parts outside either bitmap are skipped. src may be this bitmap only when
    // the rectangles do not overlap.
    void copyRect(int dx, int dy, const Bitmap& src, int sx, int sy, int w, int h);
    // Pen lines: moveTo sets the pen position; lineTo draws to (x, y) without
    // the end point and moves the pen there.
    void moveTo(int x, int y);
    void lineTo(int x, int y);
    // Ellipse inscribed in (x1, y1)-(x2, y2), right and bottom excluded:
    // filled with the brush (unless clear), outlined with the pen (unless clear).
    void ellipse(int x1, int y1, int x2, int y2);
    // Rectangle (x1, y1)-(x2, y2), right and bottom excluded: outlined with the
    // pen, inside filled with the brush unless the brush is clear.
    void rectangle(int x1, int y1, int x2, int y2);
    void setPixel(int x, int y, Colour c);
    // The four pixels (x, y) to (x + 1, y + 1), as four setPixel calls.
    void setPixels2x2(int x, int y, Colour c) {
        if (list_ == nullptr && x >= 0 && y >= 0 && x < w_ - 1 && y < h_ - 1) {
            uint32_t* p = px_.data() + static_cast<size_t>(y) * w_ + x;
            p[0] = p[1] = p[w_] = p[w_ + 1] = c & 0xFFFFFFu;
            return;
        }
        // Beyond the largest coordinate nothing is on the bitmap.
        const bool right = x != INT32_MAX, below = y != INT32_MAX;
        setPixel(x, y, c);
        if (right) setPixel(x + 1, y, c);
        if (below) setPixel(x, y + 1, c);
        if (right && below) setPixel(x + 1, y + 1, c);
    }
    // Text at (x, y) (top-left of the text cell) in the current font; with a
    // solid brush the text cell is filled with the brush colour first.
    void textOut(int x, int y, std::string_view text);
    int textWidth(std::string_view text) const;
    int textHeight(std::string_view text) const;

    // Deferred drawing: from beginDeferred on, the drawing calls above are
    // recorded in list (with the settings of the moment) and drawn, rows in
    // parallel, by endDeferred, by a full list, or as soon as anything reads
    // the pixels or draws text. The picture is the same as drawing at once.
    void beginDeferred(DrawList& list);
    void endDeferred();
    void flushDeferred() const;
    bool deferred() const { return list_ != nullptr; }
    // Records a drawing of another module (its rows [c.top, c.bottom), which
    // must not read other rows). Only while deferred.
    void recordCustom(const DrawCommand& c);
    // A promise: rows [y1, y2) end this deferred drawing filled from edge to
    // edge with colour c, by a fill recorded later, and nothing reads them
    // before. They are filled now, and the calls recorded after this one are
    // not drawn on them, as nothing of theirs would show, until anything
    // draws the list to read or draw the pixels at once. Does nothing when
    // not deferred (the fill draws them). Covering rows again promises the
    // new colour instead.
    void coverRows(int y1, int y2, Colour c);

private:
    friend class DrawList;
    void takeSettings(const Bitmap& o);
    void record(const DrawCommand& c);
    // The recorded calls drawn, the covers kept: room for more.
    void drainDeferred() const;
    // One recorded call, drawn on rows [top, bottom) only.
    void replay(const DrawCommand& c, int top, int bottom);
    void fillRows(int x1, int y1, int x2, int y2, Colour c, int top, int bottom);
    void copyRows(int dx, int dy, const Bitmap& src, int sx, int sy, int w, int h, CopyMode mode, int top,
                  int bottom);
    void lineRows(int x0, int y0, int x1, int y1, Colour c, int top, int bottom);
    void ellipseRows(int x1, int y1, int x2, int y2, bool fill, bool outline, Colour brush, Colour pen, int top,
                     int bottom);

    int w_ = 0, h_ = 0;
    std::vector<uint32_t> px_;
    int penX_ = 0, penY_ = 0;
    mutable DrawList* list_ = nullptr;
};

}  // namespace platform
