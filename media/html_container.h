// HtmlContainer: the litehtml document container of the help browser. It
// draws the laid-out page onto a canvas bitmap with the game's fonts, loads
// the pages' style sheets and pictures from the help folder, and keeps the
// address of the last clicked link for the browser to follow.
#pragma once

#include <litehtml/litehtml.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas.h"

// Final, as litehtml's base has no virtual destructor: the browser deletes
// exactly this type.
class HtmlContainer final : public litehtml::document_container {
public:
    // helpFolder: absolute folder of the pages, with a trailing '/'.
    explicit HtmlContainer(const std::string& helpFolder);
    ~HtmlContainer();

    // The help folder, absolute and normalised, with a trailing '/'.
    const std::string& helpFolder() const { return helpFolder_; }
    // The folder against which relative addresses of the page resolve (with a
    // trailing '/'), set before a document is created.
    void setPageFolder(const std::string& folder) { pageFolder_ = folder; }
    // Size of the view the page is laid out for.
    void setViewSize(int width, int height) { viewWidth_ = width; viewHeight_ = height; }
    // Drawing is clipped to this rectangle of the target (right and bottom excluded).
    void setDrawClip(int x1, int y1, int x2, int y2);

    // The address of the link clicked during the last button release, then
    // forgotten; empty when none.
    std::string takeClickedLink();
    // The page's title, from its <title>.
    const std::string& caption() const { return caption_; }

    // A path made absolute against the page folder with "." and ".." resolved;
    // empty for an address with a scheme (http:, mailto: ...).
    std::string resolvePath(const std::string& address) const;
    // True when path lies inside the help folder.
    bool insideHelpFolder(const std::string& path) const;

    // litehtml::document_container
    litehtml::uint_ptr create_font(const litehtml::tchar_t* faceName, int size, int weight,
                                   litehtml::font_style italic, unsigned int decoration,
                                   litehtml::font_metrics* fm) override;
    void delete_font(litehtml::uint_ptr hFont) override;
    int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) override;
    void draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr hFont,
                   litehtml::web_color color, const litehtml::position& pos) override;
    int pt_to_px(int pt) const override;
    int get_default_font_size() const override;
    const litehtml::tchar_t* get_default_font_name() const override;
    void draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) override;
    void load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, bool redraw_on_ready) override;
    void get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, litehtml::size& sz) override;
    void draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) override;
    void draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders, const litehtml::position& draw_pos,
                      bool root) override;
    void set_caption(const litehtml::tchar_t* caption) override;
    void set_base_url(const litehtml::tchar_t* base_url) override;
    void link(const std::shared_ptr<litehtml::document>& doc, const litehtml::element::ptr& el) override;
    void on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr& el) override;
    void set_cursor(const litehtml::tchar_t* cursor) override;
    void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override;
    void import_css(litehtml::tstring& text, const litehtml::tstring& url, litehtml::tstring& baseurl) override;
    void set_clip(const litehtml::position& pos, const litehtml::border_radiuses& bdr_radius, bool valid_x,
                  bool valid_y) override;
    void del_clip() override;
    void get_client_rect(litehtml::position& client) const override;
    std::shared_ptr<litehtml::element> create_element(const litehtml::tchar_t* tag_name,
                                                      const litehtml::string_map& attributes,
                                                      const std::shared_ptr<litehtml::document>& doc) override;
    void get_media_features(litehtml::media_features& media) const override;
    void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override;

private:
    struct Font;
    struct Clip {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    };

    Clip currentClip() const;
    // Fills the rectangle, clipped, blending a colour that is not opaque.
    void fill(platform::Bitmap& dst, int x1, int y1, int x2, int y2, litehtml::web_color c) const;
    // Draws a picture of the help folder scaled into (x, y, w, h), clipped also to `limit`.
    void drawImage(platform::Bitmap& dst, const platform::Bitmap& image, int x, int y, int w, int h,
                   const Clip& limit) const;
    const platform::Bitmap* image(const std::string& src, const std::string& baseurl);
    std::string imagePath(const std::string& src, const std::string& baseurl) const;

    std::string helpFolder_;
    std::string pageFolder_;
    int viewWidth_ = 0, viewHeight_ = 0;
    Clip drawClip_;
    std::vector<Clip> clips_;
    std::vector<std::unique_ptr<Font>> fonts_;
    std::map<std::string, platform::Bitmap> images_;  // by path; an empty bitmap for one that failed
    std::string clickedLink_;
    std::string caption_;
};
