// encodeBitmap / decodeBitmap and the cursors' plain layout: the built-in
// pictures' bytes, checked whole on the way in.
#include "resources/art_codec.h"

#include <algorithm>
#include <utility>

namespace {

// Bitmaps become a size and runs in memory order, so a run may continue from one row into the
// next; cursors become fixed records without a header. Both decoders refuse input of the wrong
// length. Sizes are cut to 16 bits here, so a side above 65535 would not survive the round trip.
void put16(std::vector<uint8_t>& out, int v) {
    out.push_back(static_cast<uint8_t>(v & 255));
    out.push_back(static_cast<uint8_t>(v >> 8 & 255));
}

}  // namespace

std::vector<uint8_t> encodeBitmap(const platform::Bitmap& bitmap) {
    std::vector<uint8_t> out;
    put16(out, bitmap.width());
    put16(out, bitmap.height());
    const uint32_t* p = bitmap.pixels();
    const size_t n = static_cast<size_t>(bitmap.width()) * static_cast<size_t>(bitmap.height());
    for (size_t i = 0; i < n;) {
        // Whole 32-bit pixels are compared, although only three colour bytes are written.
        size_t e = i + 1;
        while (e < n && p[e] == p[i]) ++e;
        // Seven bits at a time, lowest first, with the top bit set while more follow: a run of 300
        // is written as 172, 2.
        for (size_t run = e - i; run != 0; run >>= 7)
            out.push_back(static_cast<uint8_t>((run & 127) | (run > 127 ? 128 : 0)));
        out.push_back(static_cast<uint8_t>(p[i] >> 16 & 255));
        out.push_back(static_cast<uint8_t>(p[i] >> 8 & 255));
        out.push_back(static_cast<uint8_t>(p[i] & 255));
        i = e;
    }
    return out;
}

bool decodeBitmap(std::span<const uint8_t> bytes, platform::Bitmap& bitmap) {
    if (bytes.size() < 4) return false;
    // Decoding goes into a local bitmap, so a failure halfway leaves the caller's untouched.
    platform::Bitmap out(bytes[0] | bytes[1] << 8, bytes[2] | bytes[3] << 8);
    uint32_t* px = out.pixels();
    size_t left = static_cast<size_t>(out.width()) * static_cast<size_t>(out.height());
    size_t at = 4;
    while (left > 0) {
        size_t run = 0;
        for (int shift = 0;; shift += 7) {
            // A length may take five bytes at most, with shifts 0 to 28.
            if (at == bytes.size() || shift > 28) return false;
            const uint8_t b = bytes[at++];
            run |= static_cast<size_t>(b & 127) << shift;
            if (!(b & 128)) break;
        }
        // The check against left keeps the fill inside the bitmap; at never passes the size, so
        // the subtraction cannot wrap.
        if (run == 0 || run > left || bytes.size() - at < 3) return false;
        px = std::fill_n(px, run, platform::rgb(bytes[at], bytes[at + 1], bytes[at + 2]));
        at += 3;
        left -= run;
    }
    // Leftover bytes after the last pixel are an error as well.
    if (at != bytes.size()) return false;
    bitmap = std::move(out);
    return true;
}

namespace {

constexpr size_t cursorBytes = 128 + 128 + 2;

}  // namespace

std::vector<uint8_t> encodeCursors(const CursorImages& cursors) {
    std::vector<uint8_t> out;
    for (const CursorImage& c : cursors) {
        out.insert(out.end(), c.data.begin(), c.data.end());
        out.insert(out.end(), c.mask.begin(), c.mask.end());
        out.push_back(static_cast<uint8_t>(c.hotX));
        out.push_back(static_cast<uint8_t>(c.hotY));
    }
    return out;
}

bool decodeCursors(std::span<const uint8_t> bytes, CursorImages& cursors) {
    // Six records of 258 bytes make 1548; testing this first means nothing is written on failure.
    if (bytes.size() != cursors.size() * cursorBytes) return false;
    for (size_t k = 0; k < cursors.size(); ++k) {
        const uint8_t* b = bytes.data() + k * cursorBytes;
        CursorImage& c = cursors[k];
        std::copy(b, b + 128, c.data.begin());
        std::copy(b + 128, b + 256, c.mask.begin());
        c.hotX = b[256];
        c.hotY = b[257];
    }
    return true;
}
