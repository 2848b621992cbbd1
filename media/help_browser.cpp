// HelpBrowser: loading, laying out and drawing the help pages, the history
// with its cursor, scrolling, and the bar at the bottom.
#include "media/help_browser.h"

#include <litehtml/litehtml.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "media/help_master_css.h"
#include "media/html_escape.h"
#include "media/html_container.h"
#include "platform/font.h"

namespace {

// Virtual-key codes of the keys that scroll a page, close the area or walk the history.
constexpr int VkPrior = 0x21, VkNext = 0x22, VkEnd = 0x23, VkHome = 0x24, VkUp = 0x26, VkDown = 0x28;
constexpr int VkBack = 0x08, VkEscape = 0x1B, VkLeft = 0x25, VkRight = 0x27;
constexpr int LineStep = 40;  // pixels per arrow key; three per wheel notch

struct BarLabel {
    const char* text;
    int x;
};
// The order must match Labels in labelAt(), which pairs the two arrays by index; x is the left
// edge in pixels for both drawing and hit testing.
constexpr BarLabel BarLabels[4] = {{"Back", 8}, {"Index", 80}, {"Forward", 160}, {"Close", 256}};
const platform::FontSpec BarFont{platform::FontFace::CourierNew, 13, platform::White};

// Keeps the final slash, so "Help/a.htm" gives "Help/"; a path without a slash gives an empty
// string.
std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Stands in for a page that cannot be read. The paths are escaped because they come from links and
// may hold characters that HTML would take as markup.
std::string missingPage(const std::string& path, const std::string& startPage) {
    const size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return "<html><head><title>Page not found</title></head><body style=\"margin: 24px\">"
           "<h1>Page not found</h1><p>The help page <b>" +
           escapeHtml(name) + "</b> is missing.</p><p>It should be the file <code>" + escapeHtml(path) +
           "</code>.</p><p><a href=\"" + escapeHtml(startPage) + "\">Go to the index</a></p></body></html>";
}

}  // namespace

// Negative sizes become 0; draw() later takes over the size of the frame it is given.
HelpBrowser::HelpBrowser(const std::string& programFolder, int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)) {
    container_ = std::make_unique<HtmlContainer>(programFolder + "Help/");
    // The folder is read back from the container, so that the start page is built on the
    // container's own form of the path.
    helpFolder_ = container_->helpFolder();
    startPage_ = helpFolder_ + "Help.htm";
    context_ = std::make_unique<litehtml::context>();
    context_->load_master_stylesheet(helpMasterStyleSheet);
}

// The document refers to the container and the context: it goes first.
HelpBrowser::~HelpBrowser() { document_.reset(); }

void HelpBrowser::answerRequest(GameState& s) {
    if (!s.helpOpenRequested) return;
    // Cleared before the page opens, so one request from Help() adds one history entry, not one
    // per call.
    s.helpOpenRequested = false;
    navigate(startPage_, "");
}

// ---- navigation ------------------------------------------------------------

void HelpBrowser::FirstPage() { navigate(startPage_, ""); }

// Does nothing on the first entry. The scroll position is stored in the entry being left, so
// Forward() returns to the same spot; the later entries stay until navigate() cuts them off.
void HelpBrowser::Back() {
    if (cursor_ <= 0) return;
    history_[size_t(cursor_)].scroll = scrollY_;
    --cursor_;
    show(history_[size_t(cursor_)]);
}

void HelpBrowser::Forward() {
    if (cursor_ < 0 || cursor_ + 1 >= int(history_.size())) return;
    history_[size_t(cursor_)].scroll = scrollY_;
    ++cursor_;
    show(history_[size_t(cursor_)]);
}

// Only hides the area; the history and the loaded document are kept.
void HelpBrowser::Label4Click(GameState& s) {
    s.helpVisible = false;
    // Whatever it was before: a paused game runs again. Between two games the
    // start timer is pending and builds the next galaxy, which starts the tick
    // itself; ticking the finished world meanwhile would end it a second time.
    if (!s.tmrStartEnabled) s.tmrMainEnabled = true;
}

void HelpBrowser::followLink(const std::string& address) {
    if (address.empty()) return;
    const size_t hash = address.find('#');
    // "page.htm#top" splits into "page.htm" and "top"; without a '#' the whole address is the
    // path, and "#top" leaves the path empty, meaning the current page.
    const std::string pathPart = address.substr(0, hash);
    const std::string fragment = hash == std::string::npos ? std::string() : address.substr(hash + 1);
    if (pathPart.empty()) {
        if (cursor_ >= 0) navigate(currentPage(), fragment);
        return;
    }
    // Relative links count from the folder of the page being shown, or from the start page's
    // folder when nothing has been opened yet.
    container_->setPageFolder(folderOf(currentPage().empty() ? startPage_ : currentPage()));
    const std::string path = container_->resolvePath(pathPart);
    if (!container_->insideHelpFolder(path)) return;  // another site, mail, or a file elsewhere
    navigate(path, fragment);
}

// Adds an entry after the cursor and drops those beyond it: with A, B, C and the cursor on A,
// going to D leaves A, D.
void HelpBrowser::navigate(const std::string& path, const std::string& fragment) {
    if (cursor_ >= 0) {
        history_[size_t(cursor_)].scroll = scrollY_;
        history_.resize(size_t(cursor_) + 1);
    }
    // A scroll of -1 marks an entry that has not been left yet, so show() goes by its fragment
    // instead.
    history_.push_back(Entry{path, fragment, -1});
    cursor_ = int(history_.size()) - 1;
    // show() receives a reference into history_, so nothing it calls may add or remove entries.
    show(history_.back());
}

void HelpBrowser::show(const Entry& e) {
    // A jump within the same page reuses the document and only scrolls. A stored scroll position
    // wins over the fragment, and an unknown fragment, for which elementTop() gives -1, ends at
    // the top.
    if (e.path != loadedPath_ || !document_) load(e.path);
    if (e.scroll >= 0) scrollTo(e.scroll);
    else if (!e.fragment.empty()) scrollTo(std::max(0, elementTop(e.fragment)));
    else scrollTo(0);
}

void HelpBrowser::load(const std::string& path) {
    std::string html;
    std::ifstream in(path, std::ios::binary);
    missing_ = !in;
    if (in) {
        std::ostringstream text;
        text << in.rdbuf();
        html = text.str();
        missing_ = in.bad();
    }
    if (missing_) html = missingPage(path, startPage_);
    // The old document goes first because it refers to the container, whose folder and view size
    // are about to change. Both must be set before the new document is created, since parsing
    // already calls the container.
    document_.reset();
    container_->setPageFolder(folderOf(path));
    container_->setViewSize(width_ - ScrollBarWidth, viewHeight());
    document_ = litehtml::document::createFromUTF8(html.c_str(), container_.get(), context_.get());
    loadedPath_ = path;
    scrollY_ = 0;
    layout();
}

// Must run after each change of page or size. A new width can change the page's height, so the
// scroll position is clamped again at the end.
void HelpBrowser::layout() {
    container_->setViewSize(width_ - ScrollBarWidth, viewHeight());
    if (document_) document_->render(std::max(1, width_ - ScrollBarWidth));
    scrollTo(scrollY_);
}

// ---- what is shown ----------------------------------------------------------

std::string HelpBrowser::currentPage() const {
    return cursor_ >= 0 ? history_[size_t(cursor_)].path : std::string();
}

std::string HelpBrowser::currentFragment() const {
    return cursor_ >= 0 ? history_[size_t(cursor_)].fragment : std::string();
}

const std::string& HelpBrowser::title() const { return container_->caption(); }

int HelpBrowser::maxScroll() const {
    // A page 1000 pixels high in a view of 400 scrolls by up to 600; one that fits gives 0.
    if (!document_) return 0;
    return std::max(0, document_->height() - viewHeight());
}

// Callers may pass a sum beyond either end; the clamp here is what keeps the position within the
// page.
void HelpBrowser::scrollTo(int y) { scrollY_ = std::clamp(y, 0, maxScroll()); }

// Gives the top in page coordinates, without the scroll position, or -1 when nothing matches. The
// first element in document order wins.
int HelpBrowser::elementTop(const std::string& id) const {
    if (!document_ || id.empty()) return -1;
    for (const litehtml::element::ptr& el : document_->root()->select_all(std::string("*"))) {
        const char* v = el->get_attr("id");
        const char* n = el->get_attr("name");
        // Both attributes count, since older pages mark link targets with a name instead of an id.
        if ((v && id == v) || (n && id == n)) return el->get_placement().y;
    }
    return -1;
}

namespace {

// The first box with a size among an element and its descendants (an inline
// link has no box of its own: its words have).
bool firstBox(const litehtml::element::ptr& el, litehtml::position& box) {
    const litehtml::position p = el->get_placement();
    if (p.width > 0 && p.height > 0) {
        box = p;
        return true;
    }
    // Depth first, so the box found is that of the earliest descendant with a size; box stays
    // untouched when there is none.
    for (int k = 0; k < int(el->get_children_count()); ++k)
        if (firstBox(el->get_child(k), box)) return true;
    return false;
}

}  // namespace

// Finds a point in view coordinates on a link whose href is exactly this text, unresolved. Without
// a match x and y are left alone.
bool HelpBrowser::linkPoint(const std::string& href, int& x, int& y) const {
    if (!document_) return false;
    for (const litehtml::element::ptr& el : document_->root()->select_all(std::string("a"))) {
        const char* h = el->get_attr("href");
        litehtml::position p;
        if (!h || href != h || !firstBox(el, p)) continue;
        const int cy = p.y + p.height / 2 - scrollY_;
        // A link scrolled out of view is passed over, so a later one with the same href can still
        // be found.
        if (cy < 0 || cy >= viewHeight()) continue;
        x = p.x + p.width / 2;
        y = cy;
        return true;
    }
    return false;
}

// ---- drawing ------------------------------------------------------------------

bool HelpBrowser::thumb(int& top, int& size) const {
    const int view = viewHeight();
    const int total = document_ ? document_->height() : 0;
    if (total <= view || view <= 0) return false;
    // The thumb takes the same share of the bar as the view takes of the page, but at least 24
    // pixels. A view of 400 on a page of 1600 gives 100, and at scroll 600 of 1200 the top is 600
    // * 300 / 1200 = 150. The 64-bit products keep long pages from overflowing.
    size = std::max(24, int(int64_t(view) * view / total));
    // In a view lower than 24 pixels the minimum would reach past the bar.
    size = std::min(size, view);
    const int range = maxScroll();
    top = range > 0 ? int(int64_t(scrollY_) * (view - size) / range) : 0;
    return true;
}

void HelpBrowser::draw(platform::Bitmap& frame) {
    // A change of frame size is noticed here, and the page is laid out anew before anything is
    // drawn.
    if (frame.width() != width_ || frame.height() != height_) {
        width_ = frame.width();
        height_ = frame.height();
        layout();
    }
    const int view = viewHeight();
    frame.brushColour = platform::Black;
    frame.fillRect(0, 0, width_, view);
    if (document_) {
        container_->setDrawClip(0, 0, width_, view);
        const litehtml::position clip(0, 0, width_, view);
        // litehtml passes the first argument through to the container's drawing calls, which is
        // how the frame reaches them; the negative offset moves the page up by the scroll
        // position.
        document_->draw(reinterpret_cast<litehtml::uint_ptr>(&frame), 0, -scrollY_, &clip);
    }
    // The scroll bar, when the page is longer than the view.
    int top = 0, size = 0;
    if (thumb(top, size)) {
        frame.brushColour = platform::rgb(24, 28, 40);
        frame.fillRect(width_ - ScrollBarWidth, 0, width_, view);
        frame.brushColour = draggingThumb_ ? platform::rgb(150, 170, 210) : platform::rgb(96, 110, 140);
        frame.fillRect(width_ - ScrollBarWidth + 3, top + 2, width_ - 3, top + size - 2);
    }
    // The bar with its four labels.
    frame.brushColour = platform::Black;
    // Painted after the page, so it covers whatever reached below the view.
    frame.fillRect(0, view, width_, height_);
    for (const BarLabel& l : BarLabels) platform::drawText(frame, l.x, view + 8, BarFont, l.text);
}

// ---- input --------------------------------------------------------------------

HelpBrowser::Label HelpBrowser::labelAt(int x, int y) const {
    // The same offset of 8 that draw() uses; the two must change together, or clicks miss the
    // text.
    const int top = viewHeight() + 8;
    if (y < top || y >= top + platform::measureTextHeight(BarFont)) return Label::None;
    static constexpr Label Labels[4] = {Label::Back, Label::Index, Label::Forward, Label::Close};
    for (int k = 0; k < 4; ++k)
        if (x >= BarLabels[k].x && x < BarLabels[k].x + platform::measureTextWidth(BarFont, BarLabels[k].text))
            return Labels[k];
    return Label::None;
}

// Forgets the last press, then notes where this one began: a label, the thumb or the page. Labels
// and links act in mouseUp(), while a press on the scroll bar's track acts at once.
void HelpBrowser::mouseDown(bool left, int x, int y) {
    pressedLabel_ = Label::None;
    pressedInPage_ = false;
    if (!left) return;
    const int view = viewHeight();
    if (y >= view) {
        pressedLabel_ = labelAt(x, y);
        return;
    }
    int top = 0, size = 0;
    // When the page fits there is no thumb, and a press in this strip goes to the page.
    if (x >= width_ - ScrollBarWidth && thumb(top, size)) {
        if (y >= top && y < top + size) {
            draggingThumb_ = true;
            // Where the thumb was gripped; without it the thumb would jump to put its top under
            // the pointer.
            dragOffset_ = y - top;
        } else {
            // Beside the thumb the page moves by one view less 40 pixels, so a view of 400 moves
            // by 360 and some lines stay in sight.
            scrollTo(scrollY_ + (y < top ? -1 : 1) * std::max(LineStep, view - LineStep));
        }
        return;
    }
    if (!document_) return;
    pressedInPage_ = true;
    litehtml::position::vector boxes;
    // litehtml wants the point twice: in page coordinates, with the scroll position added, and in
    // view coordinates.
    document_->on_lbutton_down(x, y + scrollY_, x, y, boxes);
}

void HelpBrowser::mouseMove(int x, int y) {
    if (draggingThumb_) {
        int top = 0, size = 0;
        if (thumb(top, size)) {
            const int track = viewHeight() - size;
            const int want = std::clamp(y - dragOffset_, 0, std::max(0, track));
            // The reverse of thumb(): with a track of 300 and 1200 to scroll, a thumb top of 150
            // gives 600. A track of 0 would divide by zero, hence the test.
            scrollTo(track > 0 ? int(int64_t(want) * maxScroll() / track) : 0);
        }
        return;
    }
    if (!document_) return;
    litehtml::position::vector boxes;
    // Over the bar the page is told that the pointer has left, so no link stays hovered.
    if (y < viewHeight()) document_->on_mouse_over(x, y + scrollY_, x, y, boxes);
    else document_->on_mouse_leave(boxes);
}

void HelpBrowser::mouseUp(GameState& s, bool left, int x, int y) {
    if (!left) return;
    if (draggingThumb_) {
        draggingThumb_ = false;
        return;
    }
    const Label pressed = pressedLabel_;
    pressedLabel_ = Label::None;
    if (pressed != Label::None) {
        // A label acts only when the button is released on the label it was pressed on; sliding
        // off cancels it.
        if (labelAt(x, y) != pressed) return;
        switch (pressed) {
        case Label::Back: Back(); break;
        case Label::Index: FirstPage(); break;
        case Label::Forward: Forward(); break;
        case Label::Close: Label4Click(s); break;
        case Label::None: break;
        }
        return;
    }
    // A release counts for the page only if the press began there, so one that started on the bar
    // cannot follow a link.
    if (!pressedInPage_ || !document_) return;
    pressedInPage_ = false;
    // The release point is hovered first, so that litehtml knows which link it ends on.
    litehtml::position::vector boxes;
    document_->on_mouse_over(x, y + scrollY_, x, y, boxes);
    document_->on_lbutton_up(x, y + scrollY_, x, y, boxes);
    // The document is replaced only now that litehtml is done with it.
    followLink(container_->takeClickedLink());
}

// Positive notches scroll up: one notch takes the position from 300 to 180.
void HelpBrowser::mouseWheel(int notches) { scrollTo(scrollY_ - notches * 3 * LineStep); }

void HelpBrowser::keyDown(GameState& s, int key, bool alt) {
    const int page = std::max(LineStep, viewHeight() - LineStep);
    // Only with Alt do the left and right arrows walk the history; alone they fall to the default
    // case and do nothing.
    if (alt && (key == VkLeft || key == VkRight)) {
        key == VkLeft ? Back() : Forward();
        return;
    }
    switch (key) {
    case VkEscape: Label4Click(s); break;
    case VkBack: Back(); break;
    case VkUp: scrollTo(scrollY_ - LineStep); break;
    case VkDown: scrollTo(scrollY_ + LineStep); break;
    case VkPrior: scrollTo(scrollY_ - page); break;
    case VkNext: scrollTo(scrollY_ + page); break;
    case VkHome: scrollTo(0); break;
    case VkEnd: scrollTo(maxScroll()); break;
    default: break;
    }
}
