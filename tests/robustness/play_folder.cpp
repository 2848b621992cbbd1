// PlayFolder: a scratch program folder that is the current folder meanwhile.
#include "tests/robustness/play_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "tests/support/test_game.h"

namespace fs = std::filesystem;

PlayFolder::PlayFolder(bool withMedia, bool withWords) {
    // mkdtemp writes the final name over the X's, so this must be a writable array.
    char name[] = "/tmp/vek-play-XXXXXX";
    if (!::mkdtemp(name)) throw std::runtime_error("cannot make a scratch folder");
    path_ = std::string(name) + "/";
    const fs::path build(buildDir());
    if (withWords) fs::copy_file(build / "Vekorath.unt", fs::path(path_) / "Vekorath.unt");
    if (withMedia) {
        for (const auto& e : fs::directory_iterator(build)) {
            const std::string n = e.path().filename().string();
            // rfind from position 0 tests for the prefix only.
            const bool media = n.rfind("Vek", 0) == 0 && (e.path().extension() == ".wav" || e.path().extension() == ".mid");
            if (media || n == "Help") fs::create_symlink(e.path(), fs::path(path_) / n);
        }
    }
    // Remembered before the move, so that the destructor can go back.
    oldCwd_ = fs::current_path().string();
    fs::current_path(path_);
}

PlayFolder::~PlayFolder() {
    // The error-code overloads report failure without throwing, as a destructor must not. Removal
    // deletes the links themselves, not the build files they point to.
    std::error_code ec;
    fs::current_path(oldCwd_, ec);
    fs::remove_all(path_, ec);
}
