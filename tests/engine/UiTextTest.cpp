// Rich text parsing, text layout with the approximate metrics, and composite formatting.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "EngineFixture.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Format.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RichText.hpp"
#include "engine/ui/Text.hpp"

using namespace engine;

namespace {

// No colour and a size of 0 mean that no tag set them, as opposed to black text or a size of zero.
TextRun Styled(std::string text, std::optional<Color> color = std::nullopt, bool bold = false,
               float size = 0) {
    return {std::move(text), color, bold, size};
}

TEST(UiRichText, ParsesTagsIntoStyledRunsAndShowsBrokenOnesAsText) {
    const Color red = Color::Hex(0xff0000);
    struct Case {
        std::string text;
        std::vector<TextRun> runs;
    };
    // Tags nest, so closing the inner colour returns to the outer one, and neighbours with equal
    // style merge into one run. The i tag is accepted but changes nothing, and a tag left open
    // lasts to the end. A malformed tag stays as text together with its closing tag, which then
    // has nothing to close. In the last case only the first bracket is literal, and the b tag
    // after it still counts.
    const std::vector<Case> cases = {
        {"plain", {Styled("plain")}},
        {"<b>bold</b> rest", {Styled("bold", {}, true), Styled(" rest")}},
        {"<b><color=#FF0000>r</color>b</b>", {Styled("r", red, true), Styled("b", {}, true)}},
        {"<color=#11223344>x</color>y", {Styled("x", Color::HexA(0x11223344)), Styled("y")}},
        {"<color=#aabbcc>x</color>", {Styled("x", Color::Hex(0xaabbcc))}},
        {"<color=red>x</color>", {Styled("x", red)}},
        {"<size=40>big</size> small", {Styled("big", {}, false, 40), Styled(" small")}},
        {"<size=30><b>x</b></size>", {Styled("x", {}, true, 30)}},
        {"<color=#00ff00><color=#FF0000>r</color>g</color>",
         {Styled("r", red), Styled("g", Color::Hex(0x00ff00))}},
        {"<b>a</b><b>b</b>", {Styled("ab", {}, true)}},
        {"<i>x</i>", {Styled("x")}},
        {"<b>left open", {Styled("left open", {}, true)}},
        {"<color=#12345>x", {Styled("<color=#12345>x")}},
        {"<color=#GG0000>x</color>", {Styled("<color=#GG0000>x</color>")}},
        {"<size=abc>x</size>", {Styled("<size=abc>x</size>")}},
        {"<size=0>x", {Styled("<size=0>x")}},
        {"a</b>c", {Styled("a</b>c")}},
        {"<unknown>x", {Styled("<unknown>x")}},
        {"a < b > c", {Styled("a < b > c")}},
        {"<b", {Styled("<b")}},
        {"<<b>x</b>", {Styled("<"), Styled("x", {}, true)}},
    };
    // Compares whole runs, so a wrong colour, weight or size fails just as wrong text does.
    for (const Case& c : cases)
        EXPECT_EQ(ParseRichText(c.text), c.runs) << c.text;
}

class UiText : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Canvas::SetScreenSize({1920, 1080});  // scale 1: reference units are pixels
        canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Canvas::SetScreenSize({1280, 720});
    }
    // 20 px text: 11 px a character, 12 bold, lines 23.4 px.
    Text* Label(const std::string& content, float width, bool wrap = true) {
        GameObject* o = GameObject::Create("Label", &canvas->gameObject());
        auto* rt = o->AddComponent<RectTransform>();
        rt->sizeDelta = {width, 200};
        auto* text = o->AddComponent<Text>();
        text->text = content;
        text->fontSize = 20;
        text->wrap = wrap;
        return text;
    }
    // Joins the segments of each line, so a test sees where lines break but not where styles
    // change.
    static std::vector<std::string> Lines(Text& text) {
        std::vector<std::string> out;
        for (const TextLine& line : text.layout().lines) {
            std::string s;
            for (const TextSegment& seg : line.segments)
                s += seg.text;
            out.push_back(s);
        }
        return out;
    }
    Canvas* canvas = nullptr;
};

TEST_F(UiText, WrapsAtSpacesWithinTheBoxWidth) {
    using L = std::vector<std::string>;
    struct Case {
        std::string text;
        float width;
        bool wrap;
        L lines;
    };
    // "aaaa bbbb" has nine characters, 9 x 11 = 99 px, so it stays whole at 99 and splits at 98. A
    // word wider than the box is cut by characters, ten to a line at 110. The bold pair plus two
    // plain letters take 24 + 22 = 46 px, and the change of style between them is no place to
    // break. A closing newline adds an empty line, while empty text has no lines at all.
    const std::vector<Case> cases = {
        {"aaaa bbbb cccc", 110, true, L{"aaaa bbbb", "cccc"}},
        {"aaaa bbbb cccc", 99, true, L{"aaaa bbbb", "cccc"}},  // exactly fits
        {"aaaa bbbb cccc", 98, true, L{"aaaa", "bbbb", "cccc"}},
        {"aaaa bbbb cccc", 50, false, L{"aaaa bbbb cccc"}},
        {"aaaa     bbbb", 60, true, L{"aaaa", "bbbb"}},  // spaces at a break are dropped
        {"  indented", 500, true, L{"  indented"}},
        {"one\ntwo", 500, true, L{"one", "two"}},
        {"end\n", 500, true, L{"end", ""}},
        {"", 500, true, L{}},
        {"abcdefghijklmnopqrstuvwxy", 110, true, L{"abcdefghij", "klmnopqrst", "uvwxy"}},
        {"<b>ab</b>cd efgh", 50, true, L{"abcd", "efgh"}},  // one word across two styles
    };
    // Every case makes a fresh label, so no layout is carried over from the one before.
    for (const Case& c : cases)
        EXPECT_EQ(Lines(*Label(c.text, c.width, c.wrap)), c.lines) << c.text << " in " << c.width;
}

TEST_F(UiText, LinesKeepTheirRunsStylesAndHeights) {
    Text* text = Label("<b>ab</b>cd <size=40>big</size>", 1000);
    const TextLayout& layout = text->layout();
    ASSERT_EQ(layout.lines.size(), 1u);
    const auto& segs = layout.lines[0].segments;
    // Three styles give three segments. The space after "cd" belongs to the plain run, so it ends
    // the second segment and does not start the third.
    ASSERT_EQ(segs.size(), 3u);
    EXPECT_TRUE(segs[0].style.bold);
    EXPECT_FLOAT_EQ(segs[0].width, 24);
    // A segment's x is measured from the start of its line: two bold characters of 12 px come
    // before it.
    EXPECT_FLOAT_EQ(segs[1].x, 24);
    EXPECT_EQ(segs[1].text, "cd ");
    EXPECT_FLOAT_EQ(segs[2].style.pixelSize, 40);
    // The tallest run sets the height of the whole line, here 46.8 instead of the 23.4 of its
    // smaller neighbours.
    EXPECT_FLOAT_EQ(layout.lines[0].height, 40 * 1.17f);
}

TEST_F(UiText, PreferredSizeAndCachedLayoutFollowTheBox) {
    Text* text = Label("aaaa bbbb cccc", 110);
    // The preferred width is that of the unwrapped text, 14 x 11 = 154, even though the box is
    // only 110 wide; the preferred height counts the two lines wrapped at that width.
    EXPECT_FLOAT_EQ(text->preferredWidth(), 14 * 11);
    EXPECT_NEAR(text->preferredHeight(), 2 * 20 * 1.17f, 1e-3f);
    // These are plain fields that notify nobody, so the cached layout has to notice by itself that
    // the box, the text or the spacing changed. At 200 wide the 154 px text fits on one line.
    text->GetComponent<RectTransform>()->sizeDelta.x = 200;
    EXPECT_EQ(text->layout().lines.size(), 1u);
    text->text = "aaaa bbbb cccc dddd eeee";
    // Three words take 154 px and a fourth would make it 19 x 11 = 209, so the text breaks after
    // "cccc".
    EXPECT_EQ(text->layout().lines.size(), 2u);
    text->lineSpacing = 1.5f;
    EXPECT_NEAR(text->preferredHeight(), 2 * 20 * 1.17f * 1.5f, 1e-3f);
}

TEST_F(UiText, SizesFollowTheCanvasScaleInWholePixels) {
    Canvas::SetScreenSize({1280, 720});
    Text* text = Label("aaaa", 1000);
    // 20 reference units at 2/3 scale draw at 13 px.
    EXPECT_FLOAT_EQ(text->layout().lines[0].segments[0].style.pixelSize, 13);
    // Measured with the 13 px font that is drawn, then divided by the scale: 4 x 13 x 0.55 = 28.6
    // pixels, or 42.9 reference units. Scaling the unrounded size would give 44.
    EXPECT_NEAR(text->preferredWidth(), 4 * 13 * 0.55f * 1.5f, 1e-3f);
}

TEST(UiFormat, CompositeFormatFillsIndexedItems) {
    const std::vector<std::string> args = {"7", "two"};
    struct Case {
        const char* format;
        const char* result;
    };
    // Items may repeat and come in any order. A doubled brace stands for one literal brace, so
    // "{{0}}" is text and takes no argument.
    const Case cases[] = {
        {"Deal {0} damage", "Deal 7 damage"},
        {"{1} hits of {0}", "two hits of 7"},
        {"{0}{0}", "77"},
        {"{{0}} and }}", "{0} and }"},
        {"no items", "no items"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatComposite(c.format, args), c.result) << c.format;
}

TEST(UiFormat, BadItemsAndStrayBracesThrowNamingTheText) {
    const std::vector<std::string> args = {"7", "two"};
    // Only a bare index within the argument list is accepted: {2} is past the two arguments, and a
    // format suffix, a sign or a space inside the braces is an error as well.
    for (const char* format :
         {"Gain {2} armor", "{x}", "{}", "{0:N2}", "{-1}", "open {0", "close }", "{ 0}"}) {
        try {
            FormatComposite(format, args);
            // Reached only when nothing was thrown. The loop goes on, so each bad format is
            // reported separately.
            ADD_FAILURE() << "no error for " << format;
        } catch (const FormatError& e) {
            // The message has to contain the complete format string, so that a log line is enough
            // to find the faulty text.
            EXPECT_NE(std::string(e.what()).find(format), std::string::npos) << e.what();
        }
    }
}

TEST(UiFormat, NumbersAreWrittenEnUs) {
    struct Case {
        float value;
        const char* text;
    };
    // A point for decimals, no thousands separators and no exponent, even for 1e7. 0.1f must come
    // out as the short "0.1" and not the digits of its nearest binary value, and negative zero
    // loses its sign.
    const Case cases[] = {{1.5f, "1.5"},      {3, "3"},     {-0.25f, "-0.25"}, {0.1f, "0.1"},
                          {100000, "100000"}, {-0.0f, "0"}, {12.75f, "12.75"}, {1e7f, "10000000"}};
    for (const Case& c : cases)
        EXPECT_EQ(FormatNumber(c.value), c.text) << c.value;
    EXPECT_EQ(FormatNumber(-42), "-42");
}

}  // namespace
