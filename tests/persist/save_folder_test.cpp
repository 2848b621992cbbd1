// The save folder: today's places while the program's folder can be written;
// otherwise the XDG data folder for the panel's saves, its list and the
// autosave, made when missing.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "app/xdg_folders.h"
#include "persist/save_folder.h"
#include "persist/save_panel.h"
#include "tests/support/scenario.h"
#include "tests/support/test_game.h"

namespace fs = std::filesystem;

TEST(SaveFolder, XdgVariablesCountOnlyAsAbsolutePaths) {
    const struct {
        const char* value;
        const char* home;
        const char* want;
    } cases[] = {
        {"/data", "/home/u", "/data/"},
        {"/data/", "/home/u", "/data/"},
        {nullptr, "/home/u", "/home/u/.local/share/"},
        {"", "/home/u/", "/home/u/.local/share/"},
        {"relative/data", "/home/u", "/home/u/.local/share/"},
    };
    for (const auto& c : cases) EXPECT_EQ(xdgFolder(c.value, c.home, ".local/share"), c.want) << (c.value ? c.value : "unset");
    // Without a usable HOME the password database names the home.
    EXPECT_EQ(xdgFolder(nullptr, "relative", ".config").front(), '/');
}

TEST(SaveFolder, AWritableProgramFolderKeepsTodaysPlaces) {
    const std::string program = fs::path(tempPath("x")).parent_path().string() + "/";
    const std::string data = program + "data/";
    EXPECT_EQ(chooseSaveFolder(program, data), "");
    EXPECT_FALSE(fs::exists(data + "vekorath")) << "nothing is made";
    GameState s;
    s.programFolder = program;
    EXPECT_EQ(savePath(s, "war.gma"), program + "war.gma");
    EXPECT_EQ(saveListFolder(s), program) << "the list is the folder saves go to, not the current one";
}

// A program folder that is not there cannot be written by anyone, root too.
TEST(SaveFolder, AProgramFolderThatCannotBeWrittenSavesAndListsInTheDataFolder) {
    const std::string base = fs::path(tempPath("x")).parent_path().string() + "/";
    const std::string data = base + "share/deeper/";
    const std::string folder = chooseSaveFolder(base + "no-such-program-folder/", data);
    ASSERT_EQ(folder, data + "vekorath/");
    struct stat st {};
    ASSERT_EQ(::stat(folder.c_str(), &st), 0) << "made when missing";
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    TestGame g(3);
    g.s().saveFolder = folder;
    SaveGAme(g.s());
    g.s().savePanel.fileName = "war.gma";
    LoadSave(g.s());
    EXPECT_TRUE(fs::exists(folder + "war.gma"));
    EXPECT_TRUE(g.services->messageBoxes.empty());
    OpenGame(g.s());
    EXPECT_EQ(g.s().savePanel.files, std::vector<std::string>{"war.gma"}) << "the list is the data folder's";
    g.s().savePanel.fileName = "war.gma";
    LoadSave(g.s());
    EXPECT_TRUE(g.services->messageBoxes.empty()) << "loaded from there";
}
