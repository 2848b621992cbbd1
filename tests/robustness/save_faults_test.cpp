// Saving where it cannot work: through the load/save panel into a folder that
// cannot hold files, onto a name that is a folder, into /proc, and with the
// write failing at any point. The message box says "I cannot :-<" and an
// existing saved game stays byte for byte as it was.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "persist/save_file.h"
#include "tests/robustness/play_folder.h"
#include "tests/support/test_game.h"

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::string& path, const std::vector<uint8_t>& b) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// The names in a folder, one a line.
std::string entriesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    std::string out;
    for (const auto& n : names) out += n + "\n";
    return out;
}

// F11, the field cleared and the name typed, Enter: the player's save.
void saveThroughPanel(TestGame& g, const std::string& name) {
    TfrmZrStart& w = *g.window;
    w.keyDown(vk::F11, {});
    w.keyDown(vk::End, {});
    for (size_t k = g.s().savePanel.fileName.size(); k > 0; --k) w.keyDown(vk::Back, {});
    w.textInput(name);
    w.keyDown(vk::Return, {});
}

}  // namespace

TEST(SaveFaults, ThroughThePanelWhereNoFileCanBeMade) {
    PlayFolder folder(false);
    TestGame g(11);
    g.ticks(20);
    GameState& s = g.s();
    const std::string dir = folder.path();
    // Root may write anywhere, so "cannot be written" is made of places that
    // hold no files whoever asks: a regular file used as a folder, /proc, and
    // a name that is a folder.
    writeBytes(dir + "plain", {'x'});
    fs::create_directory(dir + "games.gma");
    writeBytes(dir + "games.gma/inside", {'y'});
    struct Case {
        const char* what;
        std::string programFolder, name;
    };
    const Case cases[] = {
        {"a regular file as the folder", dir + "plain/", "game.gma"},
        {"a folder that does not exist", dir + "missing/", "game.gma"},
        {"/proc", "/proc/", "game.gma"},
        {"a name that is a folder", dir, "games.gma"},
        {"an empty name (the folder itself)", dir, ""},
    };
    const std::vector<uint8_t> before = encodeSavedGame(s);
    for (const Case& c : cases) {
        g.services->messageBoxes.clear();
        s.programFolder = c.programFolder;
        saveThroughPanel(g, c.name);
        EXPECT_EQ(s.savePanel.fileName, c.name) << c.what;
        EXPECT_FALSE(s.savePanel.visible) << c.what;
        ASSERT_EQ(g.services->messageBoxes.size(), 1u) << c.what;
        EXPECT_EQ(g.services->messageBoxes[0].text, "I cannot :-<") << c.what;
    }
    EXPECT_EQ(bytesOf(dir + "plain"), std::vector<uint8_t>{'x'});
    EXPECT_EQ(bytesOf(dir + "games.gma/inside"), std::vector<uint8_t>{'y'});
    EXPECT_EQ(entriesIn(dir), "Vekorath.unt\ngames.gma\nplain\n") << "no half-written file is left behind";
    EXPECT_EQ(entriesIn(dir + "games.gma"), "inside\n");
    EXPECT_EQ(encodeSavedGame(s), before) << "a failed save changes nothing in the game";
    g.ticks(5);  // and the game runs on

    // The same panel then saves where it can.
    s.programFolder = dir;
    g.services->messageBoxes.clear();
    saveThroughPanel(g, "fine.gma");
    EXPECT_TRUE(g.services->messageBoxes.empty());
    EXPECT_EQ(bytesOf(dir + "fine.gma"), encodeSavedGame(s));
}

// A write that stops at any point, whatever the error, or a flush or rename
// that fails: the old saved game is kept whole and nothing else is left.
TEST(SaveFaults, AWriteThatFailsAnywhereKeepsTheOldSave) {
    PlayFolder folder(false);
    TestGame old(5);
    old.ticks(30);
    const std::vector<uint8_t> oldSave = encodeSavedGame(old.s());
    TestGame g(6);
    g.ticks(10);
    const std::string path = folder.path() + "kept.gma";
    struct Failure {
        size_t after;      // bytes written before the failure
        ssize_t result;    // what the failing write returns
        int error;
    };
    std::vector<Failure> failures;
    for (size_t at : {size_t(0), size_t(1), size_t(80), size_t(4096), size_t(1539926), SavedGameSize - 1})
        for (auto [r, e] : {std::pair<ssize_t, int>{-1, ENOSPC}, {-1, EIO}, {0, 0}}) failures.push_back({at, r, e});
    for (const Failure& f : failures) {
        writeBytes(path, oldSave);
        size_t written = 0;
        SaveFileOps ops;
        ops.write = [&](int fd, const void* d, size_t n) -> ssize_t {
            if (written >= f.after) {
                errno = f.error;
                return f.result;
            }
            // Short writes, so the failure lands exactly where asked.
            const size_t k = std::min(n, f.after - written);
            const ssize_t done = ::write(fd, d, k);
            written += static_cast<size_t>(done);
            return done;
        };
        g.services->messageBoxes.clear();
        EXPECT_FALSE(writeSavedGame(g.s(), path, ops)) << f.after << " bytes, result " << f.result;
        ASSERT_EQ(bytesOf(path), oldSave) << "after " << f.after << " bytes, result " << f.result;
        EXPECT_EQ(entriesIn(folder.path()), "Vekorath.unt\nkept.gma\n") << f.after;
        ASSERT_EQ(g.services->messageBoxes.size(), 1u);
        EXPECT_EQ(g.services->messageBoxes[0].text, "I cannot :-<");
    }
    SaveFileOps failingFlush, failingRename;
    failingFlush.fsync = [](int) { errno = EIO; return -1; };
    failingRename.rename = [](const char*, const char*) { errno = EXDEV; return -1; };
    for (const SaveFileOps* ops : {&failingFlush, &failingRename}) {
        EXPECT_FALSE(writeSavedGame(g.s(), path, *ops));
        EXPECT_EQ(bytesOf(path), oldSave);
        EXPECT_EQ(entriesIn(folder.path()), "Vekorath.unt\nkept.gma\n");
    }
}
