// 24-bit BMP writer: rows bottom-up, each padded to four bytes.
#include "tools/contact_sheet/bmp_file.h"

#include <cstdint>
#include <fstream>
#include <vector>

namespace {
// Builds the whole BMP in a byte vector first, header then pixel rows, and hands it to the file in
// a single write. The two helpers append header fields low byte first, the byte order BMP uses, so
// 0x1234 goes out as 34 12.
void put16(std::vector<uint8_t>& o, uint32_t v) {
    o.push_back(uint8_t(v));
    o.push_back(uint8_t(v >> 8));
}
void put32(std::vector<uint8_t>& o, uint32_t v) {
    put16(o, v & 0xFFFF);
    put16(o, v >> 16);
}
}  // namespace

bool writeBmp(const platform::Bitmap& b, const std::string& path) {
    const int w = b.width(), h = b.height();
    // Rounds the row up to a multiple of four: a width of 5 gives 15 pixel bytes and a stride of
    // 16, so one zero byte is padded.
    const uint32_t rowBytes = (static_cast<uint32_t>(w) * 3 + 3) & ~3u;
    std::vector<uint8_t> o;
    o.reserve(54 + rowBytes * static_cast<uint32_t>(h));
    o.push_back('B');
    o.push_back('M');
    put32(o, 54 + rowBytes * static_cast<uint32_t>(h));
    put32(o, 0);
    put32(o, 54);
    put32(o, 40);
    put32(o, static_cast<uint32_t>(w));
    // A positive height tells readers that the bottom row comes first, which the loop below must
    // match.
    put32(o, static_cast<uint32_t>(h));
    put16(o, 1);
    put16(o, 24);
    put32(o, 0);
    put32(o, rowBytes * static_cast<uint32_t>(h));
    put32(o, 2835);
    put32(o, 2835);
    put32(o, 0);
    put32(o, 0);
    for (int y = h - 1; y >= 0; --y) {
        const size_t start = o.size();
        for (int x = 0; x < w; ++x) {
            const platform::Colour c = b.pixel(x, y);
            o.push_back(uint8_t(platform::blue(c)));
            o.push_back(uint8_t(platform::green(c)));
            o.push_back(uint8_t(platform::red(c)));
        }
        while (o.size() - start < rowBytes) o.push_back(0);
    }
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(o.data()), static_cast<std::streamsize>(o.size()));
    // False when the path could not be opened, since the failed stream ignores the write.
    return static_cast<bool>(f);
}
