// The load/save panel's commands: OpenGame, SaveGAme, CancelSave, LoadSave.
#include "persist/save_panel.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>

#include "persist/save_access.h"
#include "persist/save_file.h"
#include "persist/save_folder.h"
#include "state/helpers.h"

namespace fs = std::filesystem;

namespace {

// The "*.gma" files of the folder, sorted by name.
void refreshFileList(GameState& s, const std::string& folder) {
    SavePanel& p = s.savePanel;
    p.files = s.saveAccess != nullptr ? s.saveAccess->listSavedGames(folder) : savedGameNames(folder);
    p.selectedFile = -1;
    p.scrollTop = 0;
}

void showPanel(GameState& s, const char* title, const char* caption, const char* hint) {
    // Under the title there is no galaxy yet: nothing to save, nothing to load into.
    if (s.gamesStarted == 0) return;
    SavePanel& p = s.savePanel;
    refreshFileList(s, saveListFolder(s));
    p.title = title;
    p.actionCaption = caption;
    p.actionHint = hint;
    p.caret = static_cast<int>(p.fileName.size());
    p.nameSelected = true;
    p.visible = true;
    s.savePanelFocus = true;
}

// The longest file name, in bytes, that the save folder's file system takes.
size_t longestName(const std::string& path) {
    std::string folder = fs::path(path).parent_path().string();
    if (folder.empty()) folder = ".";
    const long n = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    return n > 0 ? static_cast<size_t>(n) : NAME_MAX;
}

}  // namespace

std::vector<std::string> savedGameNames(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& path = it->path();
        std::error_code e2;
        if (!it->is_regular_file(e2)) continue;
        const std::string name = path.filename().string();
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".gma") == 0) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

void OpenGame(GameState& s) { showPanel(s, "Load Game", "Load", "Load game"); }

void SaveGAme(GameState& s) { showPanel(s, "Save Game", "Save", "Save game"); }

void CancelSave(GameState& s) {
    s.savePanel.visible = false;
    s.savePanelFocus = false;
}

namespace {

// The mended names: ".gma" added to a name that does not end in it (in any
// case), so that the list shows the save.
std::string withGmaEnding(const std::string& name) {
    const bool ends = name.size() >= 4 && std::equal(name.end() - 4, name.end(), ".gma", [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b;
    });
    return ends ? name : name + ".gma";
}

}  // namespace

void LoadSave(GameState& s) {
    CancelSave(s);
    // A name, not a path: the game's files stay in the save folder.
    const std::string name = s.modern.gmaNames ? withGmaEnding(s.savePanel.fileName) : s.savePanel.fileName;
    if (name.find_first_of("/\\") != std::string::npos) {
        showCannotMessage(s, savePath(s, name), "A saved game's name holds no / or \\");
        return;
    }
    // The name exactly as typed, in the save folder: no extension is added.
    // Both calls show "I cannot :-<" themselves when the file cannot be used.
    const std::string path = savePath(s, name);
    // A name the file system cannot hold is refused whole, never shortened
    // into the name of another file.
    if (name.size() > longestName(path)) {
        showCannotMessage(s, path, std::strerror(ENAMETOOLONG));
        return;
    }
    if (s.savePanel.actionCaption == "Save") {
        if (writeSavedGame(s, path) && s.modern.gmaNames) postMessage(s, "Saved: ", name);
    } else
        readSavedGame(s, path);
}
