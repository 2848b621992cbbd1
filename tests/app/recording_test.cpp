// Recordings: the file's lines parse back to what was written, files that are
// no recording are refused with the line named, a game recorded through the
// window's handlers replays to the same checkpoints without the folder's
// files, a change in it is caught, and a recording that cannot be written is
// told once on the message line while the game goes on.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/recorder.h"
#include "app/replay.h"
#include "app/window.h"
#include "platform/headless/headless_services.h"
#include "state/codes.h"
#include "tests/support/scenario.h"
#include "tests/support/test_game.h"

namespace {

const std::string Header = "vekorath-recording 1\nseed 9\nscreen 1024x768\nscale 1\nspeed 4\n";

// The window as the programs make it, with a recorder or a player attached
// before its creation event.
struct Window {
    HeadlessServices services{buildDir()};
    TfrmZrStart w{services, 1024, 768, 9, buildDir()};
    explicit Window(const std::string& saveFolder) {
        services.tickSource = [this] { return w.mainTicks(); };
        w.state().saveFolder = saveFolder;
    }
    void ticks(int n) {
        for (int k = 0; k < n && w.state().tmrMainEnabled; ++k) w.onMainTimer();
    }
    void key(int vk) {
        w.keyDown(vk, {});
        w.keyUp(vk, {});
    }
};

// A game through the handlers: a selection, an order, the save panel saving
// "kept.gma", the load panel with a double click on its list and the wheel,
// then the load, and play on to 1300 ticks.
void playRecordedGame(Window& g) {
    g.w.FormCreate();
    g.w.mouseMove({}, 500, 400);
    g.w.onStartTimer();
    g.ticks(20);
    g.w.mouseDown(MouseButton::Left, {}, 2, 100);
    g.w.mouseMove({}, 700, 600);
    g.w.mouseUp(MouseButton::Left, {}, 700, 600);
    g.w.mouseDown(MouseButton::Right, {}, 600, 300);
    g.w.mouseUp(MouseButton::Right, {}, 600, 300);
    g.ticks(100);
    g.key(vk::F11);
    g.w.textInput("kept.gma");
    g.key(vk::Return);
    g.ticks(50);
    g.key(vk::F10);
    g.w.mouseWheel(-120);
    g.w.mouseDown(MouseButton::Left, {}, 1024 - 80, 56);
    g.w.mouseDown(MouseButton::Left, {}, 1024 - 80, 56, true);
    g.w.mouseUp(MouseButton::Left, {}, 1024 - 80, 56);
    g.w.textInput("kept.gma");
    g.key(vk::Return);
    g.ticks(1300 - g.w.mainTicks());
    g.w.FormDestroy();
}

std::string freshFolder(const std::string& name) {
    const std::string dir = tempPath(name) + "/";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

ReplayPlayer::Status replayIn(const std::string& path, const std::string& folder, std::string& outcome) {
    Recording r;
    const std::string why = loadRecording(path, r);
    EXPECT_EQ(why, "");
    ReplayPlayer player(std::move(r));
    Window g(folder);
    g.w.replay(&player);
    g.w.FormCreate();
    while (!player.done()) g.w.onMainTimer();
    outcome = player.outcome();
    return player.status();
}

}  // namespace

TEST(Recording, LinesParseBackAsWritten) {
    using Kind = RecordedLine::Kind;
    std::vector<RecordedLine> lines(11);
    lines[0].event.type = InputEvent::Type::MouseDown;
    lines[0].event.x = 944, lines[0].event.y = 56, lines[0].event.doubleClick = true, lines[0].event.shift.ctrl = true;
    lines[1].event.type = InputEvent::Type::Wheel, lines[1].event.delta = -240;
    lines[2].event.type = InputEvent::Type::Text, lines[2].event.text = "a \"b\" \\c";
    lines[3].kind = Kind::StartTimer;
    lines[4].kind = Kind::Listed, lines[4].names = {"a b.gma", "q\"\\.gma"};
    lines[5].kind = Kind::Loaded, lines[5].bytes = {0, 255, 7, 1};  // a base64 tail of one byte
    lines[6].kind = Kind::Loaded, lines[6].bytes = {9, 8};          // and of two
    lines[7].kind = Kind::LoadFailed, lines[7].text = "there is no such file";
    lines[8].kind = Kind::Checkpoint, lines[8].text = std::string(64, 'a');
    // The window hands on the release of a key it has no code for (0), and Alt with each key.
    lines[9].event.type = InputEvent::Type::KeyUp, lines[9].event.key = 0;
    lines[10].event.type = InputEvent::Type::KeyDown, lines[10].event.key = 37, lines[10].event.shift.alt = true;
    std::string text = Header;
    for (size_t k = 0; k < lines.size(); ++k) {
        lines[k].at = static_cast<int>(k);
        text += formatRecordedLine(lines[k]) + "\n";
    }
    text += "at 11 end\n";
    Recording r;
    const EventsError err = parseRecording(text, r);
    ASSERT_EQ(err.line, 0) << err.why;
    EXPECT_EQ(r.header.seed, 9u);
    EXPECT_EQ(r.header.speed, 4);
    ASSERT_EQ(r.lines.size(), lines.size() + 1);
    for (size_t k = 0; k < lines.size(); ++k) EXPECT_EQ(formatRecordedLine(r.lines[k]), formatRecordedLine(lines[k]));
    EXPECT_TRUE(r.lines[0].event.doubleClick);
    EXPECT_EQ(r.lines[1].event.delta, -240);
    EXPECT_EQ(r.lines[2].event.text, lines[2].event.text);
    EXPECT_EQ(r.lines[4].names, lines[4].names);
    EXPECT_EQ(r.lines[5].bytes, lines[5].bytes);
    EXPECT_EQ(r.lines[6].bytes, lines[6].bytes);
    EXPECT_EQ(r.lines[9].event.key, 0);
    EXPECT_TRUE(r.lines[10].event.shift.alt);
    EXPECT_EQ(r.lines.back().kind, Kind::End);
}

TEST(Recording, FilesThatAreNoRecordingNameTheLine) {
    const struct {
        std::string text;
        int line;
        const char* says;
    } cases[] = {
        {"", 1, "the file is empty"},
        {"at 0 mouse-move 1 1\n", 1, "not a recording"},
        {"vekorath-recording 1\nseed 9\nscreen 1024x768\n", 4, "start is cut short"},
        {"vekorath-recording 1\nseed x\nscreen 1024x768\nscale 1\nspeed 4\n", 2, "seed"},
        {"vekorath-recording 1\nseed 9\nscale 1\nscreen 1024x768\nspeed 4\n", 3, "expected \"screen"},
        {Header + "at 0 key-down 13", 6, "cut short (no newline)"},
        {Header + "at 5 key-down 13\nat 4 key-down 13\n", 7, "the tick goes back (4 after 5)"},
        {Header + "at 0 checkpoint 12ab\n", 6, "SHA-256"},
        {Header + "at 0 loaded 4 AAAA\n", 6, "do not match their count"},
        {Header + "at 0 loaded 3 AA=A\n", 6, "not base64"},
        {Header + "at 0 listed kept.gma\n", 6, "quoted names"},
        {Header + "at 0 fly 1 2\n", 6, "unknown event \"fly\""},
        {Header + "\n", 6, "an empty line"},
        {Header + "at 0 end\nat 0 key-down 13\n", 7, "a line after the end"},
    };
    for (const auto& c : cases) {
        Recording r;
        const EventsError err = parseRecording(c.text, r);
        EXPECT_EQ(err.line, c.line) << c.text;
        EXPECT_NE(err.why.find(c.says), std::string::npos) << c.text << " -> " << err.why;
    }
}

TEST(Recording, ReplaysWithoutTheFolderAndCatchesAChange) {
    const std::string folder = freshFolder("recorded-folder");
    const std::string path = tempPath("recorded.rec");
    {
        Recorder rec(path, RecordingHeader{9, 1024, 768, 1, 4, {}});
        Window g(folder);
        g.w.record(&rec);
        playRecordedGame(g);
        EXPECT_EQ(rec.takeFailure(), "");
        EXPECT_EQ(g.services.messageBoxes.size(), 0u) << g.services.messageBoxes[0].text;
    }
    const std::string text = readText(path);
    for (const char* what : {" mouse-down left 944 56 double\n", " mouse-wheel -120\n", " listed \"kept.gma\"\n",
                             " loaded 2589366 ", "at 1200 checkpoint ", "at 1300 end\n"})
        EXPECT_NE(text.find(what), std::string::npos) << what;
    EXPECT_EQ(text.find(" start-timer\n"), text.rfind(" start-timer\n")) << "one start timer";

    // The saved game is gone: the replay's load comes from the recording, and it saves nothing.
    std::filesystem::remove(folder + "kept.gma");
    std::string outcome;
    EXPECT_EQ(replayIn(path, folder, outcome), ReplayPlayer::Status::Ended) << outcome;
    EXPECT_EQ(outcome, "replayed to the end at tick 1300: 2 checkpoints match");
    EXPECT_TRUE(std::filesystem::is_empty(folder));

    // One byte of the loaded game changed (its camera's lowest byte): caught at the next checkpoint.
    std::string changed = text;
    const size_t bytes = changed.rfind(" loaded 2589366 ") + 16;  // the last load: it decides the game
    changed[bytes + 1] = changed[bytes + 1] == 'B' ? 'C' : 'B';
    ASSERT_TRUE(writeText(tempPath("changed.rec"), changed));
    const size_t loadTick = std::stoul(changed.substr(changed.rfind("\nat ", bytes) + 4));
    ASSERT_LT(loadTick, 1200u);
    EXPECT_EQ(replayIn(tempPath("changed.rec"), folder, outcome), ReplayPlayer::Status::Mismatch);
    EXPECT_EQ(outcome.rfind("mismatch at tick 1200 ", 0), 0u) << outcome;
}

// --load: the first galaxy is replaced by a saved game, which the recording keeps.
TEST(Recording, AGameStartedFromAFileReplaysFromTheRecording) {
    const std::string folder = freshFolder("load-folder");
    TestGame source(4);
    source.ticks(30);
    ASSERT_TRUE(saveTo(source.s(), folder + "start.gma"));
    const std::string path = tempPath("loaded.rec");
    {
        Recorder rec(path, RecordingHeader{9, 1024, 768, 1, 4, {}});
        Window g(folder);
        g.w.record(&rec);
        g.w.startFrom(folder + "start.gma");
        g.w.FormCreate();
        g.w.onStartTimer();
        g.ticks(40);
        g.w.FormDestroy();
    }
    std::filesystem::remove(folder + "start.gma");
    std::string outcome;
    EXPECT_EQ(replayIn(path, folder, outcome), ReplayPlayer::Status::Ended) << outcome;
}

TEST(Recording, ARecordingThatCannotBeWrittenIsToldOnceAndTheGameGoesOn) {
    Recorder rec("/nonexistent-folder/game.rec", RecordingHeader{});
    Window g(freshFolder("unrecorded"));
    g.w.record(&rec);
    g.w.FormCreate();
    g.w.mouseMove({}, 500, 400);
    g.w.onStartTimer();
    const uint32_t posts = g.w.state().messagePosts;
    EXPECT_NE(g.w.state().messageText.find("The recording /nonexistent-folder/game.rec cannot be written"),
              std::string::npos)
        << g.w.state().messageText;
    g.ticks(30);
    g.w.mouseMove({}, 300, 300);
    g.ticks(30);
    EXPECT_EQ(g.w.mainTicks(), 60);
    EXPECT_EQ(g.w.state().messagePosts, posts);
}
