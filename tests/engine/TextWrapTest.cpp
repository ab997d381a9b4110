// Line breaking of scripts written without spaces, with the approximate metrics headless runs
// use (20 px text: a Chinese or Japanese character is 20 px, any other 11 px).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RichText.hpp"
#include "engine/ui/TextLayout.hpp"

using namespace engine;

namespace {

std::vector<std::string> Lines(const std::string& text, float width) {
    const TextLayout layout = TextLayout::Build(ParseRichText(text), {20, false}, 1, width, 1, TextMetrics{});
    std::vector<std::string> out;
    for (const TextLine& line : layout.lines) {
        std::string s;
        for (const TextSegment& seg : line.segments)
            s += seg.text;
        out.push_back(s);
    }
    return out;
}

TEST(TextWrap, ChineseAndJapaneseBreakBetweenCharactersButKeepTheirPunctuation) {
    using L = std::vector<std::string>;
    struct Case {
        std::string text;
        float width;
        L lines;
    };
    const std::vector<Case> cases = {
        {"日本語の文章です", 60, L{"日本語", "の文章", "です"}},
        {"ああああ。", 80, L{"あああ", "あ。"}},      // a full stop never starts a line
        {"ああああー", 80, L{"あああ", "あー"}},      // nor does the long-vowel mark
        {"あああ「い」", 80, L{"あああ", "「い」"}},  // an opening bracket never ends one
        {"HPを10回復", 60, L{"HPを", "10回", "復"}},  // digits and Latin letters stay whole
        {"<b>ああ</b>いい", 50, L{"ああ", "いい"}},   // a break where the style changes
        {"가나다 라마", 95, L{"가나다", "라마"}},     // Korean breaks at its spaces
        {"aaaa bbbb", 50, L{"aaaa", "bbbb"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lines(c.text, c.width), c.lines) << c.text << " in " << c.width;
}

TEST(TextWrap, WideCharactersMeasureAFullEm) {
    EXPECT_FLOAT_EQ(ApproximateTextMetrics::Measure("日本", {20, false}), 40);
    EXPECT_FLOAT_EQ(ApproximateTextMetrics::Measure("한a", {20, false}), 31);
}

}  // namespace
