// Every language file beside English, checked against it: the same keys (sections, entries,
// fields and array lengths), the same placeholders and keyword markup in every text, markup that
// names only English keyword keys, and every glyph drawable by the renderer's fonts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Backend.hpp"
#include "engine/Json.hpp"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

const fs::path kLanguages = fs::path(MARROWBECK_CONTENT_DIR) / "Languages";

// A file that can't be opened leaves the text empty, and parse throws on empty or malformed text,
// so either case ends the test with an exception. Because Json is the ordered kind, keys keep the
// order of the file, and the faults found later come out in that order too.
Json Read(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str());
}

// Changes ASCII capitals only. The bytes of UTF-8 letters beyond ASCII stay as they are, so a
// keyword written in another script must match exactly.
std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Collects capture group 1 of every match into a set, so order and repetition don't count: "{1} of
// {0}, {0}" gives the same result as "{0} of {1}". A translation may therefore reorder or repeat
// its placeholders as its grammar needs.
std::set<std::string> Matches(const std::string& text, const std::regex& pattern, bool lower) {
    std::set<std::string> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator();
         ++it)
        out.insert(lower ? Lower((*it)[1].str()) : (*it)[1].str());
    return out;
}

// The outer braces belong to the list, not to its items. A set holding the placeholder {1} prints
// as {{1}}, and an empty set as {}.
std::string Joined(const std::set<std::string>& items) {
    std::string out;
    for (const std::string& s : items)
        out += (out.empty() ? "" : " ") + s;
    return "{" + out + "}";
}

// Finds what a translation gets wrong against English; one line per fault, naming its path.
class LanguageCheck {
public:
    // Gathers the lower-cased keys, not the translated names, of both sections that markup may
    // refer to; a section that English lacks is skipped. Only a reference to the English data is
    // kept, so that data must outlive the checker.
    explicit LanguageCheck(const Json& english) : english(english) {
        for (const char* section : {"Keywords", "BuffDebuffs"})
            if (english.contains(section))
                for (const auto& [key, _] : english[section].items())
                    keywords.insert(Lower(key));
    }

    // Starts from an empty list on each call, so one checker can go through many languages without
    // carrying faults over from the last.
    std::vector<std::string> Problems(const Json& language) {
        problems.clear();
        Compare(english, language, "");
        return problems;
    }

private:
    // Walks both trees together, with the English value's type deciding what is expected. Numbers,
    // booleans and nulls in English match none of the branches, so they are not compared.
    void Compare(const Json& en, const Json& other, const std::string& path) {
        if (en.is_object()) {
            if (!other.is_object()) return Fault(path, "is not an object");
            for (const auto& [key, value] : en.items()) {
                const std::string at = path.empty() ? key : path + "." + key;
                // The key is looked up first because operator[] on a const object must not be
                // given a key it doesn't hold.
                if (!other.contains(key))
                    Fault(at, "is missing");
                else
                    Compare(value, other[key], at);
            }
            // The loop above sees only English keys, so a second pass finds the extra ones. An
            // extra key is reported once, at its own level, without going into what it holds.
            for (const auto& [key, _] : other.items())
                if (!en.contains(key)) Fault(path.empty() ? key : path + "." + key, "is not in English");
        } else if (en.is_array()) {
            // Returning here yields a single fault for a wrong length and keeps other[i] below
            // within range. English ["Take.", "Leave."] against ["Tomar."] gives "needs 2 texts"
            // and nothing about the single entries.
            if (!other.is_array() || other.size() != en.size())
                return Fault(path, "needs " + std::to_string(en.size()) + " texts");
            // The index becomes a path step, so the second button text of the Gift event is named
            // Events.Gift.buttonStrings.1.
            for (size_t i = 0; i < en.size(); ++i)
                Compare(en[i], other[i], path + "." + std::to_string(i));
        } else if (en.is_string()) {
            if (!other.is_string()) return Fault(path, "is not a text");
            CompareText(en.get<std::string>(), other.get<std::string>(), path);
        }
    }

    // Each check adds its own fault without stopping the others, so one text can be listed several
    // times under the same path.
    void CompareText(const std::string& en, const std::string& text, const std::string& path) {
        // The group takes in the braces, so {0} is compared as a whole, while the markup pattern
        // below leaves its brackets out and turns [Deplete] into Deplete. Both are static so that
        // they are compiled once and not for every text.
        static const std::regex placeholder(R"((\{[^{}]*\}))");
        static const std::regex markup(R"(\[([^\]\[]*)\])");
        if (text.empty() && !en.empty()) Fault(path, "is empty");
        // Placeholders are compared with their case kept, since {r1} and {R1} are different names.
        // Keywords are lower-cased first, so [Deplete] and [deplete] agree.
        const auto wanted = Matches(en, placeholder, false), found = Matches(text, placeholder, false);
        if (wanted != found) Fault(path, "has the placeholders " + Joined(found) + ", not " + Joined(wanted));
        const auto wantedKeys = Matches(en, markup, true), foundKeys = Matches(text, markup, true);
        if (wantedKeys != foundKeys)
            Fault(path, "marks the keywords " + Joined(foundKeys) + ", not " + Joined(wantedKeys));
        // This runs even when both sets agree, which catches English text that marks a word with
        // no keyword entry. A translated keyword such as [Agotar] gets two faults: one for
        // differing from English and one for being no key.
        for (const std::string& key : foundKeys)
            if (!keywords.contains(key)) Fault(path, "marks [" + key + "], which is no English keyword key");
    }

    void Fault(const std::string& path, const std::string& what) { problems.push_back(path + " " + what); }

    // Borrowed from the caller, not copied.
    const Json& english;
    std::set<std::string> keywords;
    std::vector<std::string> problems;
};

// English is left out because it is the yardstick. Directory iteration has no fixed order, so the
// paths are sorted to make the results come out the same way on each run.
std::vector<fs::path> Translations() {
    std::vector<fs::path> out;
    for (const auto& entry : fs::directory_iterator(kLanguages))
        if (entry.path().extension() == ".json" && entry.path().stem() != "english")
            out.push_back(entry.path());
    std::sort(out.begin(), out.end());
    return out;
}

// Iterating an object visits its values, so keys are not collected. Iterating a plain string
// visits that same string once, and without the is_structured test the call would recurse on it
// without end.
void CollectTexts(const Json& node, std::vector<std::string>& out) {
    if (node.is_string()) out.push_back(node.get<std::string>());
    for (const auto& item : node)
        if (node.is_structured()) CollectTexts(item, out);
}

TEST(LanguageFiles, EveryTranslationMatchesEnglish) {
    const Json english = Read(kLanguages / "english.json");
    LanguageCheck check(english);
    for (const fs::path& path : Translations()) {
        const std::vector<std::string> problems = check.Problems(Read(path));
        std::string listed;
        for (const std::string& p : problems)
            listed += "\n  " + p;
        // An expectation rather than an assertion, so a faulty language doesn't hide the faults of
        // those after it. All of its faults go into one message.
        EXPECT_TRUE(problems.empty()) << path.filename() << ":" << listed;
    }
}

TEST(LanguageFiles, EveryTextOfEveryLanguageHasItsGlyphs) {
    // No picture is wanted here, only the renderer's fonts, so a tiny window, no sound and the
    // software renderer are enough.
    engine::BackendConfig config;
    config.width = 64;
    config.height = 64;
    config.audio = false;
    config.softwareRenderer = true;
    auto backend = engine::CreateSdlBackend();
    std::string error;
    ASSERT_TRUE(backend->Open(config, error)) << error;
    std::vector<fs::path> files = Translations();
    // Translations leaves English out, but its texts must be drawable too.
    files.push_back(kLanguages / "english.json");
    for (const fs::path& path : files) {
        std::vector<std::string> texts;
        CollectTexts(Read(path), texts);
        for (const std::string& text : texts)
            for (const bool bold : {false, true}) {
                // Regular and bold are asked separately, because a glyph found for one says
                // nothing about the other. The failure message names the first code point not
                // found.
                const std::u32string missing = backend->renderer().MissingGlyphs(text, {28, bold});
                EXPECT_TRUE(missing.empty())
                    << path.filename() << ": no glyph for U+" << std::hex
                    << static_cast<unsigned>(missing.empty() ? 0 : missing[0]) << " in " << text;
            }
    }
    backend->Close();
}

TEST(LanguageFiles, ABrokenTranslationIsReportedFaultByFault) {
    const Json english = Json::parse(R"({
        "StaticStrings": {"gold": "{0} gold", "title": "Marrowbeck"},
        "Keywords": {"deplete": {"name": "Deplete", "description": "Leaves the deck."}},
        "BuffDebuffs": {"POWER": {"name": "Power", "description": "More damage."}},
        "Events": {"Gift": {"title": "Gift", "buttonStrings": ["Take.", "Leave."]}},
        "Cards": {"Slash": {"name": "Slash", "description": "Deal {0} damage, {r1} times. [Deplete]."}}
    })");
    // Holds one fault of each kind beside entries that are right. The name "Agotar" is a proper
    // translation, but markup has to use the key, so [Agotar] in the card text is wrong while
    // [Deplete] would be right.
    const Json broken = Json::parse(R"({
        "StaticStrings": {"gold": "{1} oro", "extra": "?"},
        "Keywords": {"deplete": {"name": "Agotar", "description": ""}},
        "BuffDebuffs": {"POWER": {"name": "Poder", "description": "Más daño."}},
        "Events": {"Gift": {"title": "Regalo", "buttonStrings": ["Tomar."]}},
        "Cards": {"Slash": {"name": "Tajo", "description": "Inflige {0} de daño, {r1} veces. [Agotar]."}}
    })");
    // The order is part of the check. Within an object, faults under English keys come first, in
    // English order, and extra keys last, which puts StaticStrings.title before
    // StaticStrings.extra.
    const std::vector<std::string> expected = {
        "StaticStrings.gold has the placeholders {{1}}, not {{0}}",
        "StaticStrings.title is missing",
        "StaticStrings.extra is not in English",
        "Keywords.deplete.description is empty",
        "Events.Gift.buttonStrings needs 2 texts",
        "Cards.Slash.description marks the keywords {agotar}, not {deplete}",
        "Cards.Slash.description marks [agotar], which is no English keyword key",
    };
    LanguageCheck check(english);
    EXPECT_EQ(check.Problems(broken), expected);
    // English held against itself must give nothing. The same call shows that the faults of the
    // broken language were cleared.
    EXPECT_TRUE(check.Problems(english).empty());
    // Markup in another case is the same keyword.
    Json recased = english;
    recased["Cards"]["Slash"]["description"] = "Inflige {0} de daño, {r1} veces. [deplete].";
    EXPECT_TRUE(check.Problems(recased).empty());
}

}  // namespace
