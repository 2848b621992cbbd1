// HtmlContainer: litehtml's drawing, font, picture and style-sheet calls
// answered on our canvas with the game's fonts.
#include "media/html_container.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "media/html_image_file.h"
#include "platform/font.h"

using platform::Bitmap;
using platform::Colour;
using platform::FontFace;
using platform::FontSpec;

// Turns litehtml's callbacks into pixels on a Bitmap, which travels through litehtml as the hdc
// handle, while fonts travel as pointers to this struct. Layout first asks for fonts, text widths
// and picture sizes; drawing then uses the same Font records and cached pictures, so both agree.
// Painting is limited by currentClip, the overlap of the draw clip and the stack kept by set_clip
// and del_clip. Addresses pass through resolveAgainst and insideHelpFolder before a style sheet or
// picture is opened. The view size, page folder and draw clip are plain state that must be set
// before litehtml needs them.
struct HtmlContainer::Font {
    FontSpec spec;
    int boldExtra = 0;     // the text is drawn this many more times, one pixel further right each
    bool italic = false;
    bool underline = false;
    bool lineThrough = false;
    litehtml::font_metrics metrics;
};

namespace {

// The cast to unsigned char is needed because tolower is undefined for negative values, which
// plain char can hold for bytes from 0x80 up.
std::string lower(std::string t) {
    for (char& c : t) c = char(std::tolower(static_cast<unsigned char>(c)));
    return t;
}

// Quotes are stripped along with white space, as CSS family names often come quoted: ' "Courier
// New"' becomes 'Courier New'. Text of nothing but blanks and quotes gives an empty string.
std::string trim(const std::string& t) {
    size_t a = 0, b = t.size();
    while (a < b && (std::isspace(static_cast<unsigned char>(t[a])) || t[a] == '"' || t[a] == '\'')) ++a;
    while (b > a && (std::isspace(static_cast<unsigned char>(t[b - 1])) || t[b - 1] == '"' || t[b - 1] == '\'')) --b;
    return t.substr(a, b - a);
}

// The game's face that answers a CSS family name; false for a name we do not know.
bool faceForFamily(const std::string& family, FontFace& face) {
    // Entries in both tables must be lower case, since the name is lowered before an exact
    // comparison. face is written only on a match, so a caller's default survives unknown names.
    static const char* const mono[] = {"courier new", "courier", "monospace", "liberation mono",
                                       "dejavu sans mono", "cousine", "lucida console"};
    // Serif families are listed here too, so a page asking for Times or Georgia gets the sans
    // face.
    static const char* const sans[] = {"ms sans serif", "microsoft sans serif", "sans-serif", "sans", "arial",
                                       "helvetica", "liberation sans", "arimo", "verdana", "tahoma",
                                       "dejavu sans", "serif", "times new roman", "times", "georgia"};
    const std::string f = lower(family);
    for (const char* m : mono)
        if (f == m) return face = FontFace::CourierNew, true;
    for (const char* m : sans)
        if (f == m) return face = FontFace::MsSansSerif, true;
    if (f == "symbol") return face = FontFace::Symbol, true;
    return false;
}

// UTF-8 to the single-byte text the fonts draw: Latin-1 as it is, a few
// typographic marks as their plain look-alikes, anything else as '?'.
std::string toLatin1(const char* text) {
    std::string out;
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        uint32_t cp = *p;
        int extra = 0;
        // The lead byte tells how many continuation bytes follow, tested from the largest down. E2
        // 80 93 starts as 2 with two to come, grows to 0x80 and then 0x2013, and is written as
        // '-'.
        if (cp >= 0xF0) cp &= 0x07, extra = 3;
        else if (cp >= 0xE0) cp &= 0x0F, extra = 2;
        else if (cp >= 0xC0) cp &= 0x1F, extra = 1;
        else if (cp >= 0x80) cp = '?';
        ++p;
        // Stops at the first byte that is not a continuation. The closing zero is not one either,
        // so a sequence cut short at the end never reads past the text.
        for (; extra > 0 && (*p & 0xC0) == 0x80; --extra, ++p) cp = (cp << 6) | (*p & 0x3F);
        // A sequence that broke off early becomes one '?', and the byte that ended it is decoded
        // afresh in the next round.
        if (extra > 0) cp = '?';
        if (cp < 256) out += char(cp);
        else if (cp == 0x2013 || cp == 0x2014 || cp == 0x2212) out += '-';
        else if (cp == 0x2018 || cp == 0x2019) out += '\'';
        else if (cp == 0x201C || cp == 0x201D) out += '"';
        else if (cp == 0x2026) out += "...";
        else if (cp == 0x2022) out += char(0xB7);
        else if (cp == 0x2192) out += "->";
        else if (cp == 0x2190) out += "<-";
        else out += '?';
    }
    return out;
}

// Alpha is dropped here; fill passes it to blend separately, and draw_text uses glyph coverage in
// its place.
Colour colourOf(const litehtml::web_color& c) { return platform::rgb(c.red, c.green, c.blue); }

// Mixes c over the pixel p with weight a from 0 to 255, channel by channel, packed with red in the
// highest of the three bytes. Adding 127 rounds to nearest: white over black at a = 128 gives (255
// * 128 + 127) / 255 = 128.
uint32_t blend(uint32_t p, Colour c, uint32_t a) {
    if (a >= 255) return c;
    const uint32_t na = 255 - a;
    const uint32_t r = (uint32_t(platform::red(c)) * a + ((p >> 16) & 255) * na + 127) / 255;
    const uint32_t g = (uint32_t(platform::green(c)) * a + ((p >> 8) & 255) * na + 127) / 255;
    const uint32_t b = (uint32_t(platform::blue(c)) * a + (p & 255) * na + 127) / 255;
    return (r << 16) | (g << 8) | b;
}

// Binary mode keeps the bytes as they are. ok tells only whether the file opened, so an empty file
// gives ok with empty text.
std::string readFile(const std::string& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    ok = bool(in);
    if (!ok) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Keeps the slash, so the result can go straight in front of a relative name: '/help/css/a.css'
// gives '/help/css/'. Without a slash it is empty.
std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// address made absolute against folder (with a trailing '/'), "." and ".." resolved;
// empty for an address with a scheme.
std::string resolveAgainst(const std::string& folder, const std::string& address) {
    // A scheme is letters (and + - .) before the first ':' that comes before any '/'.
    const size_t colon = address.find(':');
    // With no '/' at all find returns npos, the largest value, so 'mailto:x' still counts as
    // having a scheme. In 'a/b:c' the slash comes first and the colon is part of a name.
    if (colon != std::string::npos && colon < address.find('/')) return {};
    // A leading '/' means the root of the file system, not of the help folder.
    const std::string full = !address.empty() && address[0] == '/' ? address : folder + address;
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(full);
    while (std::getline(in, part, '/')) {
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            // '..' at the root is ignored. Against '/help/en/', '../pics/a.bmp' becomes
            // '/help/pics/a.bmp'.
            if (!parts.empty()) parts.pop_back();
            continue;
        }
        parts.push_back(part);
    }
    std::string path;
    for (const std::string& p : parts) {
        path += '/';
        path += p;
    }
    // Happens when every part was dropped, as for '/' or '/a/..'; the root is then the answer, and
    // empty stays reserved for addresses with a scheme.
    if (path.empty()) path.push_back('/');
    // A folder keeps its trailing slash.
    if (!full.empty() && full.back() == '/' && path.back() != '/') path += '/';
    return path;
}

}  // namespace

// Normalises the folder once, as insideHelpFolder compares it with resolved paths character by
// character. Until setPageFolder is called, relative addresses start from the help folder itself.
HtmlContainer::HtmlContainer(const std::string& helpFolder) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(helpFolder, error);
    helpFolder_ = resolveAgainst("/", error ? helpFolder : absolute.string());
    // The closing slash matters to the prefix test: without it '/help2/a' would count as inside
    // '/help'.
    if (helpFolder_.empty() || helpFolder_.back() != '/') helpFolder_ += '/';
    pageFolder_ = helpFolder_;
}

// Defined here because destroying the unique_ptrs in fonts_ needs the complete Font, which the
// header only declares.
HtmlContainer::~HtmlContainer() = default;

void HtmlContainer::setDrawClip(int x1, int y1, int x2, int y2) { drawClip_ = Clip{x1, y1, x2, y2}; }

// Swapping with a fresh string hands the address over and leaves clickedLink_ empty in one step,
// so a click is reported once.
std::string HtmlContainer::takeClickedLink() {
    std::string link;
    link.swap(clickedLink_);
    return link;
}

std::string HtmlContainer::resolvePath(const std::string& address) const { return resolveAgainst(pageFolder_, address); }

// A pure text comparison, so path must already have '.' and '..' resolved, as resolvePath and
// imagePath deliver it. The help folder itself does not count as inside, and neither does the
// empty result for a scheme.
bool HtmlContainer::insideHelpFolder(const std::string& path) const {
    return !path.empty() && path.size() > helpFolder_.size() && path.compare(0, helpFolder_.size(), helpFolder_) == 0;
}

// ---- fonts --------------------------------------------------------------------

litehtml::uint_ptr HtmlContainer::create_font(const litehtml::tchar_t* faceName, int size, int weight,
                                              litehtml::font_style italic, unsigned int decoration,
                                              litehtml::font_metrics* fm) {
    auto font = std::make_unique<Font>();
    font->spec.face = FontFace::MsSansSerif;
    std::istringstream families(faceName ? faceName : "");
    std::string family;
    // Takes the first family in the list that is known: 'Foo, Courier New, Arial' gives Courier
    // New. If none is, the sans face set above stays.
    while (std::getline(families, family, ','))
        if (faceForFamily(trim(family), font->spec.face)) break;
    font->spec.height = std::clamp(size, 1, 255);
    // Bold is made by repeated drawing, one extra pass per 16 pixels of height and at least one: a
    // height of 15 gives 1, a height of 32 gives 2.
    font->boldExtra = weight >= 600 ? std::max(1, font->spec.height / 16) : 0;
    font->italic = italic == litehtml::fontStyleItalic;
    font->underline = (decoration & litehtml::font_decoration_underline) != 0;
    font->lineThrough = (decoration & litehtml::font_decoration_linethrough) != 0;
    // The faces are Liberation fonts: ascent 0.905 and descent 0.212 of the em.
    const int cell = std::max(1, platform::measureTextHeight(font->spec));
    font->metrics.height = cell;
    // 905 + 212 = 1117 parts make up the cell, and 558 is half of that for rounding. A cell of 17
    // gives (15385 + 558) / 1117 = 14; taking the descent as the remainder, 3, keeps the sum
    // exact.
    font->metrics.ascent = (cell * 905 + 558) / 1117;
    font->metrics.descent = cell - font->metrics.ascent;
    font->metrics.x_height = std::max(1, font->spec.height * 53 / 100);
    // Lined fonts ask for spaces to be drawn as well, so that the line runs on through the gaps
    // between words.
    font->metrics.draw_spaces = font->underline || font->lineThrough;
    if (fm) *fm = font->metrics;
    fonts_.push_back(std::move(font));
    // The handle is the address of the Font, which fonts_ owns. It stays valid while the vector
    // grows, as only the unique_ptrs move, and ends with delete_font or the container.
    return reinterpret_cast<litehtml::uint_ptr>(fonts_.back().get());
}

// The handle is only compared, never followed, so an unknown one removes nothing. After this call
// the handle must not be used again.
void HtmlContainer::delete_font(litehtml::uint_ptr hFont) {
    auto* f = reinterpret_cast<Font*>(hFont);
    fonts_.erase(std::remove_if(fonts_.begin(), fonts_.end(), [f](const auto& p) { return p.get() == f; }),
                 fonts_.end());
}

// Measures the converted text, as conversion can change the number of characters, and adds the
// bold passes. draw_text uses the same sum; the lean of italics is in neither layout width.
int HtmlContainer::text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) {
    const auto* f = reinterpret_cast<const Font*>(hFont);
    if (!f || !text) return 0;
    const std::string t = toLatin1(text);
    if (t.empty()) return 0;
    return platform::measureTextWidth(f->spec, t) + f->boldExtra;
}

void HtmlContainer::draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr hFont,
                              litehtml::web_color color, const litehtml::position& pos) {
    auto* dst = reinterpret_cast<Bitmap*>(hdc);
    const auto* f = reinterpret_cast<const Font*>(hFont);
    if (!dst || !f || !text) return;
    const std::string t = toLatin1(text);
    if (t.empty()) return;
    FontSpec spec = f->spec;
    spec.colour = colourOf(color);
    const Clip c = currentClip();
    const int width = platform::measureTextWidth(spec, t) + f->boldExtra;
    const int height = f->metrics.height;
    const int slant = f->italic ? height / 4 : 0;
    // Centred in the box: a word's box is its font's height, a list number's the line's.
    const int x = pos.x, y = pos.y + (pos.height - height) / 2;
    // Nothing of the text, its italic lean included, touches the clip, so the drawing can be
    // skipped.
    if (x >= c.x2 || y >= c.y2 || x + width + slant <= c.x1 || y + height <= c.y1) return;
    // The direct call is given no clip, so it serves only upright text that lies wholly inside.
    // Anything cut or slanted takes the slower way through a coverage bitmap.
    if (slant == 0 && x >= c.x1 && y >= c.y1 && x + width <= c.x2 && y + height <= c.y2) {
        for (int k = 0; k <= f->boldExtra; ++k) platform::drawText(*dst, x + k, y, spec, t);
    } else {
        // Coverage drawn white on black, then blended row by row: clipped, and
        // shifted right towards the top for italics.
        Bitmap cover(width + 2, height);
        FontSpec white = spec;
        white.colour = platform::White;
        for (int k = 0; k <= f->boldExtra; ++k) platform::drawText(cover, k, 0, white, t);
        for (int r = 0; r < height; ++r) {
            const int dy = y + r;
            if (dy < c.y1 || dy >= c.y2 || dy < 0 || dy >= dst->height()) continue;
            // The top row moves by the full slant and the bottom row by none. With a height of 16
            // the slant is 4: row 0 shifts 4, row 7 shifts 4 * 8 / 15 = 2, row 15 shifts 0.
            const int shift = slant * (height - 1 - r) / std::max(1, height - 1);
            uint32_t* row = dst->pixels() + size_t(dy) * size_t(dst->width());
            const uint32_t* src = cover.pixels() + size_t(r) * size_t(cover.width());
            for (int col = 0; col < cover.width(); ++col) {
                const int dx = x + col + shift;
                if (dx < c.x1 || dx >= c.x2 || dx < 0 || dx >= dst->width()) continue;
                // White on black makes a colour channel equal the glyph's coverage; red is read
                // here, and 0 leaves the page untouched.
                const uint32_t a = (src[col] >> 16) & 255;
                if (a) row[dx] = blend(row[dx], spec.colour, a);
            }
        }
    }
    litehtml::web_color line = color;
    if (f->underline) {
        // The underline sits below the baseline, which is y plus the ascent. With a height of 15
        // and an ascent of 14 it starts at y + 15 and is 1 pixel thick.
        const int uy = y + f->metrics.ascent + std::max(1, f->spec.height / 12);
        const int thick = std::max(1, f->spec.height / 14);
        fill(*dst, x, uy, x + width, uy + thick, line);
    }
    if (f->lineThrough) {
        const int ly = y + f->metrics.ascent - f->metrics.x_height / 2;
        fill(*dst, x, ly, x + width, ly + std::max(1, f->spec.height / 14), line);
    }
}

// There are 72 points and 96 pixels to the inch, and the fraction is cut: 12 pt gives 16, 10 pt
// gives 13.
int HtmlContainer::pt_to_px(int pt) const { return pt * 96 / 72; }
// The same size as body has in the master style sheet; change both together.
int HtmlContainer::get_default_font_size() const { return 15; }
const litehtml::tchar_t* HtmlContainer::get_default_font_name() const { return "sans-serif"; }

// ---- drawing ------------------------------------------------------------------

HtmlContainer::Clip HtmlContainer::currentClip() const {
    // Intersects the draw clip with every rectangle on the stack. Where they do not overlap, x1
    // ends up at or past x2 (or y1 past y2), and the loops of fill and drawImage then run zero
    // times.
    Clip c = drawClip_;
    for (const Clip& k : clips_) {
        c.x1 = std::max(c.x1, k.x1);
        c.y1 = std::max(c.y1, k.y1);
        c.x2 = std::min(c.x2, k.x2);
        c.y2 = std::min(c.y2, k.y2);
    }
    return c;
}

void HtmlContainer::fill(Bitmap& dst, int x1, int y1, int x2, int y2, litehtml::web_color c) const {
    if (c.alpha == 0) return;
    const Clip k = currentClip();
    // Also kept within the bitmap itself, since the rows below are written through raw pointers
    // with no other bounds check.
    x1 = std::max({x1, k.x1, 0});
    y1 = std::max({y1, k.y1, 0});
    x2 = std::min({x2, k.x2, dst.width()});
    y2 = std::min({y2, k.y2, dst.height()});
    const Colour colour = colourOf(c);
    for (int y = y1; y < y2; ++y) {
        uint32_t* row = dst.pixels() + size_t(y) * size_t(dst.width());
        for (int x = x1; x < x2; ++x) row[x] = blend(row[x], colour, c.alpha);
    }
}

void HtmlContainer::drawImage(Bitmap& dst, const Bitmap& image, int x, int y, int w, int h, const Clip& limit) const {
    if (w <= 0 || h <= 0 || image.width() <= 0 || image.height() <= 0) return;
    const Clip k = currentClip();
    const int x1 = std::max({x, k.x1, limit.x1, 0}), y1 = std::max({y, k.y1, limit.y1, 0});
    const int x2 = std::min({x + w, k.x2, limit.x2, dst.width()}), y2 = std::min({y + h, k.y2, limit.y2, dst.height()});
    for (int dy = y1; dy < y2; ++dy) {
        // Picks the nearest source row without smoothing, counted from the unclipped top so that
        // clipping does not shift the picture. Of 10 rows stretched to 20, row 5 shows source row
        // 2. The last row, h - 1, stays below the image height, and 64 bits keep the product from
        // overflowing.
        const int sy = int(int64_t(dy - y) * image.height() / h);
        const uint32_t* src = image.pixels() + size_t(sy) * size_t(image.width());
        uint32_t* row = dst.pixels() + size_t(dy) * size_t(dst.width());
        for (int dx = x1; dx < x2; ++dx) row[dx] = src[int64_t(dx - x) * image.width() / w];
    }
}

void HtmlContainer::draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) {
    auto* dst = reinterpret_cast<Bitmap*>(hdc);
    if (!dst) return;
    const litehtml::position& p = marker.pos;
    if (!marker.image.empty()) {
        // A picture marker that cannot be loaded leaves the item without a marker; it does not
        // fall back to the marker type.
        if (const Bitmap* img = image(marker.image, marker.baseurl ? marker.baseurl : ""))
            drawImage(*dst, *img, p.x, p.y, img->width(), img->height(), currentClip());
        return;
    }
    const litehtml::web_color c = marker.color;
    switch (marker.marker_type) {
    case litehtml::list_style_type_none:
        return;
    case litehtml::list_style_type_square:
        fill(*dst, p.x, p.y, p.right(), p.bottom(), c);
        return;
    case litehtml::list_style_type_circle:
    case litehtml::list_style_type_disc: {
        // A round dot (or ring) in the marker box.
        const int d = std::max(2, std::min(p.width, p.height));
        const int r2 = d * d;  // in quarter pixels: (2dx)^2 + (2dy)^2 <= d^2
        // The ring leaves out the disc that is 3 half-pixel units smaller, about one and a half
        // pixels of wall.
        const int inner = (d - 3) * (d - 3);
        for (int yy = 0; yy < d; ++yy)
            for (int xx = 0; xx < d; ++xx) {
                // Doubled distance from the box's centre to the pixel's centre, which keeps odd
                // and even sizes in whole numbers. With d = 5 the corner has 16 + 16 = 32 > 25 and
                // stays off; its neighbour has 4 + 16 = 20 and is drawn.
                const int ex = 2 * xx + 1 - d, ey = 2 * yy + 1 - d;
                const int q = ex * ex + ey * ey;
                const bool on = marker.marker_type == litehtml::list_style_type_disc ? q <= r2 : (q <= r2 && q > inner);
                if (on) fill(*dst, p.x + xx, p.y + yy, p.x + xx + 1, p.y + yy + 1, c);
            }
        return;
    }
    default: {
        // Numbered markers: the number and a dot, right-aligned in the box.
        const auto* f = reinterpret_cast<const Font*>(marker.font);
        if (!f) return;
        // Every marker type not handled above ends here, so lettered and Roman lists show plain
        // decimal numbers as well.
        const std::string t = std::to_string(marker.index) + ".";
        litehtml::position at = p;
        at.x = p.right() - text_width(t.c_str(), marker.font);
        at.y = p.y + p.height / 2 - f->metrics.height / 2;  // the marker box sits on the line's middle
        draw_text(hdc, t.c_str(), marker.font, c, at);
        return;
    }
    }
}

// An address in a style sheet is relative to that sheet, not the page. With page folder '/help/'
// and base 'css/a.css', '../pics/x.bmp' gives '/help/pics/x.bmp'.
std::string HtmlContainer::imagePath(const std::string& src, const std::string& baseurl) const {
    if (baseurl.empty()) return resolvePath(src);
    return resolveAgainst(folderOf(resolvePath(baseurl)), src);
}

// Returns null for a picture that is outside the help folder or unreadable. The pointer belongs to
// images_ and stays valid as more pictures are added, because a map does not move its entries.
const Bitmap* HtmlContainer::image(const std::string& src, const std::string& baseurl) {
    const std::string path = imagePath(src, baseurl);
    if (!insideHelpFolder(path)) return nullptr;
    auto it = images_.find(path);
    if (it == images_.end()) {
        Bitmap picture;
        // A failed read is cached as an empty bitmap, so the file is not tried again each time the
        // page is laid out or drawn.
        if (!readBmpFile(path, picture)) picture.setSize(0, 0);
        it = images_.emplace(path, std::move(picture)).first;
    }
    return it->second.width() > 0 ? &it->second : nullptr;
}

void HtmlContainer::load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, bool) {
    // Only fills the cache; get_image_size and the drawing calls load on demand too, so their
    // order does not matter.
    if (src) image(src, baseurl ? baseurl : "");
}

void HtmlContainer::get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, litehtml::size& sz) {
    // A picture that is not available measures 0 by 0.
    const Bitmap* img = src ? image(src, baseurl ? baseurl : "") : nullptr;
    sz.width = img ? img->width() : 0;
    sz.height = img ? img->height() : 0;
}

void HtmlContainer::draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) {
    auto* dst = reinterpret_cast<Bitmap*>(hdc);
    if (!dst) return;
    const litehtml::position& box = bg.clip_box;
    if (bg.is_root) {
        // The page's own background fills the whole view, below the page too.
        fill(*dst, drawClip_.x1, drawClip_.y1, drawClip_.x2, drawClip_.y2, bg.color);
    } else {
        fill(*dst, box.x, box.y, box.right(), box.bottom(), bg.color);
    }
    if (bg.image.empty()) return;
    const Bitmap* img = image(bg.image, bg.baseurl);
    if (!img) return;
    // A size that is not positive means the picture's own; image returns no empty bitmaps, so w
    // and h are at least 1 and the tile loops advance.
    const int w = bg.image_size.width > 0 ? bg.image_size.width : img->width();
    const int h = bg.image_size.height > 0 ? bg.image_size.height : img->height();
    const Clip limit{box.x, box.y, box.right(), box.bottom()};
    const bool repeatX = bg.repeat == litehtml::background_repeat_repeat || bg.repeat == litehtml::background_repeat_repeat_x;
    const bool repeatY = bg.repeat == litehtml::background_repeat_repeat || bg.repeat == litehtml::background_repeat_repeat_y;
    int x0 = bg.position_x, y0 = bg.position_y;
    // Steps back to the first tile at or before the box's edge: from 50 with tiles of 20 and an
    // edge at 0 it goes 30, 10, -10. The limit trims the part that sticks out.
    if (repeatX) while (x0 > box.x) x0 -= w;
    if (repeatY) while (y0 > box.y) y0 -= h;
    // Without repeat the bound is one past the start, so the loop body runs once.
    for (int y = y0; y < (repeatY ? box.bottom() : y0 + 1); y += h)
        for (int x = x0; x < (repeatX ? box.right() : x0 + 1); x += w) drawImage(*dst, *img, x, y, w, h, limit);
}

void HtmlContainer::draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders,
                                 const litehtml::position& p, bool) {
    auto* dst = reinterpret_cast<Bitmap*>(hdc);
    if (!dst) return;
    auto drawn = [](const litehtml::border& b) {
        return b.width > 0 && b.style != litehtml::border_style_none && b.style != litehtml::border_style_hidden;
    };
    // The sides are plain rectangles painted top, bottom, left, right; where they meet in a
    // corner, the later one covers the earlier.
    if (drawn(borders.top)) fill(*dst, p.x, p.y, p.right(), p.y + borders.top.width, borders.top.color);
    if (drawn(borders.bottom))
        fill(*dst, p.x, p.bottom() - borders.bottom.width, p.right(), p.bottom(), borders.bottom.color);
    if (drawn(borders.left)) fill(*dst, p.x, p.y, p.x + borders.left.width, p.bottom(), borders.left.color);
    if (drawn(borders.right))
        fill(*dst, p.right() - borders.right.width, p.y, p.right(), p.bottom(), borders.right.color);
}

void HtmlContainer::set_clip(const litehtml::position& pos, const litehtml::border_radiuses&, bool, bool) {
    // Corner radii are not used: the clip is the plain rectangle, and it narrows the ones already
    // on the stack.
    clips_.push_back(Clip{pos.x, pos.y, pos.right(), pos.bottom()});
}

void HtmlContainer::del_clip() {
    // pop_back on an empty vector is undefined, hence the test for a call without a matching
    // set_clip.
    if (!clips_.empty()) clips_.pop_back();
}

// ---- document ---------------------------------------------------------------

void HtmlContainer::set_caption(const litehtml::tchar_t* caption) { caption_ = caption ? caption : ""; }
// Takes no part in resolving addresses; the folder given to setPageFolder does that.
void HtmlContainer::set_base_url(const litehtml::tchar_t*) {}
void HtmlContainer::link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) {}

void HtmlContainer::on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr&) {
    // Only noted here: the browser follows it once the release is handled.
    clickedLink_ = url ? url : "";
}

void HtmlContainer::set_cursor(const litehtml::tchar_t*) {}

void HtmlContainer::transform_text(litehtml::tstring& text, litehtml::text_transform tt) {
    bool wordStart = true;
    for (char& c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (tt == litehtml::text_transform_uppercase || (tt == litehtml::text_transform_capitalize && wordStart))
            c = char(std::toupper(u));
        else if (tt == litehtml::text_transform_lowercase)
            c = char(std::tolower(u));
        // Judged on the character as it was. Only white space starts a new word, so 'well-known
        // page' is capitalised as 'Well-known Page'.
        wordStart = std::isspace(u) != 0;
    }
}

void HtmlContainer::import_css(litehtml::tstring& text, const litehtml::tstring& url, litehtml::tstring& baseurl) {
    const std::string path = imagePath(url, baseurl);
    // An address outside the help folder leaves text and baseurl as they came.
    if (!insideHelpFolder(path)) return;
    bool ok = false;
    text = readFile(path, ok);
    // The sheet's own path becomes the base, so pictures and imports named in it resolve from its
    // folder through imagePath. If the file does not open, text is empty and the base stays.
    if (ok) baseurl = path;
}

void HtmlContainer::get_client_rect(litehtml::position& client) const {
    // The view starts at the origin with the size last given to setViewSize, which is 0 by 0 until
    // then.
    client = litehtml::position(0, 0, viewWidth_, viewHeight_);
}

std::shared_ptr<litehtml::element> HtmlContainer::create_element(const litehtml::tchar_t*, const litehtml::string_map&,
                                                                 const std::shared_ptr<litehtml::document>&) {
    // Null tells litehtml to build its own element for the tag.
    return nullptr;
}

void HtmlContainer::get_media_features(litehtml::media_features& media) const {
    media.type = litehtml::media_type_screen;
    // Media queries see the view, not the monitor: view and device sizes are the same here.
    media.width = viewWidth_;
    media.height = viewHeight_;
    media.device_width = viewWidth_;
    media.device_height = viewHeight_;
    media.color = 8;
    media.monochrome = 0;
    media.color_index = 256;
    media.resolution = 96;
}

void HtmlContainer::get_language(litehtml::tstring& language, litehtml::tstring& culture) const {
    language = "en";
    culture = "";
}
