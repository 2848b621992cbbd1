// Reading uncompressed 24- and 32-bit BMP files into canvas bitmaps.
#include "media/html_image_file.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// Assembles the value lowest byte first, so the result does not depend on the machine's byte
// order. There is no bounds check: at + 3 must lie inside b, which the 54-byte minimum in
// readBmpFile guarantees for the header fields.
uint32_t u32(const std::vector<unsigned char>& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}
uint16_t u16(const std::vector<unsigned char>& b, size_t at) { return uint16_t(b[at] | b[at + 1] << 8); }

}  // namespace

bool readBmpFile(const std::string& path, platform::Bitmap& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    const std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return false;
    const uint32_t dataOffset = u32(b, 10);
    const int32_t width = int32_t(u32(b, 18));
    const int32_t rawHeight = int32_t(u32(b, 22));
    const int bits = u16(b, 28);
    const uint32_t compression = u32(b, 30);
    // Pictures of the manual are small; anything huge or odd is refused.
    if (width <= 0 || width > 4096 || rawHeight == 0 || rawHeight < -4096 || rawHeight > 4096) return false;
    if ((bits != 24 && bits != 32) || (compression != 0 && !(compression == 3 && bits == 32))) return false;
    const int height = std::abs(rawHeight);
    const size_t bytesPerPixel = size_t(bits / 8);
    // Rows are padded to a multiple of four bytes: width 3 at 24 bits gives 9 bytes of pixels and
    // a stride of 12.
    const size_t stride = (size_t(width) * bytesPerPixel + 3) / 4 * 4;
    // The offset is tested first because the unsigned subtraction would otherwise wrap to a huge
    // size and pass.
    if (dataOffset > b.size() || b.size() - dataOffset < stride * size_t(height)) return false;
    out.setSize(width, height);
    for (int row = 0; row < height; ++row) {
        const int y = rawHeight > 0 ? height - 1 - row : row;  // positive height: bottom row first
        const unsigned char* src = b.data() + dataOffset + stride * size_t(row);
        uint32_t* dst = out.pixels() + size_t(y) * size_t(width);
        // Pixels are stored blue, green, red; a 32-bit pixel's fourth byte is stepped over unread.
        for (int x = 0; x < width; ++x, src += bytesPerPixel) dst[x] = platform::rgb(src[2], src[1], src[0]);
    }
    return true;
}
