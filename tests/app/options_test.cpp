// The game's options: command lines and settings files that start the game
// with the settings they name, and those that must not start it, each with
// the one line that says why.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/options.h"
#include "persist/save_file.h"
#include "persist/save_record.h"
#include "tests/support/scenario.h"
#include "tests/support/test_game.h"

namespace {

// Builds an argv as main would receive it, with the program name in front, and passes it to
// readOptions. The name goes in before any pointer is taken, because inserting can move the
// strings. The pointers lead into args, a parameter held by value, so they stay valid until the
// call returns. The default settings path names a file that is not there, which keeps command line
// tests independent of any settings on the machine.
OptionsOutcome run(std::vector<std::string> args, const std::string& settingsFile = "/nonexistent/settings.ini") {
    args.insert(args.begin(), "vekorath");
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());
    return readOptions(static_cast<int>(argv.size()), argv.data(), settingsFile);
}

// Writes the text under the tests' temporary path and returns that path for use as an argument. A
// failed write is recorded with EXPECT, so the test is marked failed but the path still comes
// back.
std::string file(const std::string& name, const std::string& text) {
    const std::string path = tempPath(name);
    EXPECT_TRUE(writeText(path, text));
    return path;
}

// A saved game of a new galaxy, and one whose camera no pointer can give.
std::string goodSave() {
    // The static initialiser runs on the first call only: one new galaxy is saved, and later calls
    // return the same path. That is why a test may pass goodSave() as an argument and compare the
    // setting with a second call.
    static const std::string path = [] {
        TestGame g(5);
        const std::string p = tempPath("good.gma");
        EXPECT_TRUE(saveTo(g.s(), p));
        return p;
    }();
    return path;
}

// Takes the good save and overwrites the first 32-bit value after the header with 1 << 30, which
// is 1073741824. The length stays as it was, so the file gets past the length check and is refused
// for its cameraX instead.
std::string farCameraSave() {
    std::vector<uint8_t> bytes = readBytes(goodSave());
    savefile::putI32(bytes.data() + savefile::Header, 1 << 30);
    const std::string path = tempPath("far.gma");
    EXPECT_TRUE(writeText(path, std::string(bytes.begin(), bytes.end())));
    return path;
}

}  // namespace

TEST(Options, NothingSetIsTheGameAsItIs) {
    const OptionsOutcome o = run({});
    // ASSERT ends the test here with the error text if the options were refused, so the checks
    // below never read settings from a failed outcome.
    ASSERT_TRUE(o.start) << o.error;
    const Settings s = o.settings;
    EXPECT_FALSE(s.windowed);
    EXPECT_EQ(s.scale, 1);
    EXPECT_EQ(s.speed, 1);
    EXPECT_EQ(s.musicVolume, 100);
    EXPECT_EQ(s.soundVolume, 100);
    EXPECT_TRUE(s.music);
    EXPECT_TRUE(s.sound);
    EXPECT_EQ(s.load, "");
    EXPECT_FALSE(s.seedGiven);
    EXPECT_EQ(s.autosaveMinutes, 0);
}

TEST(Options, EachOptionSetsItsSetting) {
    // Mixes the two spellings, a value as its own argument and a value after '=', so both are
    // covered. goodSave() has to be a real saved game, because a file that cannot be loaded is
    // refused while the options are read.
    const OptionsOutcome o =
        run({"--windowed", "1280x720", "--scale=auto", "--speed", "0.5", "--music-volume", "0", "--sound-volume",
             "35", "--no-music", "--no-sound", "--load", goodSave(), "--seed", "18446744073709551615",
             "--autosave", "0.05"});
    ASSERT_TRUE(o.start) << o.error;
    const Settings s = o.settings;
    EXPECT_TRUE(s.windowed);
    EXPECT_EQ(s.windowWidth, 1280);
    EXPECT_EQ(s.windowHeight, 720);
    // The word auto is stored as scale 0. This cannot clash with a number the player types, since
    // "--scale 0" is refused.
    EXPECT_EQ(s.scale, 0) << "auto";
    EXPECT_EQ(s.speed, 0.5);
    EXPECT_EQ(s.musicVolume, 0);
    EXPECT_EQ(s.soundVolume, 35);
    EXPECT_FALSE(s.music);
    EXPECT_FALSE(s.sound);
    EXPECT_EQ(s.load, goodSave());
    EXPECT_TRUE(s.seedGiven);
    // 18446744073709551615 is 2^64 - 1, the largest value a 64-bit seed can hold. The same number
    // plus one is among the refused command lines below.
    EXPECT_EQ(s.seed, 18446744073709551615ull);
    EXPECT_EQ(s.autosaveMinutes, 0.05);
    // Together with the 0.5 above, these are the accepted speeds tried here. The next table shows
    // that 3, inf and -1 are refused, so a number alone is not enough.
    for (const char* speed : {"1", "2", "4", "8"}) EXPECT_TRUE(run({"--speed", speed}).start) << speed;
}

TEST(Options, HelpAndVersionPrintAndEnd) {
    const OptionsOutcome help = run({"--help"});
    EXPECT_FALSE(help.start);
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.error, "");
    // Each entry is looked for as a piece of the help text together with its value's placeholder,
    // so renaming an option or its placeholder means changing this list too.
    for (const char* name : {"-h,--help", "--version", "--windowed WxH", "--scale N", "--speed X", "--music-volume N",
                             "--sound-volume N", "--no-music", "--no-sound", "--load FILE", "--seed N",
                             "--autosave MIN", "--record FILE", "--record-dir DIR", "--replay FILE", "--config FILE"})
        EXPECT_NE(help.output.find(name), std::string::npos) << name;
    EXPECT_EQ(run({"-h"}).output, help.output);
    const OptionsOutcome version = run({"--version"});
    EXPECT_FALSE(version.start);
    EXPECT_EQ(version.status, 0);
    // rfind with position 0 can match only at the very start, so this tests for a prefix. The
    // version itself is left open.
    EXPECT_EQ(version.output.rfind("vekorath ", 0), 0u) << version.output;
}

TEST(Options, BadCommandLinesNameTheOptionAndEndWithTwo) {
    // The text is exactly 16 bytes, the number quoted in the message expected for this file below.
    const std::string shortSave = file("short.gma", "not a saved game");
    const std::string farSave = farCameraSave();
    // Each row holds the arguments after the program name and a piece of text the error must
    // contain. Some rows give only the option's name, which leaves the rest of the wording free.
    const struct {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"--frobnicate"}, "\"--frobnicate\" is not an option of this game"},
        {{"-x"}, "\"-x\" is not an option of this game"},
        {{"extra"}, "\"extra\" belongs to no option"},
        {{"--scale"}, "--scale needs a value: --scale N (1 to 4 or auto)"},
        {{"--windowed="}, "--windowed needs a value: --windowed WxH"},
        {{"--scale", "--speed", "2"}, "--scale needs a value"},
        {{"--scale", "2", "--scale", "3"}, "--scale is given 2 times; it takes one value: --scale N (1 to 4 or auto)"},
        {{"--load", "a", "--load", "b", "--load", "c"}, "--load is given 3 times"},
        {{"--replay", "a", "--replay", "b"}, "--replay is given 2 times"},
        {{"--no-sound=maybe"}, "--no-sound: \"maybe\" is not true or false"},
        {{"--no-sound", "--no-sound=maybe"}, "--no-sound: \"maybe\" is not true or false"},
        {{"--config", ""}, "--config needs a file name"},
        {{"--scale", "2\n3"}, "--scale: \"2\\n3\" is not"},
        {{"--windowed", std::string(300, '9')}, "--windowed: \"999999999999999999999999999999...99999999999999999999999999\" (300 bytes) is not"},
        {{"--scale", "5"}, "--scale: \"5\""},
        {{"--scale", "2.0"}, "--scale: \"2.0\""},
        {{"--scale", "0"}, "--scale: \"0\""},
        {{"--windowed", "1280"}, "--windowed: \"1280\" is not of the form WxH"},
        {{"--windowed", "100x100"}, "--windowed: \"100x100\" is not from 320x240"},
        {{"--windowed", "+1280x720"}, "--windowed"},
        {{"--speed", "3"}, "--speed: \"3\""},
        {{"--speed", "inf"}, "--speed"},
        {{"--speed", "-1"}, "--speed"},
        {{"--music-volume", "101"}, "--music-volume: \"101\""},
        {{"--sound-volume", "-1"}, "--sound-volume"},
        {{"--sound-volume", "50%"}, "--sound-volume"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "18446744073709551616"}, "--seed"},
        {{"--autosave", "-1"}, "--autosave"},
        {{"--autosave", "0.001"}, "--autosave"},
        {{"--load", tempPath("missing.gma")}, "there is no such file"},
        {{"--load", shortSave}, "it is 16 bytes long, not 2589366"},
        {{"--load", farSave}, "its cameraX is out of range"},
        {{"--load", std::filesystem::path(goodSave()).parent_path().string()}, "not a plain file"},
        {{"--record", "a.rec", "--record-dir", "."}, "--record: give a recording's file or its folder, not both"},
        {{"--replay", "a.rec", "--record", "b.rec"}, "--record cannot be used with --replay"},
        {{"--replay", ""}, "--replay needs a file name"},
    };
    // Every row must fail with status 2 and one short line starting with the program's name. The
    // row with a line feed in its value checks that it is shown as a backslash and n, and the
    // 300-byte value checks that long input is cut before it reaches the message.
    for (const auto& c : cases) {
        const OptionsOutcome o = run(c.args);
        EXPECT_FALSE(o.start) << c.args[0];
        EXPECT_EQ(o.status, 2) << c.args[0];
        EXPECT_EQ(o.error.rfind("vekorath: ", 0), 0u) << o.error;
        EXPECT_NE(o.error.find(c.says), std::string::npos) << o.error;
        EXPECT_EQ(o.error.find('\n'), std::string::npos) << "one line: " << o.error;
        EXPECT_LT(o.error.size(), 250u) << "a short line: " << o.error;
        for (const char* raw : {"required", "Could not convert", "were not expected", "was not expected"})
            EXPECT_EQ(o.error.find(raw), std::string::npos) << "CLI11's wording: " << o.error;
    }
}

// Quoted values are cut to their start and end, never inside a UTF-8 character.
TEST(Options, LongValuesAreCutInTheMessage) {
    // Forty characters of two bytes each make 80 bytes, so a cut at an odd offset would fall
    // inside a character.
    std::string e;
    for (int k = 0; k < 40; ++k) e += "\xc3\xa9";  // é
    const struct {
        std::string value;
        std::string says;
    } cases[] = {
        {"short", "\"short\""},
        {std::string(60, 'a'), "\"" + std::string(60, 'a') + "\""},
        {std::string(61, 'a'), "\"" + std::string(30, 'a') + "..." + std::string(26, 'a') + "\" (61 bytes)"},
        {e, "\"" + e.substr(0, 30) + "..." + e.substr(80 - 26) + "\" (80 bytes)"},
        {"a" + e, "\"a" + e.substr(0, 30) + "..." + e.substr(80 - 26) + "\" (81 bytes)"},
    };
    // The whole message is compared here, not a part of it. Up to 60 bytes a value is quoted
    // whole; at 61 it becomes the first 30 bytes, three dots and the last 26. With "a" in front of
    // the two-byte characters, byte 30 falls in the middle of one, so the start runs to 31 bytes
    // to finish it. The tail begins at byte 55 of 81, already a character's first byte.
    for (const auto& c : cases) {
        const OptionsOutcome o = run({"--scale", c.value});
        EXPECT_EQ(o.error, "vekorath: --scale: " + c.says + " is not 1, 2, 3, 4 or auto");
    }
}

TEST(Options, SettingsFileUnderTheCommandLine) {
    const std::string ini = file("settings.ini",
                                 "# the player's settings\n"
                                 "\n"
                                 "windowed = 1280x720\n"
                                 "scale = 2\n"
                                 "speed = 2\n"
                                 "music-volume = 40   ; quieter\n"
                                 "sound-volume = 30 # quieter too\n"
                                 "no-sound # no effects\n"
                                 "no-music = off\n"
                                 "seed = \"7\"\n");
    // Beside plain values, the file tries comments opened by ';' and '#', a switch with no value,
    // which counts as on, a switch set to off, and a quoted number whose quotes are dropped.
    OptionsOutcome o = run({}, ini);
    ASSERT_TRUE(o.start) << o.error;
    EXPECT_TRUE(o.settings.windowed);
    EXPECT_EQ(o.settings.windowWidth, 1280);
    EXPECT_EQ(o.settings.scale, 2);
    EXPECT_EQ(o.settings.speed, 2);
    EXPECT_EQ(o.settings.musicVolume, 40);
    EXPECT_EQ(o.settings.soundVolume, 30) << "a '#' comment after the value";
    EXPECT_FALSE(o.settings.sound);
    EXPECT_TRUE(o.settings.music);
    EXPECT_EQ(o.settings.seed, 7u);

    // The command line wins, also over a value of the file it replaces, and
    // a switch turned off there stays off.
    const std::string bad = file("bad-scale.ini", "scale = 9\nno-sound = yes\n");
    // On its own, scale = 9 in a settings file is an error. Here it must not stop the game, since
    // the command line supplies that setting.
    o = run({"--scale", "3", "--no-sound=false"}, bad);
    ASSERT_TRUE(o.start) << o.error;
    EXPECT_EQ(o.settings.scale, 3);
    EXPECT_TRUE(o.settings.sound);

    // --config reads another file instead of the default one.
    o = run({"--config", file("other.ini", "speed = 8\n")}, ini);
    ASSERT_TRUE(o.start) << o.error;
    EXPECT_EQ(o.settings.speed, 8);
    // The default file sets scale = 2, so a scale of 1 shows that nothing was taken from it.
    EXPECT_EQ(o.settings.scale, 1);
}

// A recording asked for in the file; a replay records nothing and keeps the
// recorded speed unless the command line gives one.
TEST(Options, RecordAndReplay) {
    const std::string ini = file("record.ini", "record = games.rec\nspeed = 2\n");
    OptionsOutcome o = run({}, ini);
    ASSERT_TRUE(o.start) << o.error;
    EXPECT_EQ(o.settings.record, "games.rec");
    // The speed of 2 came from the file. The flag tells the two sources apart, which the value
    // alone cannot do.
    EXPECT_FALSE(o.settings.speedOnCommandLine);
    o = run({"--replay", "old.rec"}, ini);
    ASSERT_TRUE(o.start) << o.error;
    EXPECT_EQ(o.settings.replay, "old.rec");
    // The file still asks for a recording, but with a replay it is dropped without an error.
    // Asking for both on the command line is refused instead, as the --record-dir case below
    // shows.
    EXPECT_EQ(o.settings.record, "");
    EXPECT_FALSE(o.settings.speedOnCommandLine);
    o = run({"--replay", "old.rec", "--speed", "4", "--record-dir", "x"}, "/nonexistent/settings.ini");
    EXPECT_FALSE(o.start);
    o = run({"--replay", "old.rec", "--speed", "4"}, ini);
    ASSERT_TRUE(o.start) << o.error;
    EXPECT_TRUE(o.settings.speedOnCommandLine);
    EXPECT_EQ(o.settings.speed, 4);
    // The file's record and the command line's record-dir are different settings, so neither
    // replaces the other and the pair is refused.
    o = run({"--record-dir", "/tmp"}, ini);
    EXPECT_FALSE(o.start) << "a file from the settings and a folder from the command line";
}

TEST(Options, BadSettingsFilesNameTheFileAndTheLine) {
    using namespace std::string_literals;
    const struct {
        std::string text;
        const char* says;  // after "FILE:"
    } cases[] = {
        {"scale = 2\nscael = 2\n", "2: \"scael\" is not a setting of this game"},
        {"\n\nscale = 9\n", "3: scale: \"9\" is not 1, 2, 3, 4 or auto"},
        {"speed = 2\nwindowed 1280x720\n", "2: not of the form key = value"},
        {"ab\n", "1: not of the form key = value"},
        {"[video]\nscale = 2\n", "1: no such section"},
        {"scale = 2\nscale = 3\n", "2: scale is set twice (also on line 1)"},
        {"no-music = maybe\n", "1: no-music: \"maybe\" is not true or false"},
        {"scale = 2 3\n", "1: scale takes one value"},
        {"config = other.ini\n", "1: \"config\" is not a setting"},
        {"load = missing.gma\n", "1: load: \"missing.gma\" cannot be loaded: there is no such file"},
        {"scale = 2\n\x01\x02\x03\0\xff\n"s, "2: not a text line"},
        {"scale = 2\nspeed = " + std::string(70000, '2') + "\n", "2: the line is longer than 65536 bytes"},
        {"speed = " + std::string(1000, '2') + "\n", "1: speed: \"222222222222222222222222222222...22222222222222222222222222\" (1000 bytes) is not"},
        {std::string(100, 'k') + " = 1\n", "1: \"kkkkkkkkkkkkkkkkkkkkkkkkkkkkkk...kkkkkkkkkkkkkkkkkkkkkkkkkk\" (100 bytes) is not a setting"},
        {"no-sound = " + std::string(100, 'y') + "\n", "1: no-sound: \"yyyyyyyyyyyyyyyyyyyyyyyyyyyyyy...yyyyyyyyyyyyyyyyyyyyyyyyyy\" (100 bytes) is not true or false"},
    };
    int k = 0;
    for (const auto& c : cases) {
        // A new file name for each case keeps one case's text from being read by another.
        const std::string path = tempPath("case" + std::to_string(k++) + ".ini");
        ASSERT_TRUE(writeText(path, c.text));
        const OptionsOutcome o = run({}, path);
        EXPECT_FALSE(o.start) << c.text;
        EXPECT_EQ(o.status, 2) << c.text;
        // Joining path, colon and text checks that the line number comes directly after the file's
        // name.
        EXPECT_NE(o.error.find(path + ":" + c.says), std::string::npos) << o.error;
        EXPECT_EQ(o.error.find('\n'), std::string::npos) << "one line: " << o.error;
        // The limit is measured from the path's length, because the message contains the path and
        // the temporary folder's name differs between machines.
        EXPECT_LT(o.error.size(), path.size() + 200) << "a short line: " << o.error;
    }
    // A named file must be there; the default one only when it is.
    OptionsOutcome o = run({"--config", tempPath("none.ini")});
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.error.find("--config " + tempPath("none.ini") + ": cannot be read"), std::string::npos) << o.error;
    // The folder exists, so it is not passed over as an absent default file would be; it is
    // reported as unreadable.
    o = run({}, std::filesystem::path(tempPath("x")).parent_path().string());
    EXPECT_EQ(o.status, 2) << "a folder where the file should be";
    EXPECT_NE(o.error.find("cannot be read"), std::string::npos) << o.error;
    EXPECT_TRUE(run({}, tempPath("absent.ini")).start);
}
