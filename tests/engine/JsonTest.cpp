/*
 * Pins down the exact text that the JSON writer produces, what the parser accepts, and how the
 * member readers treat absent or mistyped values. Text usually enters through Parsed, and the
 * resulting Json goes either back to the writer or to FindMember, ReadMember and JsonReader. The
 * readers follow one rule throughout: a value that is missing or of the wrong kind leaves the
 * caller's variable as it was, so defaults are set before reading. The last test runs the whole
 * path, from text to a record and back to text.
 */
#include "engine/Json.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace engine {
namespace {

// Bad text is recorded as a test failure and gives a null Json, so the caller carries on without
// touching an empty optional.
Json Parsed(std::string_view text) {
    std::string error;
    auto value = ParseJson(text, &error);
    EXPECT_TRUE(value.has_value()) << text << ": " << error;
    return value.value_or(Json());
}

struct WriteCase {
    const char* name;
    Json value;
    std::string expected;
};

// The keys are deliberately not in alphabetical order, so a writer that sorted them would be
// caught.
Json OrderedObject() {
    Json j;
    j["zeta"] = 1;
    j["alpha"] = 2;
    j["mid"] = 3;
    return j;
}

TEST(JsonTest, WriterFormsMatchSaveRecords) {
    // Floats are written with the fewest digits that read back: 0.1f widened to double would come
    // out as 0.10000000149011612. Whole floats keep their .0, so they stay distinct from integers,
    // and NaN, which JSON cannot express, becomes null. Each malformed UTF-8 sequence turns into
    // U+FFFD. The malformed literal is split in two because a b straight after the FF escape would
    // be read as another hex digit.
    const WriteCase cases[] = {
        {"insertion order kept", OrderedObject(), R"({"zeta":1,"alpha":2,"mid":3})"},
        {"whole float", Json{{"a", 1.0f}}, R"({"a":1.0})"},
        {"short float", 0.1f, "0.1"},
        {"float not widened", 0.3f, "0.3"},
        {"large float", 1e7f, "10000000.0"},
        {"small float", 1e-7f, "0.0000001"},
        {"negative fraction", -0.0025f, "-0.0025"},
        {"negative zero", -0.0f, "-0.0"},
        {"largest float", std::numeric_limits<float>::max(), "340282350000000000000000000000000000000.0"},
        {"tiny float", std::numeric_limits<float>::denorm_min(), "0." + std::string(44, '0') + "1"},
        {"not a number", std::nan(""), "null"},
        {"integers",
         Json::array(
             {0, -5, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::uint64_t>::max()}),
         "[0,-5,-9223372036854775808,18446744073709551615]"},
        {"null member", Json{{"b", nullptr}}, R"({"b":null})"},
        {"nested", Json{{"list", {1, {2, 3}, Json::object()}}, {"obj", {{"x", true}, {"y", Json::array()}}}},
         R"({"list":[1,[2,3],{}],"obj":{"x":true,"y":[]}})"},
        {"escapes", "q\" b\\ n\n r\r t\t b\b f\f \x01\x1f/",
         R"("q\" b\\ n\n r\r t\t b\b f\f \u0001\u001f/")"},
        {"non-ASCII raw", "é ✓ \xF0\x9F\x98\x80", "\"é ✓ \xF0\x9F\x98\x80\""},
        {"malformed UTF-8 replaced",
         "a\xFF"
         "b\xC3",
         "\"a\xEF\xBF\xBD"
         "b\xEF\xBF\xBD\""},
    };
    for (const WriteCase& c : cases)
        EXPECT_EQ(WriteJson(c.value), c.expected) << c.name;
}

TEST(JsonTest, FormattedFloatsReadBackExactly) {
    // Spread over every exponent: the text must give back the same float and never use an exponent.
    std::uint32_t bits = 12345;
    for (int i = 0; i < 20000; ++i) {
        // A linear congruential step that wraps at 32 bits, which is well defined for unsigned
        // integers. With the fixed start value, each run tests the same numbers.
        bits = bits * 1664525u + 1013904223u;
        // Reading random bits as a float reaches negative, denormal, tiny and huge values alike.
        // Patterns that turn out to be infinity or NaN are skipped below.
        const float value = std::bit_cast<float>(bits);
        if (!std::isfinite(value)) continue;
        const std::string text = FormatFloat(value);
        ASSERT_EQ(text.find_first_of("eE"), std::string::npos) << text;
        // Without a point, the text of a whole float would be read back as an integer.
        ASSERT_NE(text.find('.'), std::string::npos) << text;
        ASSERT_EQ(std::strtof(text.c_str(), nullptr), value) << text;
    }
}

TEST(JsonTest, IndentedLayoutFollowsFourSpaceStyle) {
    const Json value =
        Json{{"name", "a"}, {"list", {1, 2}}, {"empty", Json::object()}, {"inner", {{"k", nullptr}}}};
    // This value holds no floats, so the library's own dump can serve as the reference. Floats are
    // compared with spelled-out text in the next check.
    EXPECT_EQ(WriteJsonIndented(value), value.dump(4));
    EXPECT_EQ(WriteJsonIndented(Json{{"f", 2.0f}, {"g", {0.1f}}}),
              "{\n    \"f\": 2.0,\n    \"g\": [\n        0.1\n    ]\n}");
}

TEST(JsonTest, SettingsRecordRoundTrips) {
    const std::string text = R"({"soundOption":0,"musicOption":0,"cameraShakeOption":1,"difficultyLevel":0,)"
                             R"("languageString":"english","fastMode":false})";
    // Getting the same text back needs the member order and the kind of each number to survive:
    // 1.0 must not return as 1, nor 3 as 3.0.
    EXPECT_EQ(WriteJson(Parsed(text)), text);
    const std::string floats = R"({"volume":0.7,"scale":1.0,"tiny":0.000001,"list":[-2.5,3]})";
    EXPECT_EQ(WriteJson(Parsed(floats)), floats);
}

TEST(JsonTest, ParserAcceptsRawUtf8AndEscapes) {
    // The raw literal lets the backslashes reach the parser. The last member is a surrogate pair,
    // two escapes that make up the single code point U+1F600, which is four bytes in UTF-8.
    const Json value = Parsed(R"({"raw":"é✓","escaped":"\u00e9\u2713","pair":"\ud83d\ude00"})");
    EXPECT_EQ(value["raw"], "é✓");
    EXPECT_EQ(value["escaped"], "é✓");
    EXPECT_EQ(value["pair"], "\xF0\x9F\x98\x80");
}

TEST(JsonTest, InvalidTextGivesNulloptAndMessage) {
    // The invalid byte FF is an error here, whereas the writer replaces such bytes. Text after a
    // complete value is an error too.
    for (const char* text : {"", "{", R"({"a":})", R"({"a":1,})", "[1 2]", "nul", R"("\x")",
                             "{\"a\":\"\xFF\"}", R"({"a":1} trailing)"}) {
        std::string error;
        EXPECT_FALSE(ParseJson(text, &error).has_value()) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    // The error pointer may be left out.
    EXPECT_FALSE(ParseJson("{").has_value());
}

TEST(JsonTest, ExactKeyBeatsCaseInsensitiveMatch) {
    const Json obj = Parsed(R"({"Sound":1,"sound":2,"MUSIC":3,"music":4,"Fast":5})");
    EXPECT_EQ(*FindMember(obj, "sound"), 2);
    EXPECT_EQ(*FindMember(obj, "Sound"), 1);
    // No exact match: the first loose match wins.
    EXPECT_EQ(*FindMember(obj, "SOUND"), 1);
    EXPECT_EQ(*FindMember(obj, "fast"), 5);
    // The whole name has to match, apart from case: Fast is no match for fastMode.
    EXPECT_EQ(FindMember(obj, "fastMode"), nullptr);
    // Looking for a member in something that is not an object finds nothing and does not throw.
    EXPECT_EQ(FindMember(Json::array({1}), "a"), nullptr);
    EXPECT_EQ(FindMember(Json("sound"), "sound"), nullptr);
}

TEST(JsonTest, IntReaderTakesIntegersAndWholeFloatsOnly) {
    struct Case {
        const char* text;
        int expected;
    };
    // An expected 99 means that the variable was left untouched. 2147483648 is one more than an
    // int can hold, and 3e10 is whole but also too large. The key V shows that readers use the
    // loose match as well.
    const Case cases[] = {
        {R"({"v":5})", 5},
        {R"({"v":-12})", -12},
        {R"({"V":8})", 8},
        {R"({"v":5.0})", 5},
        {R"({"v":-2147483648})", INT_MIN},
        {R"({"v":5.5})", 99},
        {R"({"v":"5"})", 99},
        {R"({"v":true})", 99},
        {R"({"v":null})", 99},
        {R"({"v":2147483648})", 99},
        {R"({"v":3e10})", 99},
        {R"({"other":1})", 99},
    };
    for (const Case& c : cases) {
        int out = 99;
        ReadMember(Parsed(c.text), "v", out);
        EXPECT_EQ(out, c.expected) << c.text;
    }
}

TEST(JsonTest, OtherReadersKeepDefaultsForWrongKinds) {
    const Json obj = Parsed(R"({"f":0.25,"fi":2,"fs":"1.5","b":true,"bi":1,"s":"hi","sn":5,"null":null})");
    float f = -1, fi = -1, fs = -1;
    // An integer is good enough for a float, but text is not converted, even when it spells a
    // number.
    EXPECT_TRUE(ReadMember(obj, "f", f));
    EXPECT_TRUE(ReadMember(obj, "fi", fi));
    EXPECT_FALSE(ReadMember(obj, "fs", fs));
    EXPECT_EQ(f, 0.25f);
    EXPECT_EQ(fi, 2.0f);
    EXPECT_EQ(fs, -1.0f);

    bool b = false, bi = false;
    ReadMember(obj, "b", b);
    // The number 1 is not taken for true.
    ReadMember(obj, "bi", bi);
    EXPECT_TRUE(b);
    EXPECT_FALSE(bi);

    std::string s = "def", sn = "def", sNull = "def", sMissing = "def";
    ReadMember(obj, "s", s);
    ReadMember(obj, "sn", sn);
    ReadMember(obj, "null", sNull);
    ReadMember(obj, "missing", sMissing);
    EXPECT_EQ(s, "hi");
    EXPECT_EQ(sn, "def");
    EXPECT_EQ(sNull, "def");
    EXPECT_EQ(sMissing, "def");
    // Null and missing are told apart here, although ReadMember keeps the default for both.
    EXPECT_TRUE(IsNullMember(obj, "NULL"));
    EXPECT_FALSE(IsNullMember(obj, "s"));
    EXPECT_FALSE(IsNullMember(obj, "missing"));
}

// The underlying type holds 0 to 255, which sets the limits for the reader: 300 must be refused
// and not cut down to 300 - 256 = 44.
enum class Difficulty : std::uint8_t { NORMAL, HARD, BRUTAL };

TEST(JsonTest, EnumReaderTakesIntegersTheTypeCanHold) {
    const Json obj = Parsed(R"({"ok":2,"negative":-1,"tooBig":300,"text":"HARD"})");
    Difficulty d = Difficulty::NORMAL;
    EXPECT_TRUE(ReadMember(obj, "ok", d));
    EXPECT_EQ(d, Difficulty::BRUTAL);
    for (const char* key : {"negative", "tooBig", "text", "missing"}) {
        Difficulty kept = Difficulty::HARD;
        EXPECT_FALSE(ReadMember(obj, key, kept)) << key;
        EXPECT_EQ(kept, Difficulty::HARD) << key;
    }
}

struct Settings {
    int soundOption = 1;
    int cameraShakeOption = 0;
    Difficulty difficultyLevel = Difficulty::NORMAL;
    std::string languageString = "english";
    bool fastMode = false;
    float textSpeed = 1.0f;
};

TEST(JsonTest, ReaderFillsARecordAndWriterRebuildsIt) {
    // SoundOption differs from the key in case only and is still found. fastMode is text and
    // textSpeed is absent, so both keep their defaults.
    const Json obj = Parsed(R"({"SoundOption":0,"cameraShakeOption":2,"difficultyLevel":1,)"
                            R"("languageString":"français","fastMode":"yes"})");
    // The defaults of the three numeric options differ from the values in the text, so a read that
    // did nothing would show.
    Settings s;
    const JsonReader r(obj);
    r.Read("soundOption", s.soundOption);
    r.Read("cameraShakeOption", s.cameraShakeOption);
    r.Read("difficultyLevel", s.difficultyLevel);
    r.Read("languageString", s.languageString);
    r.Read("fastMode", s.fastMode);
    r.Read("textSpeed", s.textSpeed);
    EXPECT_EQ(s.soundOption, 0);
    EXPECT_EQ(s.cameraShakeOption, 2);
    EXPECT_EQ(s.difficultyLevel, Difficulty::HARD);
    EXPECT_EQ(s.languageString, "français");
    EXPECT_FALSE(s.fastMode);
    EXPECT_EQ(s.textSpeed, 1.0f);

    // Starts as null and becomes an object at the first assignment. Members are written in the
    // order they are assigned, and the enum as its number, 1 for HARD.
    Json out;
    out["soundOption"] = s.soundOption;
    out["difficultyLevel"] = s.difficultyLevel;
    out["textSpeed"] = s.textSpeed;
    out["languageString"] = s.languageString;
    out["missing"] = nullptr;
    EXPECT_EQ(
        WriteJson(out),
        R"({"soundOption":0,"difficultyLevel":1,"textSpeed":1.0,"languageString":"français","missing":null})");
}

}  // namespace
}  // namespace engine
