// The save folder: access(2) asks the kernel whether this process may make
// files in the program's folder, which also answers for read-only mounts.
#include "persist/save_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

std::string savePath(const GameState& s, const std::string& name) {
    return (s.saveFolder.empty() ? s.programFolder : s.saveFolder) + name;
}

// The list shows the folder the saves go to, whatever the current folder is.
std::string saveListFolder(const GameState& s) {
    if (!s.saveFolder.empty()) return s.saveFolder;
    return s.programFolder.empty() ? std::string(".") : s.programFolder;
}

std::string chooseSaveFolder(const std::string& programFolder, const std::string& dataHome) {
    if (::access(programFolder.c_str(), W_OK | X_OK) == 0) return {};
    const std::string folder = dataHome + "vekorath/";
    // Each missing step is made in turn, as mkdir -p would.
    for (size_t slash = folder.find('/', 1); slash != std::string::npos; slash = folder.find('/', slash + 1)) {
        const std::string step = folder.substr(0, slash);
        if (::mkdir(step.c_str(), 0700) != 0 && errno != EEXIST) break;
    }
    return folder;
}
