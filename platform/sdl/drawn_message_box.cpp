// The drawn message box: layout, drawing and its small modal loop.
#include "platform/sdl/drawn_message_box.h"

#include "platform/font.h"

#include <algorithm>
#include <vector>

namespace {

// Shows a modal message box by drawing it once into a bitmap and laying that over the game's last
// frame. The text is split into lines, layoutBox() measures them and fixes the sizes, and
// drawBox() paints from the same layout, so both must agree on margins. The loop then takes every
// SDL event itself until one ends the box; events it does not handle are discarded.
constexpr platform::Colour Face = platform::rgb(192, 192, 192);
constexpr platform::Colour TitleBar = platform::rgb(0, 0, 128);

// There is at least one line, even for empty text. "a\r\nb" gives "a" and "b", and a newline at
// the end adds an empty line.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n') lines.emplace_back();
        else if (c != '\r') lines.back() += c;
    }
    return lines;
}

struct BoxLayout {
    int w = 0, h = 0;
    int lineH = 0, titleH = 0;
    SDL_Rect ok{};  // in box pixels
};

// Also sets the bitmap's font, which drawBox() goes on using, so the text is drawn in the font it
// was measured in.
BoxLayout layoutBox(platform::Bitmap& b, const std::vector<std::string>& lines) {
    BoxLayout l;
    b.font = platform::FontSpec{platform::FontFace::MsSansSerif, 13, platform::Black};
    l.lineH = b.textHeight("Ag") + 2;
    l.titleH = l.lineH + 6;
    int textW = 0;
    for (const std::string& s : lines) textW = std::max(textW, platform::measureUtf8TextWidth(b.font, s));
    // The widest line plus 24 pixels on each side: 300 pixels of text give 348, while 100 would
    // give 148 and are raised to 220.
    l.w = std::max(textW + 48, 220);
    // From the top: title bar, gap, lines, gap, button, bottom margin. With lineH 15 and two lines
    // that is 21 + 16 + 30 + 16 + 26 + 12 = 121, and the button starts at 83, 16 below the text.
    l.h = l.titleH + 16 + l.lineH * static_cast<int>(lines.size()) + 16 + 26 + 12;
    l.ok = SDL_Rect{(l.w - 80) / 2, l.h - 12 - 26, 80, 26};
    return l;
}

void drawBox(platform::Bitmap& b, const BoxLayout& l, const std::string& title, const std::vector<std::string>& lines) {
    b.setSize(l.w, l.h);
    b.brushStyle = platform::BrushStyle::Solid;
    b.brushColour = Face;
    b.fillRect(0, 0, l.w, l.h);
    b.penStyle = platform::PenStyle::Solid;
    b.penColour = platform::Black;
    b.brushStyle = platform::BrushStyle::Clear;
    b.rectangle(0, 0, l.w, l.h);
    b.brushStyle = platform::BrushStyle::Solid;
    b.brushColour = TitleBar;
    // Starts one pixel in, so that the title bar does not paint over the black frame.
    b.fillRect(1, 1, l.w - 1, l.titleH);
    b.brushStyle = platform::BrushStyle::Clear;
    b.font.colour = platform::White;
    b.textOut(8, 4, title);
    b.font.colour = platform::Black;
    int y = l.titleH + 16;
    for (const std::string& s : lines) {
        platform::drawUtf8Text(b, 24, y, b.font, s);
        y += l.lineH;
    }
    b.rectangle(l.ok.x, l.ok.y, l.ok.x + l.ok.w, l.ok.y + l.ok.h);
    b.rectangle(l.ok.x + 1, l.ok.y + 1, l.ok.x + l.ok.w - 1, l.ok.y + l.ok.h - 1);
    b.textOut(l.ok.x + (l.ok.w - b.textWidth("OK")) / 2, l.ok.y + (l.ok.h - b.textHeight("OK")) / 2, "OK");
}

}  // namespace

bool runDrawnMessageBox(Presenter& presenter, const std::string& title, const std::string& text) {
    if (presenter.window() == nullptr) return false;
    const std::vector<std::string> lines = splitLines(text);
    platform::Bitmap box;
    const BoxLayout l = layoutBox(box, lines);
    drawBox(box, l, title, lines);
    // A box larger than the window is held at the top left corner instead of starting at a
    // negative position.
    const int bx = std::max(0, (presenter.width() - l.w) / 2);
    const int by = std::max(0, (presenter.height() - l.h) / 2);
    // The button moved from box to window pixels, because the mouse events below are tested
    // against it directly.
    const SDL_Rect ok{bx + l.ok.x, by + l.ok.y, l.ok.w, l.ok.h};
    presenter.presentWithOverlay(box, bx, by);
    // This bypasses CursorSet, whose show() skips the slot it last set until forget() is called.
    SDL_SetCursor(SDL_GetDefaultCursor());
    bool pressedOk = false;
    for (;;) {
        // A termination signal becomes a quit event only when SDL pumps: the
        // wait is short so that a signal ends the box (and the game) at once.
        SDL_Event ev;
        if (SDL_WaitEventTimeout(&ev, 100) == 0) continue;
        switch (ev.type) {
        case SDL_QUIT:
            SDL_PushEvent(&ev);
            return true;
        case SDL_KEYDOWN: {
            const SDL_Keycode k = ev.key.keysym.sym;
            if (k == SDLK_RETURN || k == SDLK_KP_ENTER || k == SDLK_ESCAPE || k == SDLK_SPACE) return true;
            if (k == SDLK_F4 && (ev.key.keysym.mod & KMOD_ALT) != 0) {
                // Alt+F4 both ends the box and leaves a quit event for the main loop.
                SDL_Event quit{};
                quit.type = SDL_QUIT;
                SDL_PushEvent(&quit);
                return true;
            }
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
            if (ev.button.button == SDL_BUTTON_LEFT) {
                const SDL_Point p{ev.button.x, ev.button.y};
                pressedOk = SDL_PointInRect(&p, &ok);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (ev.button.button == SDL_BUTTON_LEFT) {
                const SDL_Point p{ev.button.x, ev.button.y};
                // A click counts only when press and release both fall on the button; dragging off
                // it before letting go cancels.
                if (pressedOk && SDL_PointInRect(&p, &ok)) return true;
                pressedOk = false;
            }
            break;
        case SDL_WINDOWEVENT:
            if (ev.window.event == SDL_WINDOWEVENT_EXPOSED) presenter.presentWithOverlay(box, bx, by);
            break;
        default:
            break;
        }
    }
}
