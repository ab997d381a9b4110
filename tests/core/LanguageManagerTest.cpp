#include "core/LanguageManager.hpp"

#include <gtest/gtest.h>

#include <stdlib.h>
#include "BareEngine.hpp"
#include "LanguageSeams.hpp"
#include "Seams.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/TextLanguageSetter.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Paths.hpp"
#include "engine/Resources.hpp"
#include "engine/Runtime.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/Format.hpp"
#include "engine/ui/Text.hpp"

namespace mb {
namespace {

namespace fs = std::filesystem;

using TextPair = std::pair<std::string, std::string>;

// The opening tags for a debuff and a buff under the manager's default colours. Tests that change
// debuffColor or buffColor have to spell out their own tags.
const std::string kRed = "<color=#FF0000FF><b>";
const std::string kGreen = "<color=#00FF00FF><b>";
const std::string kEnd = "</b></color>";

// An English file with a little of every table, used by most tests.
const char* kEnglish = R"({
  "StaticStrings": {"sold": "Sold", "healX": "Heal {0}"},
  "Keywords": {
    "armor": {"name": "Armor", "description": "Blocks damage."},
    "Deplete": {"name": "Deplete", "description": "Gone for the fight."},
    "weak": {"name": "Weak", "description": "Deals less."},
    "undamageable": {"name": "Undamageable", "description": "No damage."},
    "multicast": {"name": " Multicast{0} ", "description": "Copies."}
  },
  "Achievements": {"FirstWin": {"title": "First Win"}, "Hoarder": {"title": "Hoarder"}},
  "Intentions": {"ATTACK": {"name": "Attack", "description": "Hits for {0}."},
                 "SUMMON": {"name": "Summon", "description": "Calls help."}},
  "Events": {"Well": {"title": "The Well", "eventString": "A well.",
                      "buttonStrings": ["Drink", "Leave", "Dive"], "resultStrings": ["Cool.", "Bye."]}},
  "Cards": {"Slash": {"name": "Slash", "description": "Deal 6."}, "Guard": {"name": "Guard", "description": "Gain 5."}},
  "BuffDebuffs": {"POWER": {"name": "Power", "description": "More damage."},
                  "FEEBLE": {"name": "Feeble", "description": "Less damage."}},
  "Relics": {"NAZAR": {"name": "Nazar", "description": "Wards."}},
  "Curses": {"STONED": {"name": "Stoned", "description": "Heavy."}}
})";

// A complete French translation of kEnglish.
const char* kFrench = R"({
  "staticstrings": {"sold": "Vendu", "healX": "Soigne {0}"},
  "KEYWORDS": {
    "armor": {"NAME": "Armure", "description": "Bloque."},
    "deplete": {"name": "Epuise", "description": "Parti."},
    "weak": {"name": "Faible", "description": "Moins."},
    "undamageable": {"name": "Intouchable", "description": "Rien."},
    "multicast": {"name": "Multi", "description": "Copies."}
  },
  "Achievements": {"FirstWin": {"title": "Premiere"}, "Hoarder": {"title": "Avare"}},
  "Intentions": {"ATTACK": {"name": "Attaque", "description": "Frappe {0}."},
                 "SUMMON": {"name": "Appel", "description": "Appelle."}},
  "Events": {"Well": {"title": "Le Puits", "eventString": "Un puits.",
                      "buttonStrings": ["Boire", "Partir", "Plonger"], "resultStrings": ["Frais.", "Adieu."]}},
  "Cards": {"Slash": {"name": "Taille", "description": "Inflige 6."}, "Guard": {"name": "Garde", "description": "5."}},
  "BuffDebuffs": {"POWER": {"name": "Force", "description": "Plus."}, "FEEBLE": {"name": "Frele", "description": "Moins."}},
  "Relics": {"NAZAR": {"name": "Oeil", "description": "Protege."}},
  "Curses": {"STONED": {"name": "Petrifie", "description": "Lourd."}}
})";

// The texts the language wrote into the stand-in content definitions, by kind and key.
struct WrittenTexts {
    // Each pair holds the name first and the description second. Keys are the content's own
    // spelling, such as "NAZAR", not the lowered form the manager's keyword tables use.
    std::map<std::string, std::pair<std::string, std::string>> cards, relics, curses, statuses;
    std::map<std::string, EventLanguageData> events;
    std::map<std::string, std::string> achievements;
};

class LanguageManagerTest : public ::testing::Test {
protected:
    // The order matters: the content directory must point at the temporary one before a language
    // is loaded, and the hook is in place before the manager exists, so messages from its creation
    // are recorded too.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "marrowbeck-language-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer and the
        // finished path is read back from the same string.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        fs::create_directories(dir_ / "Languages");
        oldContentDir_ = engine::Paths::ContentDir();
        engine::Paths::SetContentDir(dir_.string());
        engine::Resources::UnloadAll();
        engine::Log::SetEcho(false);
        // The hook captures this fixture, so TearDown must remove it before the fixture is
        // destroyed. Turning the echo off does not stop hooks from receiving messages.
        hook_ = engine::Log::AddHook([this](const engine::LogMessage& m) { log_.push_back(m); });

        mb::test::StartBareEngine();
        // The installed views keep a pointer to content_, whose functions are still unset here.
        // Until RegisterContent runs, a load therefore sees no cards, events, relics, curses,
        // statuses or achievements.
        content_.Install();
        manager_ = engine::GameObject::Create("LanguageManager")->AddComponent<LanguageManager>();
        WriteLanguage("english", kEnglish);
    }

    // Undoes SetUp for state that outlives one test: the seams, the engine, the log hook and echo,
    // the resource cache and the content directory.
    void TearDown() override {
        mb::test::ResetSeams();
        mb::test::StopBareEngine();
        engine::Log::RemoveHook(hook_);
        engine::Log::SetEcho(true);
        engine::Resources::UnloadAll();
        engine::Paths::SetContentDir(oldContentDir_);
        std::error_code ignored;
        // The overload with an error code does not throw on a file system error, so a failed
        // removal cannot turn a passing test into a failing one.
        fs::remove_all(dir_, ignored);
    }

    // The temporary stream closes at the end of its statement, so the text is on disk before the
    // cache is dropped. Without the unload, a file rewritten during a test could still be served
    // from its earlier load.
    void WriteLanguage(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / "Languages" / (name + ".json")) << text;
        engine::Resources::UnloadAll();
    }

    // Stand-ins for the content subsystems that are not built yet, recording what is written.
    void RegisterContent(size_t wellButtons = 3, size_t wellResults = 2) {
        auto& c = content_;
        // Builds a lister for one of the pair maps in WrittenTexts, chosen by a pointer to member.
        // The keys are captured by value because the lister runs later, during InitializeLanguage,
        // when this function has returned.
        auto named = [this](auto member, std::vector<std::string> keys) {
            return [this, member, keys] {
                std::vector<NamedTextTarget> out;
                for (const std::string& key : keys)
                    out.push_back({key, [this, member, key](const std::string& n, const std::string& d) {
                                       (written_.*member)[key] = {n, d};
                                   }});
                return out;
            };
        };
        c.cards = named(&WrittenTexts::cards, {"Slash", "Guard"});
        c.relics = named(&WrittenTexts::relics, {"NAZAR"});
        c.curses = named(&WrittenTexts::curses, {"STONED"});
        c.buffDebuffs = [this] {
            std::vector<StatusTextTarget> out;
            // The flag marks a debuff, which decides the colour of the status when it is used as a
            // keyword: POWER gets the buff colour and FEEBLE the debuff colour.
            for (const auto& [key, isDebuff] : {std::pair{"POWER", false}, std::pair{"FEEBLE", true}})
                out.push_back(
                    {key, isDebuff, [this, k = std::string(key)](const std::string& n, const std::string& d) {
                         written_.statuses[k] = {n, d};
                     }});
            return out;
        };
        // The counts are captured by value, so a later call of RegisterContent replaces the
        // function and its counts together.
        c.events = [this, wellButtons, wellResults] {
            return std::vector<EventTextTarget>{
                {"Well", wellButtons, wellResults,
                 [this](const EventLanguageData& e) { written_.events["Well"] = e; }}};
        };
        c.achievements = [this] {
            std::vector<TitleTarget> out;
            // The loop variable is a string built from each literal, so the setter captures its
            // own copy of the key and stays valid after the loop.
            for (const std::string key : {"FirstWin", "Hoarder"})
                out.push_back({key, [this, key](const std::string& t) { written_.achievements[key] = t; }});
            return out;
        };
    }

    // Returns the texts of one kind in the order they were logged, as a copy that later messages
    // do not change.
    std::vector<std::string> Logged(engine::LogKind kind) const {
        std::vector<std::string> out;
        for (const auto& m : log_)
            if (m.kind == kind) out.push_back(m.text);
        return out;
    }

    fs::path dir_;
    std::string oldContentDir_;
    int hook_ = 0;
    std::vector<engine::LogMessage> log_;
    // Not owned here: the component belongs to its game object, so the pointer must not be used
    // after the engine stops.
    LanguageManager* manager_ = nullptr;
    WrittenTexts written_;
    // The installed views point at this member, so it has to stay at the same address until the
    // seams are reset in TearDown.
    mb::test::LanguageSeams content_;
};

// No frame is run and no language is loaded: adding the component alone must set the instance, and
// the tables stay empty until InitializeLanguage.
TEST_F(LanguageManagerTest, CreationSetsTheInstance) {
    EXPECT_EQ(LanguageManager::instance.get(), manager_);
    EXPECT_TRUE(manager_->keywordTitles.empty());
    EXPECT_TRUE(manager_->staticStrings.empty());
}

// A marked word runs from its "[" to the next blank or line break, and all of it goes inside the
// tags. So "[armor]." gives a bold "Armor." with the full stop, and in "[armor]x]y[z" only the
// first pair of brackets is markup. A bracket that is never closed is dropped and its word stays
// plain.
TEST_F(LanguageManagerTest, MarkupConversion) {
    RegisterContent();
    manager_->InitializeLanguage("english");
    // The constant leaves out the end tags because one case puts a full stop between the name and
    // them.
    const std::string powerGreen = kGreen + "Power";
    const struct {
        std::string in, out;
    } cases[] = {
        {"", ""},
        {"No markup here.", "No markup here."},
        {"Gain 5 [armor].", "Gain 5 " + kRed + "Armor." + kEnd},
        {"[Deplete] the rest stays.", kRed + "Deplete" + kEnd + " the rest stays."},
        {"Ends in [Weak]", "Ends in " + kRed + "Weak" + kEnd},
        {"[weak]\nNext line", kRed + "Weak" + kEnd + "\nNext line"},
        {"[power] and [POWER].", powerGreen + kEnd + " and " + powerGreen + "." + kEnd},
        {"[FEEBLE]", kRed + "Feeble" + kEnd},
        {"[undamageable]", kGreen + "Undamageable" + kEnd},
        {"[multicast] 2", kRed + "Multicast" + kEnd + " 2"},
        {"[armor]x]y[z done", kRed + "Armorx]y[z" + kEnd + " done"},
        {"[armor][weak] x", kRed + "Armor[weak]" + kEnd + " x"},
        {"an [open bracket", "an open bracket"},
        {"a [weak] b [armor]", "a " + kRed + "Weak" + kEnd + " b " + kRed + "Armor" + kEnd},
    };
    for (const auto& c : cases)
        EXPECT_EQ(manager_->GetTextFromString(c.in), c.out) << c.in;
}

TEST_F(LanguageManagerTest, ColourDigitsAreRoundedAndClamped) {
    manager_->InitializeLanguage("english");
    const struct {
        engine::Color color;
        std::string hex;
    } cases[] = {
        {{1, 0, 0, 1}, "FF0000FF"},
        {{0.5f, 0.25f, 0.2f, 0}, "80403300"},
        {{0.998f, 0.502f, 1.0f / 255, 0.001f}, "FE800100"},
        {{1.5f, -0.2f, 0.0019f, 2}, "FF0000FF"},
    };
    for (const auto& c : cases) {
        // The table is changed after the load, and ProcessKeyword reads it on each call, so one
        // load serves all the cases.
        manager_->keywordColors["armor"] = c.color;
        EXPECT_EQ(manager_->ProcessKeyword("", "armor"), "<color=#" + c.hex + "><b>Armor</b></color>")
            << c.hex;
    }
}

// The colours are set before the load because InitializeLanguage copies them into keywordColors.
// Alpha 0.5 comes out as 80, by the same rounding as the other channels.
TEST_F(LanguageManagerTest, TheLoadUsesTheConfiguredColours) {
    manager_->debuffColor = {0, 0, 1, 1};
    manager_->buffColor = {1, 1, 0, 0.5f};
    manager_->InitializeLanguage("english");
    EXPECT_EQ(manager_->GetTextFromString("[weak]"), "<color=#0000FFFF><b>Weak</b></color>");
    EXPECT_EQ(manager_->GetTextFromString("[undamageable]"), "<color=#FFFF0080><b>Undamageable</b></color>");
}

// An unknown keyword throws instead of showing its raw name, and empty brackets count as an
// unknown keyword with an empty name.
TEST_F(LanguageManagerTest, AKeywordTheLanguageLacksIsAnError) {
    manager_->InitializeLanguage("english");
    EXPECT_THROW(manager_->GetTextFromString("Gain [shield]."), std::out_of_range);
    EXPECT_THROW(manager_->GetTextFromString("[]"), std::out_of_range);
}

// Keywords come back lowered, without duplicates and in order of first appearance. A keyword runs
// from a "[" to the next "]", so a second "[" in between belongs to it and "[a[b]" gives "a[b".
// GetKeywords is static and never looks the names up, so no language is loaded here.
TEST_F(LanguageManagerTest, GetKeywords) {
    const struct {
        std::string in;
        std::vector<std::string> out;
    } cases[] = {
        {"", {}},
        {"plain", {}},
        {"[Armor] then [weak] then [ARMOR].", {"armor", "weak"}},
        {"[a[b] c", {"a[b"}},
        {"] [never closed", {}},
        {"[x]y[z]", {"x", "z"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LanguageManager::GetKeywords(c.in), c.out) << c.in;
}

// Keyword and achievement keys are lowered in the manager's tables ("power", "firstwin"), while
// intention and static string keys keep their spelling. Statuses enter the keyword tables as well,
// which is why "feeble" has a colour there.
TEST_F(LanguageManagerTest, EnglishFillsEveryTable) {
    RegisterContent();
    manager_->InitializeLanguage("english");
    EXPECT_EQ(written_.cards["Slash"], TextPair("Slash", "Deal 6."));
    EXPECT_EQ(written_.relics["NAZAR"].first, "Nazar");
    EXPECT_EQ(written_.curses["STONED"].second, "Heavy.");
    EXPECT_EQ(written_.statuses["FEEBLE"].first, "Feeble");
    EXPECT_EQ(written_.events["Well"].buttonStrings, (std::vector<std::string>{"Drink", "Leave", "Dive"}));
    EXPECT_EQ(written_.achievements["Hoarder"], "Hoarder");
    EXPECT_EQ(manager_->keywordTitles.at("power"), "Power");
    EXPECT_EQ(manager_->keywordDescriptions.at("deplete"), "Gone for the fight.");
    EXPECT_EQ(manager_->keywordColors.at("feeble"), manager_->debuffColor);
    EXPECT_EQ(manager_->intentionDescriptions.at("ATTACK"), "Hits for {0}.");
    EXPECT_EQ(manager_->achievementTitles.at("firstwin"), "First Win");
    EXPECT_EQ(manager_->StaticString("healX"), "Heal {0}");
    EXPECT_THROW(manager_->StaticString("missing"), std::out_of_range);
    EXPECT_TRUE(Logged(engine::LogKind::WARNING).empty());
}

// The empty warning and error logs are the real proof: a text taken from English would leave a
// trace there even if the few values compared below were right.
TEST_F(LanguageManagerTest, ACompleteTranslationTakesNothingFromEnglish) {
    WriteLanguage("french", kFrench);
    RegisterContent();
    manager_->InitializeLanguage("french");
    EXPECT_EQ(written_.cards["Guard"].first, "Garde");
    EXPECT_EQ(written_.curses["STONED"].first, "Petrifie");
    EXPECT_EQ(written_.events["Well"].title, "Le Puits");
    EXPECT_EQ(written_.events["Well"].resultStrings, (std::vector<std::string>{"Frais.", "Adieu."}));
    EXPECT_EQ(written_.achievements["FirstWin"], "Premiere");
    EXPECT_EQ(manager_->GetTextFromString("[ARMOR] [power]"),
              kRed + "Armure" + kEnd + " " + kGreen + "Force" + kEnd);
    EXPECT_EQ(manager_->StaticString("sold"), "Vendu");
    EXPECT_EQ(manager_->intentionTitles.at("SUMMON"), "Appel");
    EXPECT_TRUE(Logged(engine::LogKind::WARNING).empty());
    EXPECT_TRUE(Logged(engine::LogKind::ERROR).empty());
}

// An absent translation is an ordinary case and not an error, so even the debug log must stay
// empty.
TEST_F(LanguageManagerTest, AMissingFileMeansEnglishEverywhere) {
    RegisterContent();
    manager_->InitializeLanguage("korean");
    EXPECT_EQ(written_.cards["Slash"].first, "Slash");
    EXPECT_EQ(written_.events["Well"].title, "The Well");
    EXPECT_EQ(manager_->keywordTitles.at("armor"), "Armor");
    EXPECT_EQ(manager_->StaticString("sold"), "Sold");
    EXPECT_TRUE(log_.empty());
}

// Only the nine language names form a path; anything else loads English even when a file of that
// name exists.
TEST_F(LanguageManagerTest, OnlyKnownLanguageNamesFormAPath) {
    WriteLanguage("german", kFrench);
    WriteLanguage("French", kFrench);
    // This is the file that "../french" would reach if the name were joined to the path unchecked.
    // All three decoys hold French texts, so opening one of them would show up as "Taille" and
    // "Vendu".
    std::ofstream(dir_ / "french.json") << kFrench;
    RegisterContent();
    for (const std::string name :
         {"german", "French", "../french", "Languages/french", "", " french", "unknown"}) {
        // Cleared on each pass so that a "Slash" recorded for an earlier name cannot satisfy the
        // check for the next one.
        written_ = {};
        manager_->InitializeLanguage(name);
        EXPECT_EQ(written_.cards["Slash"].first, "Slash") << name;
        EXPECT_EQ(manager_->StaticString("sold"), "Sold") << name;
    }
}

// The fallback works per entry, not per group: Slash is Spanish while Guard, from the same group,
// is English. An empty group, such as Relics here, and an entry missing from a group end the same
// way. The keyword title of a status follows the text that was chosen for it.
TEST_F(LanguageManagerTest, CardsRelicsAndStatusesFallBackOneByOne) {
    WriteLanguage("spanish", R"({
      "Cards": {"Slash": {"name": "Tajo", "description": "6."}},
      "Relics": {},
      "BuffDebuffs": {"FEEBLE": {"name": "Debil", "description": "Menos."}}
    })");
    RegisterContent();
    manager_->InitializeLanguage("spanish");
    EXPECT_EQ(written_.cards["Slash"].first, "Tajo");
    EXPECT_EQ(written_.cards["Guard"], TextPair("Guard", "Gain 5."));
    EXPECT_EQ(written_.relics["NAZAR"].first, "Nazar");
    EXPECT_EQ(written_.statuses["FEEBLE"].first, "Debil");
    EXPECT_EQ(manager_->keywordTitles.at("feeble"), "Debil");
    EXPECT_EQ(written_.statuses["POWER"].first, "Power");
    EXPECT_EQ(manager_->keywordTitles.at("power"), "Power");
}

// A translation that lacks event, curse or achievement entries, or some button and result texts,
// still loads: the English texts fill the gaps and each gap is logged.
TEST_F(LanguageManagerTest, MissingEventCurseAndAchievementTextsFallBackToEnglish) {
    WriteLanguage("turkish", R"({
      "Events": {"Well": {"title": "Kuyu", "eventString": "Bir kuyu.", "buttonStrings": ["Ic"], "resultStrings": []}},
      "Achievements": {"FirstWin": {"title": "Ilk"}}
    })");
    RegisterContent();
    ASSERT_NO_THROW(manager_->InitializeLanguage("turkish"));
    const EventLanguageData& well = written_.events["Well"];
    EXPECT_EQ(well.title, "Kuyu");
    EXPECT_EQ(well.buttonStrings, (std::vector<std::string>{"Ic", "Leave", "Dive"}));
    EXPECT_EQ(well.resultStrings, (std::vector<std::string>{"Cool.", "Bye."}));
    EXPECT_EQ(written_.curses["STONED"].first, "Stoned");
    EXPECT_EQ(written_.achievements["FirstWin"], "Ilk");
    EXPECT_EQ(written_.achievements["Hoarder"], "Hoarder");
    EXPECT_EQ(manager_->achievementTitles.at("hoarder"), "Hoarder");
    const auto warnings = Logged(engine::LogKind::WARNING);
    // Searches for a part of the message, so its wording around the part may change. The indices
    // in the messages count from zero.
    auto logged = [&](const std::string& part) {
        return std::any_of(warnings.begin(), warnings.end(),
                           [&](const std::string& w) { return w.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(logged("\"Well\" lacks button text 1"));
    EXPECT_TRUE(logged("\"Well\" lacks result text 0"));
    EXPECT_TRUE(logged("curse entry \"STONED\""));
    EXPECT_TRUE(logged("achievement entry \"Hoarder\""));
}

// With needs of two buttons and one result, the English lists of three and two texts are cut to
// the first two and the first one. The count the content asks for decides, not the length in the
// file.
TEST_F(LanguageManagerTest, AWholeEventEntryFallsBackToEnglish) {
    WriteLanguage("russian", R"({"Events": {}})");
    RegisterContent(2, 1);
    manager_->InitializeLanguage("russian");
    EXPECT_EQ(written_.events["Well"].eventString, "A well.");
    EXPECT_EQ(written_.events["Well"].buttonStrings, (std::vector<std::string>{"Drink", "Leave"}));
    EXPECT_EQ(written_.events["Well"].resultStrings, (std::vector<std::string>{"Cool."}));
}

// English is the last resort, so a gap in it has nothing to fall back to and throws.
TEST_F(LanguageManagerTest, AnEnglishFileThatLacksAnEntryIsAContentError) {
    RegisterContent(4, 2);  // the English event has three button texts
    EXPECT_THROW(manager_->InitializeLanguage("english"), engine::ContentError);
    // The installed view calls whatever function is set at that moment, so assigning a new one
    // takes effect on the next load without installing again.
    content_.cards = [] {
        return std::vector<NamedTextTarget>{{"Nothing", [](const std::string&, const std::string&) {}}};
    };
    // An unset function lists nothing, which removes the event that caused the first throw. The
    // second one can then only come from the card "Nothing".
    content_.events = nullptr;
    EXPECT_THROW(manager_->InitializeLanguage("english"), engine::ContentError);
}

// These three tables need no registered content, since their entries come from the files alone. A
// keyword filled in from English also receives its colour, as "undamageable" shows.
TEST_F(LanguageManagerTest, KeywordsIntentionsAndStaticStringsMissingInATranslationComeFromEnglish) {
    WriteLanguage("japanese", R"({
      "StaticStrings": {"sold": "Urikire"},
      "Keywords": {"weak": {"name": "Yowai", "description": "."}},
      "Intentions": {"ATTACK": {"name": "Kogeki", "description": "{0}"}}
    })");
    manager_->InitializeLanguage("japanese");
    EXPECT_EQ(manager_->StaticString("sold"), "Urikire");
    EXPECT_EQ(manager_->StaticString("healX"), "Heal {0}");
    EXPECT_EQ(manager_->keywordTitles.at("weak"), "Yowai");
    EXPECT_EQ(manager_->keywordTitles.at("deplete"), "Deplete");
    EXPECT_EQ(manager_->keywordColors.at("undamageable"), manager_->buffColor);
    EXPECT_EQ(manager_->intentionTitles.at("ATTACK"), "Kogeki");
    EXPECT_EQ(manager_->intentionTitles.at("SUMMON"), "Summon");
}

// "Power" lowers to "power", the key the status POWER already holds. The status keeps both title
// and colour, the keyword entry is dropped with one error, and the load goes on.
TEST_F(LanguageManagerTest, AKeywordSpelledLikeAStatusKeepsTheStatusAndIsLogged) {
    WriteLanguage("chinese", R"({"Keywords": {"Power": {"name": "Li", "description": "."}}})");
    RegisterContent();
    ASSERT_NO_THROW(manager_->InitializeLanguage("chinese"));
    EXPECT_EQ(manager_->keywordTitles.at("power"), "Power");
    EXPECT_EQ(manager_->keywordColors.at("power"), manager_->buffColor);
    EXPECT_EQ(Logged(engine::LogKind::ERROR).size(), 1u);
}

// Unlike a missing file, a file that does not parse is logged as one error that names its path;
// the load then goes on with English.
TEST_F(LanguageManagerTest, AnUnreadableTranslationMeansEnglish) {
    WriteLanguage("hindu", "{ not json");
    manager_->InitializeLanguage("hindu");
    EXPECT_EQ(manager_->StaticString("sold"), "Sold");
    // This must be a fatal check, because the next line reads element 0 and would run past the end
    // of an empty list.
    ASSERT_EQ(Logged(engine::LogKind::ERROR).size(), 1u);
    EXPECT_NE(Logged(engine::LogKind::ERROR)[0].find("Languages/hindu"), std::string::npos);
}

// English is required even for a complete translation such as this French one. It is read before
// the manager's tables are replaced, so a failed load leaves the earlier language in use.
TEST_F(LanguageManagerTest, WithoutAReadableEnglishFileNothingIsLoaded) {
    WriteLanguage("french", kFrench);
    manager_->InitializeLanguage("french");
    fs::remove(dir_ / "Languages" / "english.json");
    engine::Resources::UnloadAll();
    EXPECT_THROW(manager_->InitializeLanguage("french"), engine::ContentError);
    EXPECT_EQ(manager_->StaticString("sold"), "Vendu");  // the loaded language stays
    // This parses as JSON, but its top level is an array and not an object, so it counts as
    // unreadable too.
    WriteLanguage("english", "[]");
    EXPECT_THROW(manager_->InitializeLanguage("english"), engine::ContentError);
}

// Each French key here is absent from English. If a load merged into the old tables instead of
// replacing them, these keys would survive the change. The lone "name" fields also show that a
// missing description does not stop a load.
TEST_F(LanguageManagerTest, ALanguageChangeReplacesEveryTable) {
    WriteLanguage("french", R"({"StaticStrings": {"onlyFrench": "x"}, "Keywords": {"brulure": {"name": "B"}},
                                "Intentions": {"BUFF": {"name": "B"}}, "Achievements": {"Extra": {"title": "E"}}})");
    manager_->InitializeLanguage("french");
    // Guards against an empty proof: the later checks for absence mean something only if the
    // French entries were loaded first.
    ASSERT_TRUE(manager_->staticStrings.contains("onlyFrench"));
    manager_->InitializeLanguage("english");
    EXPECT_FALSE(manager_->staticStrings.contains("onlyFrench"));
    EXPECT_FALSE(manager_->keywordTitles.contains("brulure"));
    EXPECT_FALSE(manager_->keywordColors.contains("brulure"));
    EXPECT_FALSE(manager_->intentionTitles.contains("BUFF"));
    EXPECT_FALSE(manager_->achievementTitles.contains("extra"));
}

class TextLanguageSetterTest : public LanguageManagerTest {
protected:
    // The key is set after the setter is added and before a frame runs, so the setter must not
    // read it on creation. The returned label stays owned by its game object.
    engine::Text* Label(const std::string& name, const std::string& key) {
        auto* object = engine::GameObject::Create(name);
        auto* label = object->AddComponent<engine::Text>();
        object->AddComponent<TextLanguageSetter>()->key = key;
        return label;
    }
};

// The text is there after the first frame; the setter is looked for only after a second one, by
// which time its removal must have taken effect.
TEST_F(TextLanguageSetterTest, FillsTheLabelOnceAndRemovesItself) {
    manager_->InitializeLanguage("english");
    engine::Text* label = Label("SoldLabel", "sold");
    engine::Runtime::Get().Frame(1.0f / 60);
    EXPECT_EQ(label->text, "Sold");
    engine::Runtime::Get().Frame(1.0f / 60);
    EXPECT_EQ(label->gameObject().GetComponent<TextLanguageSetter>(), nullptr);
}

// A missing key must not throw out of the frame. Each label logs its own debug line, so two labels
// with the same key give two lines, and the setter still removes itself.
TEST_F(TextLanguageSetterTest, AMissingKeyShowsLanguageError) {
    manager_->InitializeLanguage("english");
    engine::Text* first = Label("First", "noSuchKey");
    engine::Text* second = Label("Second", "noSuchKey");
    engine::Runtime::Get().Frame(1.0f / 60);
    EXPECT_EQ(first->text, "LANGUAGE_ERROR");
    EXPECT_EQ(second->text, "LANGUAGE_ERROR");
    const auto debug = Logged(engine::LogKind::DEBUG);
    ASSERT_EQ(debug.size(), 2u);
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // message begins with the key.
    EXPECT_EQ(debug[0].rfind("noSuchKey", 0), 0u);
    engine::Runtime::Get().Frame(1.0f / 60);
    EXPECT_EQ(first->gameObject().GetComponent<TextLanguageSetter>(), nullptr);
}

// Without a Text on the object there is nothing to fill, and the setter stays even after a second
// frame.
TEST_F(TextLanguageSetterTest, AnObjectWithoutALabelKeepsTheSetter) {
    manager_->InitializeLanguage("english");
    auto* object = engine::GameObject::Create("Bare");
    object->AddComponent<TextLanguageSetter>()->key = "sold";
    engine::Runtime::Get().Frame(1.0f / 60);
    engine::Runtime::Get().Frame(1.0f / 60);
    EXPECT_NE(object->GetComponent<TextLanguageSetter>(), nullptr);
}

// The shipped English file: it loads cleanly and every keyword and intention it holds converts.
TEST(EnglishLanguageFile, LoadsAndCoversTheKeywordsAndIntentions) {
    const std::string oldContentDir = engine::Paths::ContentDir();
    engine::Paths::SetContentDir(MARROWBECK_CONTENT_DIR);
    engine::Resources::UnloadAll();
    mb::test::StartBareEngine();
    auto* manager = engine::GameObject::Create("LanguageManager")->AddComponent<LanguageManager>();
    int errors = 0;
    const int hook = engine::Log::AddHook([&](const engine::LogMessage& m) {
        // Every kind except DEBUG counts, so a single warning in the shipped file fails the test.
        if (m.kind != engine::LogKind::DEBUG) ++errors;
    });
    ASSERT_NO_THROW(manager->InitializeLanguage("english"));
    // The hook refers to the local counter, so it is removed as soon as the load is done.
    engine::Log::RemoveHook(hook);
    EXPECT_EQ(errors, 0);

    for (const std::string keyword : {"deplete", "fading", "multicast", "undamageable"}) {
        ASSERT_TRUE(manager->keywordTitles.contains(keyword)) << keyword;
        EXPECT_NO_THROW(manager->GetTextFromString("[" + keyword + "]")) << keyword;
    }
    EXPECT_EQ(manager->keywordColors.at("undamageable"), manager->buffColor);
    for (const std::string intention :
         {"ATTACK", "ARMOR", "BUFF", "DEBUFF", "ATTACKANDDEBUFF", "QUESTIONMARK", "BUFFANDDEBUFF",
          "BUFFANDARMOR", "placeholder", "ATTACKANDBUFF", "SUMMON", "INTERRUPTED"}) {
        ASSERT_TRUE(manager->intentionTitles.contains(intention)) << intention;
        // One value is supplied, so "{0}" is the placeholder a description can rely on being
        // filled.
        EXPECT_NO_THROW(engine::FormatComposite(manager->intentionDescriptions.at(intention), {"12"}))
            << intention;
    }
    // The loop above checks twelve distinct names, so this count makes the list exact: an
    // intention added to the file must be added to the list as well.
    EXPECT_EQ(manager->intentionTitles.size(), 12u);
    mb::test::StopBareEngine();
    engine::Resources::UnloadAll();
    engine::Paths::SetContentDir(oldContentDir);
}

}  // namespace
}  // namespace mb
