// findFile: two looks with std::filesystem, errors read as "not there".
#include "platform/find_file.h"

#include <filesystem>

namespace platform {

std::string findFile(const std::string& programFolder, const std::string& name) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::is_regular_file(name, ec)) return name;
    if (name.find('/') != std::string::npos) return {};
    const std::string p = programFolder + name;
    if (fs::is_regular_file(p, ec)) return p;
    return {};
}

}  // namespace platform
