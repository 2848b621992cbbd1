// The PNG writer: signature, IHDR, one IDAT of stored deflate blocks, IEND;
// each chunk with its CRC-32, the zlib stream with its Adler-32.
#include "platform/png_file.h"

#include <array>
#include <fstream>

namespace {

// Builds a whole PNG in memory and writes it in one go. writePngRgba puts a filter byte before
// each row, wraps the rows in a zlib stream and passes each body to chunk, which frames it with
// length, type and checksum. Numbers in the PNG framing and the Adler-32 go through put32, high
// byte first, while the deflate block lengths are low byte first.
void put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<uint8_t>(v >> shift));
}

uint32_t crc32(const uint8_t* data, size_t n) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t k = 0; k < 256; ++k) {
            uint32_t c = k;
            // The reflected CRC-32 polynomial, low bit first, matches the right shifts in the loop
            // over the data.
            for (int bit = 0; bit < 8; ++bit) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[k] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (size_t k = 0; k < n; ++k) c = table[(c ^ data[k]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& body) {
    put32(out, static_cast<uint32_t>(body.size()));
    // The checksum covers the type and the body but not the length, so the start is taken after
    // the length is written.
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    put32(out, crc32(out.data() + start, out.size() - start));
}

}  // namespace

bool writePngRgba(const std::vector<uint8_t>& rgba, int width, int height, const std::string& path) {
    // The product is worked out in size_t, since width * height * 4 could overflow an int. Later
    // steps rely on the exact size when they slice rows.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) return false;
    std::vector<uint8_t> header;
    put32(header, static_cast<uint32_t>(width));
    put32(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter, no interlace
    // The scanlines, each after its filter byte 0.
    std::vector<uint8_t> raw;
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        raw.insert(raw.end(), rgba.begin() + static_cast<ptrdiff_t>(y * rowBytes),
                   rgba.begin() + static_cast<ptrdiff_t>((y + 1) * rowBytes));
    }
    std::vector<uint8_t> z{0x78, 0x01};
    uint32_t a = 1, b = 0;
    for (uint8_t v : raw) {
        // Reducing at every byte keeps both sums below 65521, so each fits its 16-bit half of the
        // final word.
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    // A stored block holds at most 65535 bytes, its length being 16 bits. A 200 x 100 picture
    // gives 100 * 801 = 80100 bytes, so blocks of 65535 and 14565, the second marked last.
    for (size_t at = 0; at < raw.size(); at += 65535) {
        const size_t n = std::min<size_t>(65535, raw.size() - at);
        z.push_back(at + n >= raw.size() ? 1 : 0);  // the last block says so
        // The length is followed by its complement, as the format demands: 65535 goes out as FF FF
        // 00 00.
        z.insert(z.end(), {static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(~n),
                           static_cast<uint8_t>(~n >> 8)});
        z.insert(z.end(), raw.begin() + static_cast<ptrdiff_t>(at), raw.begin() + static_cast<ptrdiff_t>(at + n));
    }
    put32(z, (b << 16) | a);
    std::vector<uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    chunk(out, "IHDR", header);
    chunk(out, "IDAT", z);
    chunk(out, "IEND", {});
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    // Flushing first lets a failed write of buffered bytes show in the result; a failed open shows
    // there too.
    f.flush();
    return static_cast<bool>(f);
}
