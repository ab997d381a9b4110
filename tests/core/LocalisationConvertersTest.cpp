/*
 * Tests the tools that turn a nested JSON language file into flat CSV lines for translators and
 * back again. Each CSV key is the path to a text joined with "_", so "Cards_Slash_name" stands for
 * three nested levels. The helpers at the top run the two directions and the round trip, which is
 * then applied to a fixture and to the shipped English file. The remaining tests cover broken
 * input, the files written on the first frame, and two smaller converters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "BareEngine.hpp"
#include "TempDir.hpp"
#include "core/CvsToJson.hpp"
#include "core/JsonToCvs.hpp"
#include "core/VeskJsonToCvs.hpp"
#include "engine/GameObject.hpp"
#include "engine/Json.hpp"
#include "engine/Log.hpp"
#include "engine/Resources.hpp"
#include "engine/Runtime.hpp"

using mb::FlatTexts;
using mb::VeskJsonToCvs;

namespace {
std::shared_ptr<engine::TextAsset> Text(std::string text) {
    auto asset = std::make_shared<engine::TextAsset>();
    asset->text = std::move(text);
    return asset;
}

// Uses the converter as a plain object without a game object or frame, so the conversion runs only
// where it is called. The result keeps the order of the lines.
FlatTexts ReadCsv(const std::string& csv) {
    VeskJsonToCvs converter;
    converter.cvsText = Text(csv);
    converter.ConvertCVSToDict();
    return converter.cvsDict;
}

// A language file through the flat CSV form and back, as the translators' tool does it.
engine::Json RoundTrip(const std::string& languageFile) {
    VeskJsonToCvs converter;
    converter.ConvertJsonToCvs(languageFile);
    const std::string json = VeskJsonToCvs::ConvertToJson(ReadCsv(converter.CvsText()));
    std::string error;
    const auto parsed = engine::ParseJson(json, &error);
    // The generated JSON goes into the message, since a parse error alone would not show which
    // text broke it.
    if (!parsed) throw std::runtime_error(error + " in " + json);
    return *parsed;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every key that holds a "_" or a ",", which the flat CSV keys cannot carry, with its parent.
void KeysTheCsvCannotCarry(engine::Json& node, std::vector<std::pair<engine::Json*, std::string>>& out) {
    if (!node.is_object()) return;
    for (auto it = node.begin(); it != node.end(); ++it) {
        if (it.key().find_first_of("_,") != std::string::npos) out.emplace_back(&node, it.key());
        KeysTheCsvCannotCarry(it.value(), out);
    }
}

// Turns off only the echo; log hooks still receive every message.
class QuietLog : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetEcho(false); }
    void TearDown() override { engine::Log::SetEcho(true); }
};
using LocalisationConverters = QuietLog;
}  // namespace

TEST_F(LocalisationConverters, CsvLinesBecomeNestedObjectsInTheirOrder) {
    const std::string json = VeskJsonToCvs::ConvertToJson(
        ReadCsv("Cards_Slash_name,Slash\nCards_Slash_description,Deal 6 damage.\n"));
    EXPECT_EQ(json, R"({"Cards" : {"Slash" : {"name" : "Slash","description" : "Deal 6 damage."}}})");
}

// An integer part marks its parent as an array, but its value is not used as the index. With
// "e_b_1" listed before "e_b_0" the result is "y" and then "x", so the order of the CSV lines must
// be kept.
TEST_F(LocalisationConverters, IntegerPartsMakeArraysInTheOrderTheirKeysFirstAppear) {
    EXPECT_EQ(VeskJsonToCvs::ConvertToJson({{"a_0", "first"}, {"a_1", "second"}}),
              R"({"a" : ["first","second"]})");
    EXPECT_EQ(VeskJsonToCvs::ConvertToJson({{"e_b_1", "y"}, {"e_b_0", "x"}, {"e_t", "T"}}),
              R"({"e" : {"b" : ["y","x"],"t" : "T"}})");
}

// Only the first comma separates key from text. Blanks, straight quotes and typographic quotes are
// stripped from both ends in any mixture, while a quote inside the text stays. Empty lines are
// skipped, and a carriage return before the line break is removed.
TEST_F(LocalisationConverters, CsvFieldsLoseBlanksAndQuotesAtBothEndsAndKeepLaterCommas) {
    const FlatTexts texts = ReadCsv(
        "  \"a_title\" , \u201CHello, friend\u00AB \n"
        "\n"
        "b_text,\u00ABOne: two, three\u201C\r\n");
    EXPECT_EQ(texts, (FlatTexts{{"a_title", "Hello, friend"}, {"b_text", "One: two, three"}}));
    struct Case {
        std::string in, out;
    };
    for (const Case& c : std::vector<Case>{{"\"\u201C x \u00AB\"", "x"}, {"\"\"", ""}, {"a \" b", "a \" b"}})
        EXPECT_EQ(VeskJsonToCvs::SpecialTrim(c.in), c.out) << c.in;
}

// A line without a comma and a repeated key both throw. Keys are compared after trimming, so the
// quoted "a_b" repeats the plain one.
TEST_F(LocalisationConverters, BrokenCsvStopsTheTool) {
    EXPECT_THROW(ReadCsv("a_b,one\nno comma here\n"), std::runtime_error);
    EXPECT_THROW(ReadCsv("a_b,one\n\"a_b\",two\n"), std::runtime_error);
}

// The texts hold commas, colons, escaped quotes and markup, the characters most likely to upset a
// split. The quoted word is followed by a full stop, so trimming the ends leaves its quotes alone.
TEST_F(LocalisationConverters, AFixtureLanguageFileSurvivesTheTripThroughCsv) {
    const std::string file = R"({
    "StaticStrings": {
        "notEnoughEnergy": "Not enough energy.",
        "playXAttacksFirst": "Play {0} more: attacks, then \"this\"."
    },
    "Events": {
        "LostShrine": {
            "title": "The Lost Shrine",
            "buttonStrings": [
                "Pray",
                "Leave, quickly"
            ],
            "outcome": "<color=#E0524A>You bleed.</color>",
            "choices": [],
            "extras": {}
        },
        "Crossroads": {
            "buttonStrings": [
                "North"
            ]
        }
    },
    "Cards": {
        "Slash": {
            "name": "Slash",
            "description": "Deal {0} damage."
        }
    }
})";
    engine::Json expected = *engine::ParseJson(file);
    // An empty array or object holds no text and so yields no CSV line, which means it cannot come
    // back.
    expected["Events"]["LostShrine"].erase("choices");
    expected["Events"]["LostShrine"].erase("extras");
    EXPECT_EQ(RoundTrip(file), expected);
}

TEST_F(LocalisationConverters, TheEnglishFileSurvivesTheTripButForKeysWithCommasOrUnderscores) {
    const std::string path = std::string(MARROWBECK_CONTENT_DIR) + "/Languages/english.json";
    engine::Json english = *engine::ParseJson(ReadFile(path));
    std::vector<std::pair<engine::Json*, std::string>> uncarried;
    KeysTheCsvCannotCarry(english, uncarried);
    // Today only a card named with a comma; static-string keys must stay free of both.
    std::vector<std::string> names;
    for (const auto& [group, key] : uncarried)
        names.push_back(key);
    EXPECT_NE(std::find(names.begin(), names.end(), "No Pain, No Gain"), names.end());
    // Runs before the erasing below, since afterwards a forbidden key would already be gone and
    // the check could not fail.
    for (auto it = english["StaticStrings"].begin(); it != english["StaticStrings"].end(); ++it)
        EXPECT_EQ(it.key().find_first_of("_,"), std::string::npos) << it.key();
    // Goes backwards so that nested keys are erased before the entries that contain them. In
    // forward order, erasing a parent would leave the pointers to its children dangling.
    for (auto it = uncarried.rbegin(); it != uncarried.rend(); ++it)
        it->first->erase(it->second);
    // Empty groups carry no text either: they come back absent.
    std::vector<std::string> empty;
    // The names are collected first and erased in a second loop, because erasing during the walk
    // would invalidate the iterator.
    for (auto it = english.begin(); it != english.end(); ++it)
        if (it->empty()) empty.push_back(it.key());
    for (const std::string& group : empty)
        english.erase(group);
    EXPECT_EQ(RoundTrip(english.dump(4)), english);
}

// The output names are relative, so the working directory is moved to a temporary one and put back
// before the files are read through their full path. Both CSV fields are written in quotes, and
// the comma inside the text survives the way back.
TEST_F(LocalisationConverters, WritesTheirFilesIntoTheWorkingDirectory) {
    mb::test::TempDir dir;
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(dir.path);
    VeskJsonToCvs converter;
    converter.ConvertJsonToCvs("{\n    \"A\": {\n        \"b\": \"one, two\"\n    }\n}\n");
    converter.WriteToCvs();
    converter.cvsText = Text(ReadFile(dir.path / "englishCSV.csv"));
    converter.cvsDict.clear();
    mb::test::StartBareEngine();
    // The text is assigned after the component is added and before the first frame, which is when
    // the component converts it.
    engine::GameObject::Create("Tool")->AddComponent<VeskJsonToCvs>()->cvsText = converter.cvsText;
    engine::Runtime::Get().Frame(1.0f / 60);  // its first run converts and writes
    mb::test::StopBareEngine();
    std::filesystem::current_path(before);
    EXPECT_EQ(ReadFile(dir.path / "englishCSV.csv"), "\"A_b\",\"one, two\"\n");
    EXPECT_EQ(ReadFile(dir.path / "englishJson.json"), R"({"A" : {"b" : "one, two"}})");
}

TEST_F(LocalisationConverters, TheSampleCheckLogsOneJsonLine) {
    std::vector<std::string> lines;
    const int hook = engine::Log::AddHook([&](const engine::LogMessage& m) { lines.push_back(m.text); });
    mb::CvsToJson().Start();
    // Removed before the checks, because a fatal one returns early and would leave a hook that
    // refers to a destroyed local list.
    engine::Log::RemoveHook(hook);
    ASSERT_EQ(lines.size(), 1u);
    const auto json = engine::ParseJson(lines[0]);
    ASSERT_TRUE(json.has_value()) << lines[0];
    EXPECT_EQ((*json)["Events"]["ADarkGift"]["buttonStrings"],
              engine::Json::parse(R"(["deneme","deneme","deneme"])"));
    EXPECT_EQ(json->size(), 3u);
}

// Each quoted string, key or value, is replaced by "k" and a running number, and the dictionary
// maps the placeholder back to the text. A second call starts again at k0 with an empty
// dictionary.
TEST_F(LocalisationConverters, PlaceholdersReplaceEveryQuotedStringInOrder) {
    mb::JsonToCvs tool;
    tool.InitializeKeys(R"({"A":"b"})");
    EXPECT_EQ(tool.keyJson, R"({"k0":"k1"})");
    EXPECT_EQ(tool.keyDictionary, (FlatTexts{{"k0", "A"}, {"k1", "b"}}));
    tool.TrimCurlies();
    EXPECT_EQ(tool.keyJson, R"("k0":"k1")");
    // Escapes are not read: an escaped quote ends the string.
    tool.InitializeKeys(R"({"t":"say \"hi\""})");
    EXPECT_EQ(tool.keyDictionary, (FlatTexts{{"k0", "t"}, {"k1", "say \\"}, {"k2", ""}}));
    EXPECT_EQ(tool.keyJson, R"({"k0":"k1"hi\"k2"})");
}
