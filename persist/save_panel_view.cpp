// The load/save panel drawn over the frame, and its mouse and keys.
#include "persist/save_panel_view.h"

#include <algorithm>

#include "persist/save_panel.h"
#include "platform/font.h"
#include "platform/utf8.h"
#include "state/codes.h"

using platform::rgb;

namespace {

constexpr platform::Colour Yellow = rgb(255, 255, 0);
constexpr platform::Colour Lime = rgb(0, 255, 0);
constexpr platform::Colour Aqua = rgb(0, 255, 255);
constexpr platform::Colour SelectedBack = rgb(0, 96, 96);  // behind the chosen row and a selected name
constexpr int ListX = 8, ListY = 48, ListW = 153, ListH = 153, RowH = 16;
constexpr int VisibleRows = ListH / RowH;
constexpr int ScrollW = 11;

platform::FontSpec panelFont(platform::Colour c) { return {platform::FontFace::CourierNew, 13, c}; }

int panelLeft(const GameState& s) { return s.screenWidth - SavePanelWidth; }

bool needsScrollBar(const SavePanel& p) { return static_cast<int>(p.files.size()) > VisibleRows; }

int maxScroll(const SavePanel& p) { return std::max(0, static_cast<int>(p.files.size()) - VisibleRows); }

void clampScroll(SavePanel& p) { p.scrollTop = std::clamp(p.scrollTop, 0, maxScroll(p)); }

// A field holds far more than any file name (which the save then refuses
// whole) but not without end.
constexpr size_t MaxFieldBytes = 4096;

// Names are UTF-8: measured and drawn character by character, a character
// the font lacks as a box.
int nameWidth(const platform::Bitmap& b, std::string_view t) { return platform::measureUtf8TextWidth(b.font, t); }
void drawName(platform::Bitmap& b, int x, int y, std::string_view t) { platform::drawUtf8Text(b, x, y, b.font, t); }

// Text clipped to a width by dropping whole characters from the end.
std::string_view fitText(const platform::Bitmap& b, std::string_view t, int width) {
    while (!t.empty() && nameWidth(b, t) > width) t = t.substr(0, platform::utf8Prev(t, t.size()));
    return t;
}

// Where the field's shown stretch of the name starts: at its start while the
// text up to the caret fits, else as far back from the caret as fits, so that
// the caret (at the end of a long name, the name's end) is always in view.
size_t fieldStart(const platform::Bitmap& b, std::string_view t, size_t caret, int width) {
    if (nameWidth(b, t.substr(0, caret)) <= width) return 0;
    size_t start = caret;
    while (start > 0) {
        const size_t prev = platform::utf8Prev(t, start);
        if (nameWidth(b, t.substr(prev, caret - prev)) > width) break;
        start = prev;
    }
    return start;
}

// Typing or erasing over a selected name starts the field afresh.
void clearName(SavePanel& p) {
    p.fileName.clear();
    p.caret = 0;
    p.nameSelected = false;
}

}  // namespace

bool savePanelContains(const GameState& s, int x, int y) {
    return s.savePanel.visible && x >= panelLeft(s) && x < s.screenWidth && y >= 0 && y < SavePanelHeight;
}

void drawSavePanel(const GameState& s, platform::Bitmap& b) {
    const SavePanel& p = s.savePanel;
    if (!p.visible) return;
    const int x0 = panelLeft(s);
    b.copyMode = platform::CopyMode::Copy;
    b.brushStyle = platform::BrushStyle::Solid;
    b.brushColour = platform::Black;
    b.fillRect(x0, 0, x0 + SavePanelWidth, SavePanelHeight);
    b.penStyle = platform::PenStyle::Solid;
    b.penColour = platform::White;
    b.brushStyle = platform::BrushStyle::Clear;
    b.rectangle(x0, 0, x0 + SavePanelWidth, SavePanelHeight);

    // Title, centred.
    b.font = panelFont(Lime);
    const int tw = b.textWidth(p.title);
    b.textOut(x0 + 8 + (153 - tw) / 2, 8, p.title);

    // The file-name field with its caret.
    b.penColour = rgb(0, 128, 128);
    b.rectangle(x0 + 8, 24, x0 + 8 + 153, 24 + 22);
    b.font = panelFont(Aqua);
    const size_t caretAt = static_cast<size_t>(std::clamp<int>(p.caret, 0, static_cast<int>(p.fileName.size())));
    const size_t start = fieldStart(b, p.fileName, caretAt, 146);
    const std::string_view name = fitText(b, std::string_view(p.fileName).substr(start), 147);
    if (s.savePanelFocus && p.nameSelected && !name.empty()) {
        // The selected name, lit as the chosen row of the list is.
        b.brushStyle = platform::BrushStyle::Solid;
        b.brushColour = SelectedBack;
        b.fillRect(x0 + 10, 27, x0 + 12 + nameWidth(b, name), 42);
        b.brushStyle = platform::BrushStyle::Clear;
        b.font = panelFont(platform::White);
    }
    drawName(b, x0 + 11, 28, name);
    if (s.savePanelFocus) {
        const size_t caret = std::min(caretAt - start, name.size());
        const int cx = x0 + 11 + nameWidth(b, name.substr(0, caret));
        b.brushStyle = platform::BrushStyle::Solid;
        b.brushColour = Aqua;
        b.fillRect(cx, 27, cx + 1, 42);
        b.brushStyle = platform::BrushStyle::Clear;
    }

    // The file list, with a scroll bar when it does not fit.
    b.penColour = rgb(0, 128, 128);
    b.rectangle(x0 + ListX, ListY, x0 + ListX + ListW, ListY + ListH);
    const bool bar = needsScrollBar(p);
    const int textW = ListW - 6 - (bar ? ScrollW : 0);
    for (int r = 0; r < VisibleRows; ++r) {
        const int idx = p.scrollTop + r;
        if (idx >= static_cast<int>(p.files.size())) break;
        const int ry = ListY + 1 + r * RowH;
        if (idx == p.selectedFile) {
            b.brushStyle = platform::BrushStyle::Solid;
            b.brushColour = SelectedBack;
            b.fillRect(x0 + ListX + 1, ry, x0 + ListX + ListW - 1 - (bar ? ScrollW : 0), ry + RowH);
            b.brushStyle = platform::BrushStyle::Clear;
        }
        b.font = panelFont(idx == p.selectedFile ? platform::White : Aqua);
        drawName(b, x0 + ListX + 3, ry + 1, fitText(b, p.files[static_cast<size_t>(idx)], textW));
    }
    if (bar) {
        const int bx = x0 + ListX + ListW - 1 - ScrollW;
        b.brushStyle = platform::BrushStyle::Solid;
        b.brushColour = rgb(0, 48, 48);
        b.fillRect(bx, ListY + 1, bx + ScrollW, ListY + ListH - 1);
        const int track = ListH - 2;
        const int n = static_cast<int>(p.files.size());
        const int thumbH = std::max(12, track * VisibleRows / n);
        const int thumbY = ListY + 1 + (track - thumbH) * p.scrollTop / std::max(1, maxScroll(p));
        b.brushColour = Aqua;
        b.fillRect(bx + 2, thumbY, bx + ScrollW - 2, thumbY + thumbH);
        b.brushStyle = platform::BrushStyle::Clear;
    }

    // The two labels.
    b.font = panelFont(Yellow);
    b.textOut(x0 + 8, 208, p.actionCaption);
    const int cw = b.textWidth("Cancel");
    b.textOut(x0 + 112 + 48 - cw, 208, "Cancel");
}

void savePanelMouseMove(GameState& s, int x, int y) {
    const int px = x - panelLeft(s);
    s.applicationHint.clear();
    if (y >= 208 && y < 224) {
        if (px >= 8 && px < 8 + 8 * static_cast<int>(s.savePanel.actionCaption.size()))
            s.applicationHint = s.savePanel.actionHint;
        else if (px >= 112 && px < 160)
            s.applicationHint = "Close window";
    }
}

void savePanelMouseDown(GameState& s, int x, int y, bool doubleClick) {
    SavePanel& p = s.savePanel;
    const int px = x - panelLeft(s);
    if (px >= ListX && px < ListX + ListW && y >= ListY && y < ListY + ListH) {
        if (needsScrollBar(p) && px >= ListX + ListW - 1 - ScrollW) {
            // Scroll bar: a page up or down around the thumb.
            p.scrollTop += y < ListY + ListH / 2 ? -VisibleRows : VisibleRows;
            clampScroll(p);
            return;
        }
        const int idx = p.scrollTop + (y - ListY - 1) / RowH;
        if (idx >= 0 && idx < static_cast<int>(p.files.size())) {
            p.selectedFile = idx;
            p.fileName = p.files[static_cast<size_t>(idx)];
            p.caret = static_cast<int>(p.fileName.size());
            p.nameSelected = false;
            if (doubleClick) LoadSave(s);
        }
        return;
    }
    if (y >= 24 && y < 48 && px >= 8 && px < 161) {
        s.savePanelFocus = true;
        p.nameSelected = false;
        return;
    }
    if (y >= 208 && y < 224) {
        if (px >= 8 && px < 8 + 8 * static_cast<int>(p.actionCaption.size()))
            LoadSave(s);
        else if (px >= 112 && px < 160)
            CancelSave(s);
    }
}

void savePanelWheel(GameState& s, int delta) {
    s.savePanel.scrollTop -= delta;
    clampScroll(s.savePanel);
}

bool savePanelEditKey(GameState& s, int key) {
    SavePanel& p = s.savePanel;
    const int n = static_cast<int>(p.fileName.size());
    p.caret = std::clamp(p.caret, 0, n);
    // Over a selected name, the erasing keys take all of it and the moving
    // keys end the selection at its start or end.
    if (p.nameSelected && (key == vk::Back || key == vk::Delete)) {
        clearName(p);
        return true;
    }
    if (p.nameSelected && (key == vk::Left || key == vk::Right)) {
        p.caret = key == vk::Left ? 0 : n;
        p.nameSelected = false;
        return true;
    }
    if (key == vk::Home || key == vk::End) p.nameSelected = false;
    // The caret steps over whole UTF-8 characters, and erasing takes one whole.
    const size_t caret = static_cast<size_t>(p.caret);
    const size_t before = platform::utf8Prev(p.fileName, caret), after = platform::utf8Next(p.fileName, caret);
    switch (key) {
    case vk::Back:
        p.fileName.erase(before, caret - before);
        p.caret = static_cast<int>(before);
        return true;
    case vk::Delete:
        p.fileName.erase(caret, after - caret);
        return true;
    case vk::Left: p.caret = static_cast<int>(before); return true;
    case vk::Right: p.caret = static_cast<int>(after); return true;
    case vk::Home: p.caret = 0; return true;
    case vk::End: p.caret = n; return true;
    case vk::Up:
    case vk::Down:
        return true;  // the field keeps them
    default:
        // Letters, digits and the other printable keys arrive as text.
        return (key >= 0x30 && key <= 0x5A) || key == vk::Space || (key >= 0xBA && key <= 0xDF);
    }
}

void savePanelText(GameState& s, const std::string& text) {
    SavePanel& p = s.savePanel;
    p.caret = std::clamp(p.caret, 0, static_cast<int>(p.fileName.size()));
    // The text as the window system typed it, in UTF-8, whole characters only.
    const std::string typed = platform::typedText(text);
    for (size_t i = 0; i < typed.size();) {
        const size_t next = platform::utf8Next(typed, i);
        if (p.nameSelected) clearName(p);
        if (p.fileName.size() + (next - i) <= MaxFieldBytes) {
            p.fileName.insert(static_cast<size_t>(p.caret), typed, i, next - i);
            p.caret += static_cast<int>(next - i);
        }
        i = next;
    }
}
