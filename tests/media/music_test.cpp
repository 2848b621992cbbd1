// The composed music and the FluidSynth player: the pieces are real MIDI
// files of the intended lengths, and the player renders sound, keeps its
// position across a seek and loops at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/sdl/fluid_music.h"
#include "platform/midi_length.h"
#include "tests/support/scenario.h"
#include "tests/support/test_game.h"

namespace {

double rms(const std::vector<float>& b) {
    double s = 0;
    for (float v : b) s += double(v) * v;
    return std::sqrt(s / double(b.size()));
}

void waitReady(FluidMusic& m) {
    // The soundfont loads on a worker thread; rendering before it is ready adds nothing.
    for (int k = 0; k < 500 && !m.ready(); ++k) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(m.ready());
}

}  // namespace

TEST(Music, PiecesHaveTheirLengths) {
    const long long calm = midiLengthMs(buildDir() + "Vek1.mid");
    const long long battle = midiLengthMs(buildDir() + "Vek2.mid");
    EXPECT_GT(calm, 180000) << "the calm piece plays several minutes before it repeats";
    EXPECT_GT(battle, 180000) << "the battle piece too";
    // One tempo and one length: a position copied from one to the other is
    // the same bar and beat, and they loop together.
    EXPECT_EQ(midiLengthTicks(buildDir() + "Vek1.mid"), midiLengthTicks(buildDir() + "Vek2.mid"));
    EXPECT_EQ(calm, battle);
    EXPECT_EQ(midiLengthMs(buildDir() + "Vekorath.unt"), -1);
    EXPECT_EQ(midiLengthMs(buildDir() + "no-such.mid"), -1);
}

TEST(Music, EndlessPieceIsKeptWithinThePlayersPositions) {
    // One quarter note lasting 16.7 s per tick, 2^28 - 1 ticks in: far beyond an int of milliseconds.
    const unsigned char bytes[] = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 1,
                                   'M', 'T', 'r', 'k', 0, 0, 0, 14,
                                   0x00, 0xFF, 0x51, 0x03, 0xFF, 0xFF, 0xFF,
                                   0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0x2F, 0x00};
    const std::string path = tempPath("endless.mid");
    ASSERT_TRUE(writeText(path, std::string(reinterpret_cast<const char*>(bytes), sizeof bytes)));
    EXPECT_EQ(midiLengthTicks(path), 0x0FFFFFFF);
    EXPECT_EQ(midiLengthMs(path), 2147483647);
}

// Each piece rendered whole through the game's own player at its gain: the
// music alone never comes within 1 dB of full scale, its loudest second is
// well under the effects, and the calm piece that the title plays is heard
// from its first two seconds.
TEST(Music, PiecesPeakBelowFullScale) {
    const std::vector<std::string> sf = FluidMusic::findSoundFonts();
    if (sf.empty()) GTEST_SKIP() << "no General MIDI soundfont installed";
    for (const char* piece : {"Vek1.mid", "Vek2.mid"}) {
        FluidMusic m(44100, sf);
        ASSERT_TRUE(m.open(buildDir() + piece));
        waitReady(m);
        m.play();
        std::vector<float> buf(2 * 4410);
        float peak = 0;
        double seconds = 0, sum = 0, start = 0, loudestSecond = 0;
        std::vector<double> tenths;  // the energy of each 0.1 s
        while (m.position() < m.length() && seconds < 600) {
            std::fill(buf.begin(), buf.end(), 0.0f);
            m.render(buf.data(), 4410);
            double e = 0;
            for (float v : buf) {
                peak = std::max(peak, std::fabs(v));
                e += double(v) * v;
            }
            sum += e;
            tenths.push_back(e);
            if (tenths.size() >= 10) {
                double second = 0;
                for (size_t k = tenths.size() - 10; k < tenths.size(); ++k) second += tenths[k];
                loudestSecond = std::max(loudestSecond, second);
            }
            seconds += 0.1;
            if (seconds <= 2.0) start = sum;
        }
        const double dbfs = 20 * std::log10(peak), rms = 10 * std::log10(sum / (seconds * 2 * 44100));
        const double first = 10 * std::log10(start / (2.0 * 2 * 44100) + 1e-12);
        const double loudest = 10 * std::log10(loudestSecond / (2 * 44100));
        std::printf("%s: %.1f s, peak %.2f dBFS, rms %.2f dBFS, the loudest second %.2f dBFS, the first 2 s %.2f dBFS\n",
                    piece, seconds, dbfs, rms, loudest, first);
        EXPECT_LT(dbfs, -1.0) << piece;
        EXPECT_LT(loudest, -18.0) << piece << " is as loud as the effects (-15 dBFS): they are not heard over it";
        EXPECT_GT(rms, -26.0) << piece << " is barely heard";
        if (std::string(piece) == "Vek1.mid") {
            EXPECT_GT(first, -36.0) << "the title's first two seconds are silent";
        }
    }
}

// A broken soundfont before a good one: the good one plays; with only broken
// ones the player settles silent.
TEST(Music, BrokenSoundFontIsPassedOver) {
    const std::vector<std::string> good = FluidMusic::findSoundFonts();
    if (good.empty()) GTEST_SKIP() << "no General MIDI soundfont installed";
    const std::string cut = tempPath("cut.sf2"), junk = tempPath("junk.sf2");
    {
        // A real soundfont cut off after its first kilobytes, and a file that is none.
        std::ifstream in(good[0], std::ios::binary);
        std::string head(4096, '\0');
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        ASSERT_TRUE(writeText(cut, head));
        ASSERT_TRUE(writeText(junk, std::string(100000, 'x')));
    }
    FluidMusic m(44100, {cut, junk, tempPath("missing.sf2"), good[0]});
    ASSERT_TRUE(m.open(buildDir() + "Vek1.mid"));
    waitReady(m);
    EXPECT_EQ(m.soundFont(), good[0]);
    m.play();
    std::vector<float> buf(2 * 44100 * 2);
    m.render(buf.data(), 44100 * 2);
    EXPECT_GT(rms(buf), 0.005) << "no music from the good soundfont";

    FluidMusic none(44100, {cut, junk});
    ASSERT_TRUE(none.open(buildDir() + "Vek1.mid"));
    for (int k = 0; k < 500 && !none.settled(); ++k) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(none.settled());
    EXPECT_FALSE(none.ready());
    none.play();
    std::fill(buf.begin(), buf.end(), 0.0f);
    none.render(buf.data(), 44100);
    EXPECT_EQ(rms(buf), 0.0);
}

TEST(Music, PlayerRendersSeeksAndLoops) {
    const std::vector<std::string> sf = FluidMusic::findSoundFonts();
    if (sf.empty()) GTEST_SKIP() << "no General MIDI soundfont installed";
    FluidMusic m(44100, sf);
    ASSERT_TRUE(m.open(buildDir() + "Vek1.mid"));
    EXPECT_FALSE(m.open(buildDir() + "missing.mid"));
    ASSERT_TRUE(m.open(buildDir() + "Vek1.mid"));
    waitReady(m);
    const int len = m.length();
    ASSERT_GT(len, 0);
    m.play();
    std::vector<float> buf(2 * 44100 * 3);
    m.render(buf.data(), 44100 * 3);
    EXPECT_GT(rms(buf), 0.005) << "three seconds of the calm piece are not silence";
    const int p = m.position();
    EXPECT_GT(p, 0);
    // The switch: a new piece opened at the position the old one reached.
    ASSERT_TRUE(m.open(buildDir() + "Vek2.mid"));
    m.seek(p);
    m.play();
    EXPECT_EQ(m.position(), p);
    std::fill(buf.begin(), buf.end(), 0.0f);
    m.render(buf.data(), 44100);
    EXPECT_GE(m.position(), p);
    EXPECT_GT(rms(buf), 0.005);
    // At the end, play starts the piece over.
    m.seek(m.length());
    EXPECT_EQ(m.position(), m.length());
    m.play();
    m.render(buf.data(), 4410);
    EXPECT_LT(m.position(), m.length() / 2);
}
