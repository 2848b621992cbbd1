// UTF-8 file names: stepping over whole characters, the cleaning of typed
// text, and drawing every character (a box for one the font lacks).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/font.h"
#include "platform/utf8.h"

using namespace platform;

TEST(Utf8, StepsOverWholeCharactersAndBrokenBytesAlone) {
    const std::string s = "a\xCE\xA9" "\xE6\x97\xA5" "\xF0\x9F\x98\x80" "\x80" "z";  // a Ω 日 😀 (broken) z
    std::vector<size_t> forward{0};
    for (size_t i = 0; i < s.size();) forward.push_back(i = utf8Next(s, i));
    EXPECT_EQ(forward, (std::vector<size_t>{0, 1, 3, 6, 10, 11, 12}));
    std::vector<size_t> back{s.size()};
    for (size_t i = s.size(); i > 0;) back.push_back(i = utf8Prev(s, i));
    EXPECT_EQ(back, (std::vector<size_t>{12, 11, 10, 6, 3, 1, 0}));
    size_t i = 1;
    EXPECT_EQ(utf8Decode(s, i), 0x3A9u);
    EXPECT_EQ(i, 3u);
}

TEST(Utf8, TypedTextKeepsEveryCharacterAndDropsControlsAndBrokenBytes) {
    struct Case { std::string in, out; };
    const std::vector<Case> cases = {
        {"\xCE\xA9mega", "\xCE\xA9mega"},
        {"\xE6\x97\xA5\xE6\x9C\xAC.gma", "\xE6\x97\xA5\xE6\x9C\xAC.gma"},
        {"caf\xC3\xA9", "caf\xC3\xA9"},
        {"a\tb\x7F" "c\xC2\x85" "d", "abcd"},              // tab, DEL, a C1 control
        {"x\xC3", "x"},                                    // cut short
        {"\xC0\xAFy\xED\xA0\x80z", "yz"},                  // overlong '/', a surrogate
    };
    for (const Case& c : cases) EXPECT_EQ(typedText(c.in), c.out) << c.in;
}

TEST(Utf8, EveryCharacterIsDrawnAndOneTheFontLacksIsABox) {
    const FontSpec courier{FontFace::CourierNew, 13, White};
    // Greek is in the face; a CJK ideograph and a private-use character are not (a box each).
    const int mega = measureUtf8TextWidth(courier, "mega");
    const int digit = measureUtf8TextWidth(courier, "0");
    EXPECT_EQ(measureUtf8TextWidth(courier, "mega"), measureTextWidth(courier, "mega"));
    EXPECT_GT(measureUtf8TextWidth(courier, "\xCE\xA9mega"), mega);
    EXPECT_EQ(measureUtf8TextWidth(courier, "\xEE\x80\x80mega"), mega + digit);
    for (const std::string t : {"\xCE\xA9", "\xE6\x97\xA5", "\xEE\x80\x80"}) {
        Bitmap b(40, 30);
        drawUtf8Text(b, 5, 5, courier, t);
        int ink = 0;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x) ink += b.pixel(x, y) != Black ? 1 : 0;
        EXPECT_GT(ink, 6) << "nothing drawn for " << t;
    }
}
