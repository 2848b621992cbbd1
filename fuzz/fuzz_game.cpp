// The fuzz targets' shared game: a scratch folder with the callsign words and
// the help pages, a window constructed as the program does, and its restore.
#include "fuzz/fuzz_game.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "persist/save_file.h"

namespace fs = std::filesystem;

namespace {

// Files of the scratch folder that belong to the game, not to an input.
bool gameFile(const fs::path& p) {
    const std::string n = p.filename().string();
    return n == "Vekorath.unt" || n == "Help";
}

std::string makeScratchFolder() {
    char name[] = "/tmp/vek-fuzz-XXXXXX";
    if (!::mkdtemp(name)) fuzzFail("cannot make a scratch folder");
    const fs::path folder(name);
    const fs::path build(VEK_BUILD_DIR);
    fs::copy_file(build / "Vekorath.unt", folder / "Vekorath.unt");
    std::error_code ec;
    if (fs::is_directory(build / "Help")) fs::create_directory_symlink(build / "Help", folder / "Help", ec);
    return folder.string() + "/";
}

FuzzGame* game = nullptr;

void removeScratchFolder() {
    if (!game) return;
    std::error_code ec;
    fs::remove_all(game->folder, ec);
}

FuzzGame* makeGame() {
    auto* g = new FuzzGame;
    g->folder = makeScratchFolder();
    // The program folder is the scratch folder: the game finds its files there
    // and the load/save panel saves and loads there. The current folder stays
    // libFuzzer's, which writes its findings into it.
    g->services = std::make_unique<HeadlessServices>(g->folder);
    g->window = std::make_unique<TfrmZrStart>(*g->services, 800, 600, 7, g->folder);
    TfrmZrStart& w = *g->window;
    g->services->tickSource = [&w] { return w.mainTicks(); };
    w.FormCreate();
    w.onStartTimer();
    GameState& s = w.state();
    for (int k = 0; k < 300 && s.tmrMainEnabled; ++k) w.onMainTimer();
    // A selection and a group, so the file's flags and group bytes are not all zero.
    for (int i = FirstCruiser; i <= s.highestObject; ++i) {
        GameObject& o = s.obj(i);
        if (o.alive && o.owner == PlayerClan && o.kind != kind::Wreck) {
            o.selected = 1;
            s.groupMembers[3][i] = 1;
        }
    }
    for (int k = 0; k < 10 && s.tmrMainEnabled; ++k) w.onMainTimer();
    g->earlierSave = encodeSavedGame(s);
    for (int k = 0; k < 10 && s.tmrMainEnabled; ++k) w.onMainTimer();
    if (!s.tmrMainEnabled) fuzzFail("the fuzz galaxy ended before it was saved");
    g->pristine = std::make_unique<GameState>(s);
    game = g;
    std::atexit(removeScratchFolder);
    return g;
}

}  // namespace

void fuzzFail(const std::string& what) {
    std::fprintf(stderr, "FUZZ FAILURE: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

FuzzGame& fuzzGame() {
    static FuzzGame* g = makeGame();
    return *g;
}

void FuzzGame::restore() {
    s() = *pristine;
    services->sounds.clear();
    services->music.clear();
    services->messageBoxes.clear();
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (!gameFile(it->path())) fs::remove_all(it->path(), ec);
}
