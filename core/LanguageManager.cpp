/*
 * Loads a language file, hands its texts to the catalogues and marks up keywords in texts.
 * InitializeLanguage parses English first, then the chosen file if it is known and usable, and
 * takes each text from the chosen file with English behind it. Cards, events, relics, curses,
 * statuses and achievements receive theirs through write calls; lookup tables are gathered
 * alongside and moved into the members at the end. GetTextFromString, ProcessKeyword and
 * StaticString read those members, so InitializeLanguage must have completed before them, while
 * GetKeywords needs only its argument.
 */
#include "core/LanguageManager.hpp"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <locale>
#include <optional>
#include <stdexcept>

#include "core/Achievements.hpp"
#include "core/CardCatalogue.hpp"
#include "core/RelicCatalogue.hpp"
#include "core/RunEvents.hpp"
#include "core/StatusCatalogue.hpp"
#include "engine/Log.hpp"
#include "engine/Resources.hpp"
#include "engine/ui/Format.hpp"

namespace mb {
namespace {

const std::string kEnglishPath = "Languages/english";

std::string Lower(std::string_view text) {
    std::string out(text);
    // Keys are ASCII identifiers; other bytes (UTF-8 text) pass unchanged.
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The result points into `text`, which must outlive it. A text of blanks alone gives an empty
// view.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\r\f\v";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Maps 0..1 to 0..255 and clamps what lies outside: 0.5 gives 127.5, which rounds to 128. The
// first test is negated because a comparison with NaN is false, so NaN leaves there and never
// reaches the cast.
int Channel(float c) {
    if (!(c > 0)) return 0;  // also NaN
    if (c >= 1) return 255;
    return static_cast<int>(std::round(c * 255.0f));
}

std::string Hex(const engine::Color& color) {
    // Room for eight digits and the terminating zero. Channel stays within 0..255, so each channel
    // takes exactly two digits: opaque red is FF0000FF.
    char buffer[9];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X%02X", Channel(color.r), Channel(color.g),
                  Channel(color.b), Channel(color.a));
    return buffer;
}

std::string Text(const engine::Json& entry, std::string_view member) {
    std::string out;
    engine::ReadMember(entry, member, out);
    return out;
}

std::vector<std::string> Texts(const engine::Json& entry, std::string_view member) {
    std::vector<std::string> out;
    const engine::Json* array = engine::FindMember(entry, member);
    if (array == nullptr || !array->is_array()) return out;
    // An item that is not a string is kept as an empty text, so the items after it hold their
    // indices; EventTexts matches the two languages by index.
    for (const engine::Json& item : *array)
        out.push_back(item.is_string() ? item.get<std::string>() : std::string());
    return out;
}

// Reads one root table; a missing table, or one that is not an object, reads as empty.
template <class T, class ReadEntry>
void ReadTable(const engine::Json& root, std::string_view member, LanguageData::Table<T>& out,
               ReadEntry read) {
    const engine::Json* table = engine::FindMember(root, member);
    if (table == nullptr || !table->is_object()) return;
    for (auto it = table->begin(); it != table->end(); ++it)
        out[it.key()] = read(it.value());
}

template <class T>
T ReadNamed(const engine::Json& entry) {
    return T{Text(entry, "name"), Text(entry, "description")};
}

// A missing file and a ContentError both end as nullopt with the reason in `*error`, which must
// not be null. The caller decides whether that is fatal.
std::optional<LanguageData> LoadLanguage(const std::string& path, std::string* error) {
    const auto asset = engine::Resources::LoadText(path);
    if (!asset) {
        *error = path + ": no such file";
        return std::nullopt;
    }
    try {
        return LanguageData::Parse(asset->text, path);
    } catch (const engine::ContentError& e) {
        *error = e.what();
    }
    return std::nullopt;
}

// The two files of a load: the chosen one and the English one behind it (the same when English is
// chosen or the chosen file cannot be used).
struct LanguagePair {
    // These are references only, so the pair must not outlive the language data and the path it
    // was built from.
    const LanguageData& chosen;
    const LanguageData& english;
    const std::string& chosenPath;

    // Compares addresses, not contents: it is true when both references name the one English
    // object, and the second pass over English can then be skipped.
    bool SameFile() const { return &chosen == &english; }

    // The chosen file's entry, else the English one with a log line.
    template <class T>
    const T& Pick(LanguageData::Table<T> LanguageData::*table, const std::string& key,
                  std::string_view group) const {
        // Only the presence of the key counts. An entry with an empty name still wins over the
        // English one.
        if (auto it = (chosen.*table).find(key); it != (chosen.*table).end()) return it->second;
        const auto& fallback = english.*table;
        if (auto it = fallback.find(key); it != fallback.end()) {
            engine::Log::Warning(chosenPath + ": no " + std::string(group) + " entry \"" + key +
                                 "\"; using English");
            return it->second;
        }
        // With no English entry there is nothing left to fall back on, so the whole load ends
        // here.
        throw engine::ContentError(kEnglishPath + ": no " + std::string(group) + " entry \"" + key + "\"");
    }

    // Texts `count` long: the chosen entry's, then the English entry's for indices it lacks.
    std::vector<std::string> EventTexts(const EventLanguageData* chosenEntry,
                                        const EventLanguageData* englishEntry,
                                        std::vector<std::string> EventLanguageData::*texts, size_t count,
                                        const std::string& key, std::string_view what) const {
        std::vector<std::string> out;
        // With count 3, two chosen texts and three English ones, indices 0 and 1 come from the
        // chosen file and index 2 from English with a warning. Texts beyond `count` are left out.
        // `chosenEntry` must not be null; `englishEntry` may be, and then a lacking index throws.
        for (size_t i = 0; i < count; ++i) {
            if (i < (chosenEntry->*texts).size()) {
                out.push_back((chosenEntry->*texts)[i]);
                continue;
            }
            if (englishEntry == nullptr || i >= (englishEntry->*texts).size())
                throw engine::ContentError(kEnglishPath + ": event \"" + key + "\" lacks " +
                                           std::string(what) + " " + std::to_string(i));
            engine::Log::Warning(chosenPath + ": event \"" + key + "\" lacks " + std::string(what) + " " +
                                 std::to_string(i) + "; using English");
            out.push_back((englishEntry->*texts)[i]);
        }
        return out;
    }
};

// Gives a pointer into the table, or null, for a lookup that should neither log nor throw as Pick
// does.
template <class T>
const T* Find(const LanguageData::Table<T>& table, const std::string& key) {
    const auto it = table.find(key);
    return it == table.end() ? nullptr : &it->second;
}

}  // namespace

// Text that is not JSON, or whose root is not an object, throws ContentError. A missing table does
// not: it stays empty, and the gap shows only when Pick looks for a key. `path` serves the
// messages alone.
LanguageData LanguageData::Parse(std::string_view text, std::string_view path) {
    std::string error;
    const std::optional<engine::Json> root = engine::ParseJson(text, &error);
    if (!root) throw engine::ContentError(std::string(path) + ": " + error);
    if (!root->is_object()) throw engine::ContentError(std::string(path) + ": the root is not an object");

    LanguageData data;
    ReadTable(*root, "StaticStrings", data.staticStrings,
              [](const engine::Json& v) { return v.is_string() ? v.get<std::string>() : std::string(); });
    ReadTable(*root, "Keywords", data.keywords, ReadNamed<KeywordLanguageData>);
    ReadTable(*root, "Achievements", data.achievements,
              [](const engine::Json& v) { return AchievementLanguageData{Text(v, "title")}; });
    ReadTable(*root, "Intentions", data.intentions, ReadNamed<IntentionLanguageData>);
    ReadTable(*root, "Events", data.events, [](const engine::Json& v) {
        return EventLanguageData{Text(v, "title"), Text(v, "eventString"), Texts(v, "buttonStrings"),
                                 Texts(v, "resultStrings")};
    });
    ReadTable(*root, "Cards", data.cards, ReadNamed<CardLanguageData>);
    ReadTable(*root, "BuffDebuffs", data.buffDebuffs, ReadNamed<BuffDebuffLanguageData>);
    ReadTable(*root, "Relics", data.relics, ReadNamed<RelicLanguageData>);
    ReadTable(*root, "Curses", data.curses, ReadNamed<CurseLanguageData>);
    return data;
}

void LanguageManager::Awake() {
    instance = this;
    // Numbers in texts and records always use a decimal point, whatever the device's locale.
    std::locale::global(std::locale(std::locale(), std::locale::classic(), std::locale::numeric));
    // The C library has its own locale, which std::locale::global is sure to set only when the new
    // locale has a name. Setting the numeric category here covers functions such as snprintf in
    // either case.
    std::setlocale(LC_NUMERIC, "C");
}

bool LanguageManager::IsLanguageName(std::string_view name) {
    return std::find(languageNames.begin(), languageNames.end(), name) != languageNames.end();
}

std::string LanguageManager::FromDeviceLanguage(std::string_view deviceLanguage) {
    // Our one Chinese file serves both scripts; the Hindi file carries its older name.
    if (deviceLanguage.starts_with("chinese")) return "chinese";
    if (deviceLanguage == "hindi") return "hindu";
    // Other names pass through unchecked. InitializeLanguage compares them with the known names
    // and stays with English when there is no match.
    return std::string(deviceLanguage);
}

void LanguageManager::InitializeLanguage(const std::string& languageString) {
    std::string error;
    const std::optional<LanguageData> english = LoadLanguage(kEnglishPath, &error);
    // English stands behind every Pick, so its failure ends the load, while a chosen file that
    // cannot be used only leads back to English.
    if (!english) throw engine::ContentError(error);

    // Stored or device text never forms a path unless it is one of the known names.
    std::optional<LanguageData> chosen;
    std::string chosenPath = kEnglishPath;
    if (languageString != "english" && IsLanguageName(languageString)) {
        const std::string path = "Languages/" + languageString;
        // A known language without a file falls back to English silently; a file that is there but
        // cannot be loaded is logged as an error. chosenPath changes only after success, so later
        // messages name the file really in use.
        if (engine::Resources::Find(path, engine::TextAsset::kExtension)) {
            chosen = LoadLanguage(path, &error);
            if (chosen)
                chosenPath = path;
            else
                engine::Log::Error(error + "; using English");
        }
    }
    const LanguagePair files{chosen ? *chosen : *english, *english, chosenPath};
    const LanguageData& L = files.chosen;

    // The tables are built in locals and moved into the members at the very end. An exception on
    // the way leaves the members as they were, though texts already handed out by the write calls
    // stay written.
    Lookup<engine::Color> colors;
    Lookup<std::string> titles, descriptions, intentTitles, intentDescriptions, achievements, strings;

    for (const NamedTextTarget& card : CardCatalogue::Current().LocalisableCards()) {
        const CardLanguageData& entry = files.Pick(&LanguageData::cards, card.key, "card");
        card.write(entry.name, entry.description);
    }

    for (const EventTextTarget& event : RunEvents::Current().LocalisableEvents()) {
        // Looked up apart from Pick, because EventTexts needs the English entry even when the
        // chosen file has the event. It is null when only the chosen file knows the event.
        const EventLanguageData* englishEntry = Find(english->events, event.key);
        const EventLanguageData& entry = files.Pick(&LanguageData::events, event.key, "event");
        event.write(
            EventLanguageData{entry.title, entry.eventString,
                              files.EventTexts(&entry, englishEntry, &EventLanguageData::buttonStrings,
                                               event.buttonCount, event.key, "button text"),
                              files.EventTexts(&entry, englishEntry, &EventLanguageData::resultStrings,
                                               event.resultCount, event.key, "result text")});
    }

    const RelicCatalogue& relicFamily = RelicCatalogue::Current();
    for (const NamedTextTarget& relic : relicFamily.LocalisableRelics()) {
        const RelicLanguageData& entry = files.Pick(&LanguageData::relics, relic.key, "relic");
        relic.write(entry.name, entry.description);
    }

    for (const NamedTextTarget& curse : relicFamily.LocalisableCurses()) {
        const CurseLanguageData& entry = files.Pick(&LanguageData::curses, curse.key, "curse");
        curse.write(entry.name, entry.description);
    }

    for (const StatusTextTarget& status : StatusCatalogue::Current().LocalisableStatuses()) {
        const BuffDebuffLanguageData& entry = files.Pick(&LanguageData::buffDebuffs, status.key, "status");
        status.write(entry.name, entry.description);
        // Stored in lower case because GetTextFromString lowers the bracketed word before looking
        // it up. Statuses go in before the keywords, so a status wins over a keyword of the same
        // spelling.
        const std::string key = Lower(status.key);
        colors[key] = status.isDebuff ? debuffColor : buffColor;
        titles[key] = entry.name;
        descriptions[key] = entry.description;
    }

    // A keyword spelled like a status type (or twice in one file) keeps the first entry: a
    // translation's slip must not stop the start-up.
    auto addKeywords = [&](const LanguageData& file, const std::string& path, bool reportDuplicates) {
        for (const auto& [rawKey, entry] : file.keywords) {
            const std::string key = Lower(rawKey);
            // Titles, colors and descriptions are filled together under the same key, so testing
            // one table answers for all three.
            if (titles.contains(key)) {
                if (reportDuplicates)
                    engine::Log::Error(path + ": keyword \"" + rawKey + "\" is already defined");
                continue;
            }
            // Keywords take the debuff color, with "undamageable" as the one exception.
            colors[key] = key == "undamageable" ? buffColor : debuffColor;
            titles[key] = entry.name;
            descriptions[key] = entry.description;
        }
    };
    // The chosen file goes first, and English then fills only the gaps. Keys present in both files
    // are normal in that second pass, so duplicates are not reported there.
    addKeywords(L, chosenPath, true);
    if (!files.SameFile()) addKeywords(*english, kEnglishPath, false);

    // try_emplace leaves an existing title alone, so the chosen file's title stays when the
    // English pass meets the same key.
    for (const auto& [key, entry] : L.achievements)
        achievements.try_emplace(Lower(key), entry.title);
    if (!files.SameFile())
        for (const auto& [key, entry] : english->achievements)
            achievements.try_emplace(Lower(key), entry.title);

    for (const TitleTarget& achievement : Achievements::Current().LocalisableTitles())
        achievement.write(files.Pick(&LanguageData::achievements, achievement.key, "achievement").title);

    // Intentions and static strings are read directly by screens, so a text the translation lacks
    // shows in English rather than failing the screen.
    auto addIntentions = [&](const LanguageData& file) {
        for (const auto& [key, entry] : file.intentions) {
            intentTitles.try_emplace(key, entry.name);
            intentDescriptions.try_emplace(key, entry.description);
        }
    };
    auto addStrings = [&](const LanguageData& file) {
        for (const auto& [key, text] : file.staticStrings)
            strings.try_emplace(key, text);
    };
    // The order matters here too: whichever file comes first keeps the key.
    addIntentions(L);
    addStrings(L);
    if (!files.SameFile()) {
        addIntentions(*english);
        addStrings(*english);
    }

    keywordColors = std::move(colors);
    keywordTitles = std::move(titles);
    keywordDescriptions = std::move(descriptions);
    intentionTitles = std::move(intentTitles);
    intentionDescriptions = std::move(intentDescriptions);
    achievementTitles = std::move(achievements);
    staticStrings = std::move(strings);
}

// Walks the text in three states: plain, inside brackets, and in the affix that directly follows
// "]". If the title of "block" is "Block", then "Gain [Block], then" stores the keyword "block",
// collects "," as the affix and puts "Block," inside the color tags, with "Gain " and " then"
// around it as plain text.
std::string LanguageManager::GetTextFromString(std::string_view str) const {
    std::string result, buffer, keyword;
    bool bracket = false, affix = false;
    for (const char c : str) {
        if (bracket && !affix) {
            if (c == ']') {
                keyword = Lower(buffer);
                buffer.clear();
                affix = true;
            } else {
                buffer += c;
            }
            continue;
        }
        if (bracket && affix) {
            if (c != ' ' && c != '\n') {
                buffer += c;
                continue;
            }
            // Only a space or a newline ends the affix. That character is not part of it: it runs
            // on to the plain branch below and is kept.
            result += ProcessKeyword(buffer, keyword);
            buffer.clear();
            bracket = affix = false;
        }
        if (c == '[') {
            result += buffer;
            buffer.clear();
            bracket = true;
        } else {
            buffer += c;
        }
    }
    // A text may end right after a keyword or its affix, with no blank to close it, so the pending
    // keyword is written here.
    if (affix) buffer = ProcessKeyword(buffer, keyword);
    return result + buffer;
}

// Gives each keyword once, in lower case and in order of first appearance: "[Block] [Burn]
// [block]" gives block and burn. A bracket that never closes adds nothing.
std::vector<std::string> LanguageManager::GetKeywords(std::string_view str) {
    std::vector<std::string> keywords;
    std::string buffer;
    bool inBracket = false;
    for (const char c : str) {
        if (!inBracket) {
            if (c == '[') {
                inBracket = true;
                buffer.clear();
            }
        } else if (c == ']') {
            inBracket = false;
            std::string keyword = Lower(buffer);
            if (std::find(keywords.begin(), keywords.end(), keyword) == keywords.end())
                keywords.push_back(std::move(keyword));
        } else {
            buffer += c;
        }
    }
    return keywords;
}

// `keyword` must already be in lower case, as the tables are. An unknown one throws, so a text
// with a misspelled keyword fails in GetTextFromString as well.
std::string LanguageManager::ProcessKeyword(std::string_view affix, std::string_view keyword) const {
    const auto color = keywordColors.find(keyword);
    const auto title = keywordTitles.find(keyword);
    if (color == keywordColors.end() || title == keywordTitles.end())
        throw std::out_of_range("the language has no keyword or status \"" + std::string(keyword) + "\"");
    // The title is formatted with one empty argument, and Trim then removes blanks at its ends, so
    // the affix joins the word without a gap.
    const std::string shown = engine::FormatComposite(title->second, {std::string()});
    return "<color=#" + Hex(color->second) + "><b>" + std::string(Trim(shown)) + std::string(affix) +
           "</b></color>";
}

// The reference points into staticStrings. A later InitializeLanguage replaces that table, so
// callers must not keep the reference across a change of language.
const std::string& LanguageManager::StaticString(std::string_view key) const {
    const auto it = staticStrings.find(key);
    if (it == staticStrings.end())
        throw std::out_of_range("the language has no static string \"" + std::string(key) + "\"");
    return it->second;
}

}  // namespace mb
