#pragma once
// LanguageManager: the loaded language. It reads one language file with English behind it, writes
// the shown names and descriptions into the loaded content definitions, keeps the lookup tables
// for keywords, intentions and static strings, and turns "[keyword]" markup into coloured bold
// titles. A single instance of the base scene, reached through `instance`.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/TextTargets.hpp"
#include "engine/Component.hpp"
#include "engine/Json.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"

namespace mb {

// The entries of a language file, one record per kind of text.
struct KeywordLanguageData {
    std::string name;
    std::string description;
};
struct AchievementLanguageData {
    std::string title;
};
struct IntentionLanguageData {
    std::string name;
    std::string description;
};
struct EventLanguageData {
    std::string title;
    std::string eventString;
    std::vector<std::string> buttonStrings;
    std::vector<std::string> resultStrings;
};
struct CardLanguageData {
    std::string name;
    std::string description;
};
struct BuffDebuffLanguageData {
    std::string name;
    std::string description;
};
struct RelicLanguageData {
    std::string name;
    std::string description;
};
struct CurseLanguageData {
    std::string name;
    std::string description;
};

// One language file as read. Member names match ignoring case; map keys are exact and every map
// keeps the file's order.
struct LanguageData {
    template <class T>
    using Table = nlohmann::ordered_map<std::string, T>;

    Table<std::string> staticStrings;
    Table<KeywordLanguageData> keywords;
    Table<AchievementLanguageData> achievements;
    Table<IntentionLanguageData> intentions;
    Table<EventLanguageData> events;
    Table<CardLanguageData> cards;
    Table<BuffDebuffLanguageData> buffDebuffs;
    Table<RelicLanguageData> relics;
    Table<CurseLanguageData> curses;

    // Throws engine::ContentError naming `path` when the text is not a JSON object.
    static LanguageData Parse(std::string_view text, std::string_view path);
};

class LanguageManager : public engine::Component {
    ENGINE_COMPONENT(LanguageManager)
public:
    template <class T>
    using Lookup = std::map<std::string, T, std::less<>>;

    // The names a language file can have; any other language name means English.
    static constexpr std::array<std::string_view, 9> languageNames = {
        "english", "turkish", "russian", "chinese", "spanish", "french", "japanese", "korean", "hindu"};

    static inline engine::Ref<LanguageManager> instance;

    engine::Color debuffColor{1, 0, 0, 1};
    engine::Color buffColor{0, 1, 0, 1};
    // Keyed by the lower-cased keyword or status type.
    Lookup<engine::Color> keywordColors;
    Lookup<std::string> keywordDescriptions;
    Lookup<std::string> keywordTitles;
    // Keyed by the intention type's member name, as written.
    Lookup<std::string> intentionTitles;
    Lookup<std::string> intentionDescriptions;
    Lookup<std::string> achievementTitles;
    Lookup<std::string> staticStrings;

    // Sets `instance` and makes every number read and write with a decimal point.
    void Awake() override;

    // Loads a language. A name outside `languageNames`, or a language without a readable file,
    // loads English; an entry the chosen file lacks is taken from English. Throws
    // engine::ContentError when the English file is missing, unreadable or lacks an entry.
    void InitializeLanguage(const std::string& languageString);

    // Replaces each "[keyword]affix" (the affix runs to the next space or line feed) by the
    // keyword's coloured bold title. Throws std::out_of_range for a keyword the language lacks.
    std::string GetTextFromString(std::string_view str) const;
    // The distinct bracketed keywords of `str`, lower-cased, in order of first appearance.
    static std::vector<std::string> GetKeywords(std::string_view str);
    // One keyword's markup; `keyword` is already lower-cased.
    std::string ProcessKeyword(std::string_view affix, std::string_view keyword) const;

    // The static string of `key`; throws std::out_of_range naming the key when there is none.
    const std::string& StaticString(std::string_view key) const;

    static bool IsLanguageName(std::string_view name);
    // The language file for the device's language name ("chinesesimplified" -> "chinese",
    // "hindi" -> "hindu"); any other name is kept as it is.
    static std::string FromDeviceLanguage(std::string_view deviceLanguage);
};

}  // namespace mb
