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

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int w, int h) { setSize(w, h); }
    // A copy has pixels of its own, wherever the original's are.
    Bitmap(const Bitmap& other);
    Bitmap& operator=(const Bitmap& other);
    Bitmap(Bitmap&& other) noexcept;
    Bitmap& operator=(Bitmap&& other) noexcept;

    // Resizes; the contents become black. Keeps the canvas settings.
    void setSize(int w, int h);
    int width() const { return w_; }
    int height() const { return h_; }
    uint32_t* pixels() { return px_; }
    const uint32_t* pixels() const { return px_; }
    // Where the pixels are kept. moveInto copies them into memory the bitmap
    // does not own (width x height pixels, row after row: the window's image
    // memory), gives its own back and draws there from then on, until
    // moveHome copies them back or setSize starts afresh. The memory must
    // outlive that. Nothing else changes: the pixels stay as they are.
    void moveInto(uint32_t* memory);
    void moveHome();
    bool elsewhere() const { return px_ != nullptr && px_ != own_.data(); }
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
    // Text at (x, y) (top-left of the text cell) in the current font; with a
    // solid brush the text cell is filled with the brush colour first.
    void textOut(int x, int y, std::string_view text);
    int textWidth(std::string_view text) const;
    int textHeight(std::string_view text) const;

private:
    int w_ = 0, h_ = 0;
    std::vector<uint32_t> own_;
    uint32_t* px_ = nullptr;  // own_'s, or the memory given to moveInto
    int penX_ = 0, penY_ = 0;
    void copySettings(const Bitmap& other);
};

}  // namespace platform
