// The 24-bit BMP writer of the headless driver's --frame, the contact sheet and
// the help pictures: bottom-up rows of blue, green, red bytes, each row padded
// to four bytes.
#include "platform/bmp_file.h"

#include <cstdint>
#include <fstream>
#include <vector>

namespace {

void put16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
void put32(std::vector<uint8_t>& b, uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

}  // namespace

bool writeBmp24(const platform::Bitmap& bitmap, const std::string& path, int scale) {
    const uint32_t n = scale < 1 ? 1u : static_cast<uint32_t>(scale);
    const uint32_t srcW = static_cast<uint32_t>(bitmap.width());
    const uint32_t w = srcW * n, h = static_cast<uint32_t>(bitmap.height()) * n;
    const uint32_t stride = (w * 3 + 3) & ~3u;
    const uint32_t imageSize = stride * h;
    std::vector<uint8_t> b;
    b.reserve(54 + imageSize);
    b.push_back('B');
    b.push_back('M');
    put32(b, 54 + imageSize);  // file size
    put32(b, 0);               // reserved
    put32(b, 54);              // offset of the pixels
    put32(b, 40);              // BITMAPINFOHEADER
    put32(b, w);
    put32(b, h);               // positive: bottom-up
    put16(b, 1);               // planes
    put16(b, 24);              // bits per pixel
    put32(b, 0);               // no compression
    put32(b, imageSize);
    put32(b, 2835);            // 72 dpi
    put32(b, 2835);
    put32(b, 0);
    put32(b, 0);
    for (uint32_t row = h; row-- > 0;) {
        const uint32_t* px = bitmap.pixels() + static_cast<size_t>(row / n) * srcW;
        for (uint32_t x = 0; x < w; ++x) {
            b.push_back(static_cast<uint8_t>(platform::blue(px[x / n])));
            b.push_back(static_cast<uint8_t>(platform::green(px[x / n])));
            b.push_back(static_cast<uint8_t>(platform::red(px[x / n])));
        }
        for (uint32_t k = w * 3; k < stride; ++k) b.push_back(0);
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    out.flush();
    return static_cast<bool>(out);
}
