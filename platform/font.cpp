// Text for the canvas: the game's three faces found through fontconfig,
// rendered once per (face, height) by SDL2_ttf into coverage masks, and
// blended onto bitmaps in the font colour.
#include "platform/font.h"

#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/utf8.h"

namespace platform {

namespace {

constexpr int FaceCount = 3;
constexpr int MaxHeight = 255;

// Symbol's "a".."p": α β χ δ ε φ γ η ι ϕ κ λ μ ν ο π.
constexpr std::array<uint32_t, 16> SymbolGreek = {
    0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3, 0x03B7,
    0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF, 0x03C0,
};

// One fontconfig request and the families accepted as its answer (none
// listed: whatever fontconfig picks).
struct FaceRequest {
    const char* name;
    std::array<const char*, 3> accepted;
};

// Requests in order of preference. "Courier New" maps to its metric twin;
// "MS Sans Serif" has no twin on Linux, and its usual fallback (DejaVu Sans)
// is too wide for the panels, so Liberation Sans comes first after it. The
// Symbol face needs a font with the Greek letters.
constexpr std::array<std::array<FaceRequest, 4>, FaceCount> FaceRequests = {{
    {{{"Courier New", {"Courier New", "Liberation Mono", "Cousine"}},
      {"Liberation Mono", {"Liberation Mono"}},
      {"DejaVu Sans Mono", {"DejaVu Sans Mono"}},
      {"monospace", {}}}},
    {{{"MS Sans Serif", {"MS Sans Serif", "Microsoft Sans Serif"}},
      {"Liberation Sans", {"Liberation Sans", "Arimo"}},
      {"DejaVu Sans", {"DejaVu Sans"}},
      {"sans-serif", {}}}},
    {{{"DejaVu Sans", {"DejaVu Sans"}},
      {"Liberation Sans", {"Liberation Sans", "Arimo"}},
      {"sans-serif", {}},
      {"serif", {}}}},
}};

struct Glyph {
    int advance = 0;
    int left = 0;    // ink's left edge from the pen position
    int top = 0;     // ink's top edge from the top of the text cell
    int width = 0;   // ink size; 0 for a glyph without ink
    int height = 0;
    size_t offset = 0;  // first coverage byte in its FontCache's coverage or moreCoverage
};

// Every glyph of one (face, height), ready to blend, shared by every game of
// the process: the Latin-1 ones built up front and never changed after, the
// others (for UTF-8 texts) on first use under ttfMutex, with their coverage
// apart so that adding one never moves what a Latin-1 text reads.
struct FontCache {
    bool usable = false;
    int cellHeight = 0;
    std::array<Glyph, 256> glyphs{};
    std::vector<uint8_t> coverage;
    // Under ttfMutex:
    TTF_Font* font = nullptr;  // open once a character beyond Latin-1 was asked for; kept for the run
    std::unordered_map<uint32_t, Glyph> more;
    std::vector<uint8_t> moreCoverage;
    bool boxMade = false;
    Glyph box;                 // an empty frame for a character the font does not have
    FontCache() = default;
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;
    // SDL2_ttf is never shut down, so the font can be closed at exit.
    ~FontCache() {
        if (font != nullptr) TTF_CloseFont(font);
    }
};

uint32_t codePoint(FontFace face, unsigned char c) {
    if (face == FontFace::Symbol && c >= 'a' && c <= 'p') return SymbolGreek[c - 'a'];
    return c;  // Latin-1 bytes are their own code points
}

bool familyAccepted(FcPattern* match, const FaceRequest& request) {
    if (request.accepted[0] == nullptr) return true;
    FcChar8* family = nullptr;
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &family) == FcResultMatch; ++i)
        for (const char* name : request.accepted)
            if (name && strcasecmp(reinterpret_cast<const char*>(family), name) == 0) return true;
    return false;
}

bool hasGreek(FcPattern* match) {
    FcCharSet* chars = nullptr;
    if (FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) != FcResultMatch) return false;
    for (uint32_t cp : SymbolGreek)
        if (!FcCharSetHasChar(chars, cp)) return false;
    return true;
}

// The font file fontconfig gives for a request, or "" when its answer is not
// one of the accepted families.
std::string matchFile(FcConfig* config, const FaceRequest& request, bool needGreek) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(request.name));
    if (!pattern) return {};
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return {};
    std::string path;
    FcChar8* file = nullptr;
    if (familyAccepted(match, request) && (!needGreek || hasGreek(match)) &&
        FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
        path = reinterpret_cast<const char*>(file);
    FcPatternDestroy(match);
    return path;
}

// The font files of the faces, looked up once ("" when none was found).
// A configuration of our own, freed once the files are known, leaves
// nothing of fontconfig behind.
const std::string& facePath(FontFace face) {
    static const std::array<std::string, FaceCount> paths = [] {
        std::array<std::string, FaceCount> found;
        FcConfig* config = FcInitLoadConfigAndFonts();
        if (!config) return found;
        for (int f = 0; f < FaceCount; ++f)
            for (const FaceRequest& request : FaceRequests[f]) {
                found[f] = matchFile(config, request, FontFace(f) == FontFace::Symbol);
                if (!found[f].empty()) break;
            }
        FcConfigDestroy(config);
        return found;
    }();
    return paths[int(face)];
}

// SDL2_ttf needs no video subsystem; it is asked only when a cache is built.
bool ttfReady() { return TTF_WasInit() > 0 || TTF_Init() == 0; }

// SDL2_ttf and FreeType share one library object: one thread at a time.
std::mutex ttfMutex;

// Renders one glyph and appends the coverage of its inked box.
void renderGlyph(std::vector<uint8_t>& coverage, TTF_Font* font, uint32_t cp, Glyph& g) {
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, cp, &minX, &maxX, &minY, &maxY, &advance) != 0) return;
    g.advance = advance;
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, cp, SDL_Color{255, 255, 255, 255});
    if (!surface) return;
    if (SDL_LockSurface(surface) == 0) {
        const SDL_PixelFormat* fmt = surface->format;
        auto alpha = [&](int x, int y) {
            const auto* row = static_cast<const uint8_t*>(surface->pixels) + size_t(y) * surface->pitch;
            const uint32_t px = reinterpret_cast<const uint32_t*>(row)[x];
            return uint8_t((px & fmt->Amask) >> fmt->Ashift);
        };
        int x0 = surface->w, y0 = surface->h, x1 = -1, y1 = -1;
        if (fmt->BytesPerPixel == 4 && fmt->Amask != 0)
            for (int y = 0; y < surface->h; ++y)
                for (int x = 0; x < surface->w; ++x)
                    if (alpha(x, y) != 0) {
                        x0 = std::min(x0, x);
                        x1 = std::max(x1, x);
                        y0 = std::min(y0, y);
                        y1 = std::max(y1, y);
                    }
        if (x1 >= 0) {
            // The rendered cell starts at the pen, or at the glyph's left
            // edge when that lies left of the pen; its top is the cell top.
            g.left = x0 + std::min(0, minX);
            g.top = y0;
            g.width = x1 - x0 + 1;
            g.height = y1 - y0 + 1;
            g.offset = coverage.size();
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) coverage.push_back(alpha(x, y));
        }
        SDL_UnlockSurface(surface);
    }
    SDL_FreeSurface(surface);
}

void buildCache(FontCache& cache, FontFace face, int height) {
    const std::string& path = facePath(face);
    if (path.empty() || !ttfReady()) return;
    // At 72 dpi a point is a pixel: the em (character height) is `height`.
    TTF_Font* font = TTF_OpenFont(path.c_str(), height);
    if (!font) return;
    TTF_SetFontHinting(font, TTF_HINTING_NORMAL);
    cache.cellHeight = TTF_FontHeight(font);
    // Control characters (C0 and C1) have no glyph and no width.
    for (int c = 32; c < 256; ++c)
        if (c < 127 || c >= 160) renderGlyph(cache.coverage, font, codePoint(face, static_cast<unsigned char>(c)), cache.glyphs[c]);
    TTF_CloseFont(font);
    cache.usable = true;
}

// The caches of every (face, height), each built once on its first use by
// whichever thread asks first.
struct CacheSlot {
    std::once_flag built;
    std::unique_ptr<FontCache> cache;
};
std::array<std::array<CacheSlot, MaxHeight + 1>, FaceCount> caches;

// The cache of a font; null for a height below 1.
FontCache* cacheFor(const FontSpec& spec) {
    if (spec.height < 1) return nullptr;
    const int face = std::clamp(int(spec.face), 0, FaceCount - 1);
    const int height = std::min(spec.height, MaxHeight);
    CacheSlot& slot = caches[face][height];
    std::call_once(slot.built, [&] {
        auto cache = std::make_unique<FontCache>();
        const std::lock_guard<std::mutex> lock(ttfMutex);
        buildCache(*cache, FontFace(face), height);
        slot.cache = std::move(cache);
    });
    return slot.cache.get();
}

// The frame shown for a character the font has none for: as wide as a digit,
// as high as a capital, so that the character is seen to be there.
const Glyph& boxGlyph(FontCache& cache) {
    if (cache.boxMade) return cache.box;
    cache.boxMade = true;
    const Glyph& digit = cache.glyphs['0'];
    const Glyph& capital = cache.glyphs['H'];
    Glyph& g = cache.box;
    g.advance = std::max(digit.advance, 4);
    g.left = 1;
    g.width = g.advance - 2;
    g.top = capital.height > 0 ? capital.top : 0;
    g.height = capital.height > 0 ? capital.height : std::max(cache.cellHeight * 2 / 3, 3);
    g.offset = cache.moreCoverage.size();
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) {
            const bool edge = x == 0 || y == 0 || x == g.width - 1 || y == g.height - 1;
            cache.moreCoverage.push_back(edge ? 255 : 0);
        }
    return g;
}

// The glyph of a code point of a UTF-8 text (under ttfMutex): Latin-1 from the
// table, any other rendered on first use when the font has it, else the box.
const Glyph& glyphFor(FontCache& cache, const FontSpec& spec, uint32_t cp) {
    if (cp < 256) return cache.glyphs[cp];
    if (const auto it = cache.more.find(cp); it != cache.more.end()) return it->second;
    if (cache.font == nullptr) {
        cache.font = TTF_OpenFont(facePath(spec.face).c_str(), std::min(spec.height, MaxHeight));
        if (cache.font != nullptr) TTF_SetFontHinting(cache.font, TTF_HINTING_NORMAL);
    }
    if (cache.font == nullptr || TTF_GlyphIsProvided32(cache.font, cp) == 0) return boxGlyph(cache);
    Glyph g;
    renderGlyph(cache.moreCoverage, cache.font, cp, g);
    if (g.advance <= 0 && g.width == 0) return boxGlyph(cache);
    return cache.more.emplace(cp, g).first->second;
}

// Blends one glyph's coverage in colour onto dst with its ink's top-left at (x, y).
void blendGlyph(Bitmap& dst, int64_t x, int64_t y, const Glyph& g, const uint8_t* coverage, Colour colour) {
    const int64_t c0 = std::max<int64_t>(0, -x), c1 = std::min<int64_t>(g.width, dst.width() - x);
    const int64_t r0 = std::max<int64_t>(0, -y), r1 = std::min<int64_t>(g.height, dst.height() - y);
    if (c0 >= c1 || r0 >= r1) return;
    const uint32_t fr = uint32_t(red(colour)), fg = uint32_t(green(colour)), fb = uint32_t(blue(colour));
    const Colour solid = colour & 0xFFFFFFu;
    for (int64_t r = r0; r < r1; ++r) {
        const uint8_t* cov = coverage + size_t(r) * size_t(g.width);
        uint32_t* row = dst.pixels() + size_t(y + r) * size_t(dst.width()) + size_t(x);
        for (int64_t c = c0; c < c1; ++c) {
            const uint32_t a = cov[c];
            if (a == 0) continue;
            if (a == 255) {
                row[c] = solid;
                continue;
            }
            const uint32_t p = row[c], na = 255 - a;
            const uint32_t rr = (fr * a + ((p >> 16) & 255) * na + 127) / 255;
            const uint32_t gg = (fg * a + ((p >> 8) & 255) * na + 127) / 255;
            const uint32_t bb = (fb * a + (p & 255) * na + 127) / 255;
            row[c] = (rr << 16) | (gg << 8) | bb;
        }
    }
}

}  // namespace

void drawText(Bitmap& dst, int x, int y, const FontSpec& spec, std::string_view text) {
    if (text.empty()) return;
    const FontCache* cache = cacheFor(spec);
    if (!cache || !cache->usable) return;
    int64_t penX = x;
    for (char ch : text) {
        const Glyph& g = cache->glyphs[static_cast<unsigned char>(ch)];
        if (g.width > 0) blendGlyph(dst, penX + g.left, int64_t(y) + g.top, g, cache->coverage.data() + g.offset, spec.colour);
        penX += g.advance;
    }
}

int measureTextWidth(const FontSpec& spec, std::string_view text) {
    const FontCache* cache = cacheFor(spec);
    if (!cache || !cache->usable) return 0;
    int64_t width = 0;
    for (char ch : text) width += cache->glyphs[static_cast<unsigned char>(ch)].advance;
    return int(std::min<int64_t>(width, INT32_MAX));
}

void drawUtf8Text(Bitmap& dst, int x, int y, const FontSpec& spec, std::string_view text) {
    if (text.empty()) return;
    FontCache* cache = cacheFor(spec);
    if (!cache || !cache->usable) return;
    const std::lock_guard<std::mutex> lock(ttfMutex);
    int64_t penX = x;
    for (size_t i = 0; i < text.size();) {
        const uint32_t cp = utf8Decode(text, i);
        const Glyph& g = glyphFor(*cache, spec, cp);
        const uint8_t* coverage = (cp < 256 ? cache->coverage : cache->moreCoverage).data();
        if (g.width > 0) blendGlyph(dst, penX + g.left, int64_t(y) + g.top, g, coverage + g.offset, spec.colour);
        penX += g.advance;
    }
}

int measureUtf8TextWidth(const FontSpec& spec, std::string_view text) {
    FontCache* cache = cacheFor(spec);
    if (!cache || !cache->usable) return 0;
    const std::lock_guard<std::mutex> lock(ttfMutex);
    int64_t width = 0;
    for (size_t i = 0; i < text.size();) width += glyphFor(*cache, spec, utf8Decode(text, i)).advance;
    return int(std::min<int64_t>(width, INT32_MAX));
}

int measureTextHeight(const FontSpec& spec) {
    const FontCache* cache = cacheFor(spec);
    if (!cache) return 0;
    return cache->usable ? cache->cellHeight : spec.height;
}

}  // namespace platform
