// vekorath-drawart FOLDER: draws the sprite atlas, the explosion sheet and the
// cursors with the code of resources/ and writes their bytes
// (resources/art_codec.h) into FOLDER as atlas.art, explosions.art and
// cursors.art, which the build assembles into every program (art_data.S).
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "resources/art.h"
#include "resources/art_codec.h"

namespace {

// Leaves a file that already holds the bytes untouched, so that nothing is
// rebuilt when a change elsewhere in the canvas left the pictures as they were.
bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    {
        std::ifstream in(path, std::ios::binary);
        const std::vector<uint8_t> old{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (in.is_open() && old == bytes) return true;
    }
    const std::string part = path + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) return false;
    }
    return std::rename(part.c_str(), path.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: vekorath-drawart FOLDER\n");
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    platform::Bitmap atlas, boomSheet;
    drawAtlas(atlas);
    drawExplosionSheet(boomSheet);
    CursorImages cursors;
    for (int slot = 1; slot <= 6; ++slot) cursors[static_cast<size_t>(slot - 1)] = drawCursorImage(slot);
    const std::pair<std::string, std::vector<uint8_t>> files[] = {
        {"atlas.art", encodeBitmap(atlas)},
        {"explosions.art", encodeBitmap(boomSheet)},
        {"cursors.art", encodeCursors(cursors)},
    };
    for (const auto& [name, bytes] : files) {
        if (!writeFile(folder + name, bytes)) {
            std::fprintf(stderr, "cannot write %s%s\n", folder.c_str(), name.c_str());
            return 1;
        }
    }
    return 0;
}
