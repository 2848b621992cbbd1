// vekorath-icon FOLDER: writes the program's icon as FOLDER/NxN/apps/NAME.png
// for the desktop's icon theme (64, 128 and 256 pixels).
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/png_file.h"
#include "resources/program_icon.h"

// Draws and writes the sizes in ascending order, stopping at the first failed write, so smaller
// icons already written stay on disk. Exits with 2 on a wrong argument count, 1 on a failed write.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: vekorath-icon FOLDER NAME\n");
        return 2;
    }
    for (int size : {64, 128, 256}) {
        const std::string n = std::to_string(size);
        const std::filesystem::path folder = std::filesystem::path(argv[1]) / (n + "x" + n) / "apps";
        // With an error_code, a folder that cannot be created throws no exception; the write below
        // is left to report it.
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        const std::string path = (folder / (std::string(argv[2]) + ".png")).string();
        if (!writePngRgba(programIcon(size), size, size, path)) {
            std::fprintf(stderr, "vekorath-icon: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
