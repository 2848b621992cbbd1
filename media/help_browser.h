// HelpBrowser: the help area of the game window. An HTML view of the manual
// in the folder "Help" beside the program, with its history, scrolling, and
// the bar of "Back", "Index", "Forward" and "Close" at the bottom.
//
// Owned by the game window, which hands it the frame and, while the area is
// shown (s.helpVisible), every mouse and key event.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "state/game_state.h"

class HtmlContainer;
namespace litehtml {
class context;
class document;
}  // namespace litehtml

class HelpBrowser {
public:
    static constexpr int BarHeight = 29;       // the bar of the four labels
    static constexpr int ScrollBarWidth = 14;  // lane at the right kept for the scroll bar

    // programFolder ends with '/'; the area is width x height pixels.
    HelpBrowser(const std::string& programFolder, int width, int height);
    ~HelpBrowser();

    // Opens the start page when Help asked for it (s.helpOpenRequested).
    void answerRequest(GameState& s);

    // The bar's operations.
    void FirstPage();
    void Back();
    void Forward();
    static void Label4Click(GameState& s);

    // Follows a link address as a click on it does: relative to the page
    // shown, "#id" scrolls to the element; an address outside the help
    // folder (another site, mailto: ...) does nothing.
    void followLink(const std::string& address);

    // Draws the area over the whole frame (laying the page out again when the
    // frame's size changed).
    void draw(platform::Bitmap& frame);

    // Input while the area is shown; coordinates are the window's.
    void mouseDown(bool left, int x, int y);
    void mouseMove(int x, int y);
    void mouseUp(GameState& s, bool left, int x, int y);
    void mouseWheel(int notches);  // positive away from the user: up the page
    // Scrolling keys; Esc closes the area, Backspace and Alt+Left go back,
    // Alt+Right forward.
    void keyDown(GameState& s, int key, bool alt);

    // What is shown, for the window and for tests.
    const std::string& startPage() const { return startPage_; }
    std::string currentPage() const;      // absolute path of the page shown
    std::string currentFragment() const;  // "#id" of the address shown, without '#'
    bool pageMissing() const { return missing_; }
    const std::string& title() const;
    int scrollY() const { return scrollY_; }
    int maxScroll() const;
    int historySize() const { return int(history_.size()); }
    int historyCursor() const { return cursor_; }
    // Window position of the middle of the first link whose href is `href`
    // and which lies in the view; false when there is none.
    bool linkPoint(const std::string& href, int& x, int& y) const;
    // Document y of the element with this id; -1 when there is none.
    int elementTop(const std::string& id) const;

private:
    struct Entry {
        std::string path;      // absolute path of the page
        std::string fragment;  // element to scroll to, without '#'
        int scroll = -1;       // scroll kept when leaving; -1 not yet shown
    };
    enum class Label { None, Back, Index, Forward, Close };

    void navigate(const std::string& path, const std::string& fragment);
    void show(const Entry& e);
    void load(const std::string& path);
    void layout();
    void scrollTo(int y);
    int viewHeight() const { return height_ - BarHeight > 0 ? height_ - BarHeight : 0; }
    Label labelAt(int x, int y) const;
    bool thumb(int& top, int& size) const;

    std::string helpFolder_;
    std::string startPage_;
    int width_ = 0, height_ = 0;
    std::unique_ptr<litehtml::context> context_;
    std::unique_ptr<HtmlContainer> container_;
    std::shared_ptr<litehtml::document> document_;
    std::string loadedPath_;
    bool missing_ = false;
    std::vector<Entry> history_;
    int cursor_ = -1;
    int scrollY_ = 0;
    Label pressedLabel_ = Label::None;
    bool pressedInPage_ = false;
    bool draggingThumb_ = false;
    int dragOffset_ = 0;
};
