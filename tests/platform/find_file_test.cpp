// The services' one file lookup: the current folder first, then the
// program's folder for a plain name only.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/find_file.h"
#include "tests/robustness/play_folder.h"

namespace {

TEST(FindFile, CurrentFolderThenProgramFolderForPlainNames) {
    const PlayFolder current(false, false);
    const std::string program = current.path() + "program/";
    // Makes both program and sub, and has to come first: an ofstream creates no missing folder and
    // would fail here without a word.
    std::filesystem::create_directories(program + "sub");
    std::ofstream(program + "only-there.txt") << "x";
    std::ofstream(program + "sub/deeper.txt") << "x";
    std::ofstream(program + "both.txt") << "x";
    std::ofstream("both.txt") << "x";
    EXPECT_EQ(platform::findFile(program, "only-there.txt"), program + "only-there.txt");
    // Both folders hold this name; the answer without the program prefix shows that the current
    // folder's copy won.
    EXPECT_EQ(platform::findFile(program, "both.txt"), "both.txt");
    EXPECT_EQ(platform::findFile(program, program + "only-there.txt"), program + "only-there.txt");
    // The file does exist under program, so the empty answer proves the fallback was not tried.
    EXPECT_EQ(platform::findFile(program, "sub/deeper.txt"), "") << "a name with a folder is looked up as it stands";
    EXPECT_EQ(platform::findFile(program, "nowhere.txt"), "");
    // A plain name that exists in program, so existence alone must not count as found.
    EXPECT_EQ(platform::findFile(program, "sub"), "") << "a folder is no file";
}

}  // namespace
