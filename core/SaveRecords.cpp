/*
 * Turns the save records into JSON and back, picks the player's progress for the class or day of
 * the current run, and loads class properties from content files. One member table per record
 * drives both directions: ToJson writes the table's members through the ToStored overloads, and
 * FromJson builds a record and fills it through the same table. Reading a save is lenient, so a
 * missing or unfitting value leaves a default, while a class properties file with a bad required
 * field throws. The progress accessors take the class and mode from the run record in
 * SaveLoadManager::instance, so that record has to be in place before they are called.
 */
#include "core/SaveRecords.hpp"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "core/DailyChallenges.hpp"
#include "core/MasterManager.hpp"
#include "core/SaveLoadManager.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "engine/Resources.hpp"

namespace mb {

using engine::Json;
using engine::ReadMember;

namespace {

// One member of a record's stored form: its key and where it lives. A member the record's
// constructor takes as a parameter is read by that constructor, not by the member reader.
template <class R, class T>
struct Member {
    std::string_view name;
    T R::*field;
    // Consulted by ReadMembers alone; writing treats both kinds of member alike.
    bool fromConstructor;
};

template <class R, class T>
constexpr Member<R, T> Field(std::string_view name, T R::*field) {
    return {name, field, false};
}

// Marking a member this way makes ReadMembers skip it, so the record's FromJson has to read the
// key itself and pass it to the constructor. Without that the value would be written but lost on
// the next load.
template <class R, class T>
constexpr Member<R, T> Parameter(std::string_view name, T R::*field) {
    return {name, field, true};
}

// Each record's members in stored order: the writer and the reader both walk this one list.
template <class R>
struct StoredForm;

// The strings in these tables are the stored format, separate from the C++ member names. Renaming
// a string makes existing saves look as if the key were absent, and the value falls back to its
// default; renaming the C++ member alone changes nothing in the store.
template <>
struct StoredForm<SettingsSaveData> {
    using R = SettingsSaveData;
    static constexpr auto members = std::tuple{Parameter("soundOption", &R::soundOption),
                                               Parameter("musicOption", &R::musicOption),
                                               Parameter("cameraShakeOption", &R::cameraShakeOption),
                                               Field("difficultyLevel", &R::difficultyLevel),
                                               Field("languageString", &R::languageString),
                                               Parameter("fastMode", &R::fastMode)};
};

template <>
struct StoredForm<PlayerData> {
    using R = PlayerData;
    // The unprefixed level, currentXp and highestDifficultyUnlock belong to the warrior, as the
    // PerClass helpers below show; the other two classes have prefixed members.
    static constexpr auto members =
        std::tuple{Field("level", &R::level),
                   Field("currentXp", &R::currentXp),
                   Field("highestDifficultyUnlock", &R::highestDifficultyUnlock),
                   Field("warlockLevel", &R::warlockLevel),
                   Field("warlockCurrentXp", &R::warlockCurrentXp),
                   Field("warlockHighestDifficultyUnlock", &R::warlockHighestDifficultyUnlock),
                   Field("paladinLevel", &R::paladinLevel),
                   Field("paladinCurrentXp", &R::paladinCurrentXp),
                   Field("paladinHighestDifficultyUnlock", &R::paladinHighestDifficultyUnlock),
                   Field("dailyDifficultyScore", &R::dailyDifficultyScore),
                   Field("currentDailyChallengeDay", &R::currentDailyChallengeDay),
                   Field("dailyChallengeDifficulties", &R::dailyChallengeDifficulties),
                   Field("lastPaladinLevelEventSent", &R::lastPaladinLevelEventSent),
                   Field("lastWarlockLevelEventSent", &R::lastWarlockLevelEventSent),
                   Field("lastWarriorLevelEventSent", &R::lastWarriorLevelEventSent),
                   Field("highScore", &R::highScore),
                   Field("timeElapsed", &R::timeElapsed),
                   Field("ratePressCount", &R::ratePressCount),
                   Field("visualSeedIndex", &R::visualSeedIndex),
                   Field("installVersion", &R::installVersion),
                   Field("timeCapsuleRelicType", &R::timeCapsuleRelicType),
                   Field("availableUpgradePoints", &R::availableUpgradePoints),
                   Field("initialUpgradePointsAwarded", &R::initialUpgradePointsAwarded)};
};

template <>
struct StoredForm<RelicData> {
    static constexpr auto members =
        std::tuple{Parameter("relicType", &RelicData::relicType), Parameter("X", &RelicData::X)};
};

template <>
struct StoredForm<CurseData> {
    static constexpr auto members =
        std::tuple{Parameter("curseType", &CurseData::curseType), Parameter("X", &CurseData::X)};
};

template <>
struct StoredForm<MapStateData> {
    static constexpr auto members =
        std::tuple{Field("seed", &MapStateData::seed), Field("visualSeed", &MapStateData::visualSeed),
                   Field("nodeIds", &MapStateData::nodeIds)};
};

template <>
struct StoredForm<EventSaveData> {
    static constexpr auto members = std::tuple{Field("availableEvents", &EventSaveData::availableEvents),
                                               Field("canMeetGondarf", &EventSaveData::canMeetGondarf),
                                               Field("canMeetKnight", &EventSaveData::canMeetKnight)};
};

template <>
struct StoredForm<CardBuildData> {
    static constexpr auto members = std::tuple{Field("group", &CardBuildData::group)};
};

template <>
struct StoredForm<GameData> {
    using R = GameData;
    static constexpr auto members = std::tuple{Field("normalEncountersCount", &R::normalEncountersCount),
                                               Field("eliteEncountersCount", &R::eliteEncountersCount),
                                               Field("eventEncountersCount", &R::eventEncountersCount),
                                               Field("difficultyLevel", &R::difficultyLevel),
                                               Field("difficultyLocked", &R::difficultyLocked),
                                               Field("gameMode", &R::gameMode),
                                               Field("activeDailyChallengeIds", &R::activeDailyChallengeIds),
                                               Field("playerClass", &R::playerClass),
                                               Field("currentAct", &R::currentAct),
                                               Field("currentHp", &R::currentHp),
                                               Field("maxHp", &R::maxHp),
                                               Field("gold", &R::gold),
                                               Field("maxEnergy", &R::maxEnergy),
                                               Field("drawCount", &R::drawCount),
                                               Field("isResurrected", &R::isResurrected),
                                               Field("relicDataList", &R::relicDataList),
                                               Field("baseLibraryCardList", &R::baseLibraryCardList),
                                               Field("mapStateData", &R::mapStateData),
                                               Field("eventSaveData", &R::eventSaveData),
                                               Field("curseDataList", &R::curseDataList),
                                               Field("cardWeightDictionary", &R::cardWeightDictionary),
                                               Field("buildCardDataList", &R::buildCardDataList),
                                               Field("hasTimeCapsule", &R::hasTimeCapsule)};
};

template <>
struct StoredForm<CardData> {
    static constexpr auto members =
        std::tuple{Field("isBlocked", &CardData::isBlocked), Field("isUpgraded", &CardData::isUpgraded),
                   Parameter("cardName", &CardData::cardName), Field("isUnlocked", &CardData::isUnlocked)};
};

// Wraps the card list in an object under one key, whereas the achievements are stored as a bare
// array through ListToJson.
template <>
struct StoredForm<CardsData> {
    static constexpr auto members = std::tuple{Field("cardDataList", &CardsData::cardDataList)};
};

template <>
struct StoredForm<AchievementSaveData> {
    static constexpr auto members =
        std::tuple{Parameter("title", &AchievementSaveData::title),
                   Parameter("currentProgress", &AchievementSaveData::currentProgress)};
};

// The members hold JSON already turned into text, so this record's own JSON carries them as quoted
// strings and not as nested objects.
template <>
struct StoredForm<CustomData> {
    static constexpr auto members = std::tuple{Field("gameDataJson", &CustomData::gameDataJson),
                                               Field("playerDataJson", &CustomData::playerDataJson),
                                               Field("achievementDataJson", &CustomData::achievementDataJson),
                                               Field("cardDataJson", &CustomData::cardDataJson)};
};

// The primary StoredForm is declared without a body, so a type satisfies this exactly when it has
// a specialization. A new record therefore needs its table above the templates that use it.
template <class R>
concept Recorded = requires {
    StoredForm<R>::members;
};

// In lists whose positions carry meaning (a slot per day, act, build group or achievement) an
// element of the wrong kind keeps its place with an empty value; in lists of things (relics,
// curses, cards, names) it is dropped, so that it cannot turn into a thing nobody owned.
template <class T>
struct Slots {
    static constexpr bool keepPositions = false;
};

template <>
struct Slots<int> {
    // A stored list [2, "x", 5] reads as [2, 0, 5], so the third slot is still the third.
    static constexpr bool keepPositions = true;
    static int Empty() { return 0; }
};

template <>
struct Slots<CardBuildData> {
    static constexpr bool keepPositions = true;
    static CardBuildData Empty() { return {}; }
};

template <>
struct Slots<AchievementSaveData> {
    static constexpr bool keepPositions = true;
    // The placeholder has no title and no progress, so code that walks the achievement list has to
    // expect an entry whose title is empty.
    static AchievementSaveData Empty() { return {std::nullopt, 0}; }
};

// Writing: one overload per member type.
Json ToStored(int value) {
    return value;
}
// Without its own overload a bool would be promoted to int and stored as 1 or 0 instead of true or
// false.
Json ToStored(bool value) {
    return value;
}
Json ToStored(float value) {
    return value;
}
Json ToStored(const std::string& text) {
    return text;
}
Json ToStored(const std::optional<std::string>& text) {
    // A missing text becomes null and an empty one becomes an empty string, so the two stay
    // distinct after a load.
    return text ? Json(*text) : Json(nullptr);
}

// The optional and list overloads below call this for nested records, and this calls them for a
// record's members, so one side has to be declared before the other is defined.
template <Recorded R>
Json ToStored(const R& record);

template <Recorded R>
Json ToStored(const std::optional<R>& record) {
    return record ? ToStored(*record) : Json(nullptr);
}

template <class T>
Json ToStored(const std::optional<std::vector<T>>& list) {
    // No list is stored as null and an empty list as [], and the reader restores that difference.
    if (!list) return nullptr;
    Json out = Json::array();
    for (const T& item : *list)
        out.push_back(ToStored(item));
    return out;
}

Json ToStored(const std::optional<CardWeightDictionary>& weights) {
    if (!weights) return nullptr;
    Json j = Json::object();
    for (const auto& [name, weight] : *weights)
        j[name] = weight;
    return j;
}

// Declared above, defined after the member overloads it calls.
template <Recorded R>
Json ToStored(const R& record) {
    Json j = Json::object();
    // The fold runs over the table from first to last, and each member's type selects its
    // overload, so nested records and lists are written by recursion. Missing optional members are
    // still written, as null, so the stored object has a key for each table entry.
    std::apply([&](const auto&... m) { ((j[std::string(m.name)] = ToStored(record.*m.field)), ...); },
               StoredForm<R>::members);
    return j;
}

// Reading one list element: nullopt when it is not of the element's kind.
std::optional<int> ElementFrom(const Json& element, const int*) {
    // Checks the range before narrowing: 4294967296 gives nullopt here, where a plain cast could
    // turn it into 0 and pass for a real value.
    const auto fitting = [](auto value) -> std::optional<int> {
        if (!std::in_range<int>(value)) return std::nullopt;
        return static_cast<int>(value);
    };
    // Tested before the signed case so that a value too large for a signed 64-bit integer is
    // compared as it is and refused.
    if (element.is_number_unsigned()) return fitting(element.get<std::uint64_t>());
    if (element.is_number_integer()) return fitting(element.get<std::int64_t>());
    if (!element.is_number_float()) return std::nullopt;
    const double value = element.get<double>();
    // A number written with a fraction part is accepted when it is whole: 3.0 reads as 3, while
    // 3.5 and 1e10 are refused. The range test has to come before the cast below, because
    // converting a double outside the int range is undefined behaviour.
    if (!std::isfinite(value) || value != std::trunc(value) || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

std::optional<std::string> ElementFrom(const Json& element, const std::string*) {
    if (!element.is_string()) return std::nullopt;
    return element.get<std::string>();
}

template <Recorded R>
std::optional<R> ElementFrom(const Json& element, const R*) {
    // Any object counts as fitting, even with keys missing: {} in a relic list becomes
    // RelicData(0, 0) and is kept. Elements of other kinds are what the caller drops or replaces.
    if (!element.is_object()) return std::nullopt;
    return R::FromJson(element);
}

// Builds the list one element at a time; `what` is the key named in the warnings. For kinds with
// slots the result is as long as the stored array, for others it can be shorter, so indices into
// it may not match the stored ones.
template <class T>
std::vector<T> ElementsFrom(const Json& array, std::string_view what) {
    std::vector<T> list;
    list.reserve(array.size());
    for (size_t i = 0; i < array.size(); ++i) {
        const Json& element = array[i];
        // The null pointer is never read; its type selects the ElementFrom overload for T, which
        // could not be chosen by return type.
        if (std::optional<T> value = ElementFrom(element, static_cast<const T*>(nullptr))) {
            list.push_back(std::move(*value));
            continue;
        }
        const bool keep = Slots<T>::keepPositions;
        engine::Log::Warning("stored '" + std::string(what) + "' element " + std::to_string(i) + " (" +
                             engine::WriteJson(element) + ") is not of the list's kind; " +
                             (keep ? "read as empty" : "dropped"));
        // This has to be a compile-time branch, because the general Slots has no Empty and the
        // call would not compile for kinds that are dropped.
        if constexpr (Slots<T>::keepPositions) list.push_back(Slots<T>::Empty());
    }
    return list;
}

// Reading one member: `out` keeps the constructor's value unless the key is present with a
// fitting kind; null clears an optional member.
template <class T>
void ReadStored(const Json& obj, std::string_view key, T& out) {
    // Serves the plain members. The overloads below are more specific and win for optional
    // members, which need null handled as a value of its own.
    ReadMember(obj, key, out);
}

void ReadStored(const Json& obj, std::string_view key, std::optional<std::string>& out) {
    const Json* member = engine::FindMember(obj, key);
    if (member == nullptr) return;
    if (member->is_null()) {
        out.reset();
    } else if (member->is_string()) {
        out = member->get<std::string>();
    }
}

template <Recorded R>
void ReadStored(const Json& obj, std::string_view key, std::optional<R>& out) {
    const Json* member = engine::FindMember(obj, key);
    if (member == nullptr) return;
    if (member->is_null()) {
        out.reset();
    } else if (member->is_object()) {
        // The nested record is replaced as a whole: a key missing in the stored object takes the
        // nested type's own default, not the value `out` held before.
        out = R::FromJson(*member);
    }
}

template <class T>
void ReadStored(const Json& obj, std::string_view key, std::optional<std::vector<T>>& out) {
    const Json* member = engine::FindMember(obj, key);
    if (member == nullptr) return;
    if (member->is_null()) {
        out.reset();
    } else if (member->is_array()) {
        out = ElementsFrom<T>(*member, key);
    }
}

// The map's keys are card names, matched exactly; values that are not numbers are dropped.
void ReadStored(const Json& obj, std::string_view key, std::optional<CardWeightDictionary>& out) {
    const Json* member = engine::FindMember(obj, key);
    if (member == nullptr) return;
    if (member->is_null()) {
        out.reset();
        return;
    }
    if (!member->is_object()) return;
    // Collected apart and moved in at the end, so the stored weights replace any earlier ones
    // instead of merging with them. A name whose value is skipped is simply absent, and Find
    // returns null for it.
    CardWeightDictionary weights;
    for (auto it = member->begin(); it != member->end(); ++it) {
        const Json& value = it.value();
        if (!value.is_number()) continue;
        const double raw = value.get<double>();
        // A double beyond the float range, such as 1e39, cannot be converted to float with a
        // defined result, so that entry is skipped and the rest are kept.
        if (!std::isfinite(raw) || std::fabs(raw) > std::numeric_limits<float>::max()) continue;
        weights.Set(it.key(), static_cast<float>(raw));
    }
    out = std::move(weights);
}

// Fills the members the constructor did not take, in table order. The flag is tested at run time,
// so a fitting ReadStored overload must exist even for the types of parameter members.
template <Recorded R>
void ReadMembers(const Json& json, R& record) {
    std::apply(
        [&](const auto&... m) {
            ((m.fromConstructor ? void() : ReadStored(json, m.name, record.*m.field)), ...);
        },
        StoredForm<R>::members);
}

// Meant for records whose table has no Parameter entries: such an entry would be skipped by
// ReadMembers and keep its default, whatever was stored.
template <Recorded R>
R ReadRecord(const Json& json) {
    R record;
    ReadMembers(json, record);
    return record;
}

// Constructor parameters: taken from the key of the same name, the type's zero when absent.
int IntParameter(const Json& obj, std::string_view key) {
    int value = 0;
    ReadMember(obj, key, value);
    return value;
}

bool BoolParameter(const Json& obj, std::string_view key) {
    bool value = false;
    ReadMember(obj, key, value);
    return value;
}

std::optional<std::string> StringParameter(const Json& obj, std::string_view key) {
    std::optional<std::string> value;
    ReadStored(obj, key, value);
    return value;
}

// An increase of a stored counter stops at the top of the int range instead of wrapping.
void Increment(int& counter) {
    // Widened to 64 bits before the addition, since adding 1 to the largest int would already
    // overflow; a counter at 2147483647 stays there.
    counter = SaturatedInt(static_cast<std::int64_t>(counter) + 1);
}

// The member of the class's own copy of a per-class value (warrior, warlock, paladin).
template <class P, class M>
auto PerClass(P& p, int playerClass, M warrior, M warlock, M paladin) -> decltype(&(p.*warrior)) {
    // Yields a pointer so that one helper serves both reading and writing; for a const record it
    // is a pointer to const. All three members must have the same type.
    switch (playerClass) {
        case Stored(PlayerClass::WARRIOR):
            return &(p.*warrior);
        case Stored(PlayerClass::WARLOCK):
            return &(p.*warlock);
        case Stored(PlayerClass::PALADIN):
            return &(p.*paladin);
        default:
            // A class number outside the three gives null, which the getters turn into 0 and the
            // setters into no change.
            return nullptr;
    }
}

template <class P>
auto LevelMember(P& p, int playerClass) {
    return PerClass(p, playerClass, &PlayerData::level, &PlayerData::warlockLevel, &PlayerData::paladinLevel);
}

template <class P>
auto CurrentXpMember(P& p, int playerClass) {
    return PerClass(p, playerClass, &PlayerData::currentXp, &PlayerData::warlockCurrentXp,
                    &PlayerData::paladinCurrentXp);
}

template <class P>
auto HighestDifficultyMember(P& p, int playerClass) {
    return PerClass(p, playerClass, &PlayerData::highestDifficultyUnlock,
                    &PlayerData::warlockHighestDifficultyUnlock, &PlayerData::paladinHighestDifficultyUnlock);
}

// The current class is kept in the run record, not the player record. This returns the manager's
// own record and not a copy, so changing its playerClass at once changes which level, xp and
// difficulty the accessors below work on.
const GameData& LiveRun() {
    if (!SaveLoadManager::instance)
        throw std::logic_error("PlayerData: no SaveLoadManager holds the run record");
    return SaveLoadManager::instance->gameData;
}

}  // namespace

Json SettingsSaveData::ToJson() const {
    return ToStored(*this);
}

SettingsSaveData SettingsSaveData::FromJson(const Json& json) {
    // An absent option becomes 0 or false here, not the value in the manager's initial record: a
    // stored text without cameraShakeOption gives 0, although that record starts with 1.
    SettingsSaveData s(IntParameter(json, "soundOption"), IntParameter(json, "musicOption"),
                       IntParameter(json, "cameraShakeOption"), BoolParameter(json, "fastMode"));
    ReadMembers(json, s);
    return s;
}

// Not const because it repairs as it reads: a level of 0 is raised to 1 in the record itself. The
// change is in memory and reaches the store when the player record is next saved. An unknown class
// gives 0 and changes nothing.
int PlayerData::GetLevel() {
    int* lvl = LevelMember(*this, LiveRun().playerClass);
    if (lvl == nullptr) return 0;
    if (*lvl == 0) *lvl = 1;
    return *lvl;
}

// Stores the number unchecked; a 0 set here comes back as 1 from GetLevel.
void PlayerData::SetLevel(int lvl) {
    if (int* member = LevelMember(*this, LiveRun().playerClass)) *member = lvl;
}

int PlayerData::GetCurrentXp() const {
    const int* xp = CurrentXpMember(*this, LiveRun().playerClass);
    return xp ? *xp : 0;
}

void PlayerData::SetCurrentXp(int xp) {
    if (int* member = CurrentXpMember(*this, LiveRun().playerClass)) *member = xp;
}

int PlayerData::GetHighestDifficulty(int modeIndex) const {
    return GetHighestDifficulty(LiveRun().playerClass, modeIndex);
}

int PlayerData::GetHighestDifficulty(int playerClass, int modeIndex) const {
    // Daily difficulty is kept per day slot and shared by the classes, so playerClass plays no
    // part in this branch. Modes other than daily and classic have no stored difficulty and give
    // 0.
    if (modeIndex == static_cast<int>(GameMode::DAILY_CHALLENGE)) return GetDailyChallengeDifficulty();
    if (modeIndex != static_cast<int>(GameMode::CLASSIC)) return 0;
    const int* highest = HighestDifficultyMember(*this, playerClass);
    return highest ? *highest : 0;
}

// Follows the mode and class of the live run, not arguments, so it has to be called while the run
// record still describes the run that was won. In other modes it does nothing.
void PlayerData::IncrementHighestDifficulty() {
    const GameData& run = LiveRun();
    if (run.gameMode == static_cast<int>(GameMode::DAILY_CHALLENGE)) {
        IncreaseDailyChallengeDifficulty();
    } else if (run.gameMode == static_cast<int>(GameMode::CLASSIC)) {
        if (int* highest = HighestDifficultyMember(*this, run.playerClass)) Increment(*highest);
    }
}

// A daily run continued on a later day plays the rules of the slot it started on: its ids name
// that slot, so its win is judged on and raises that slot's difficulty, not today's.
int PlayerData::DailyChallengeDayOfRun() const {
    const SaveLoadManager* saves = SaveLoadManager::instance.get();
    // With no manager this falls back to the current day, where LiveRun would throw.
    if (saves == nullptr) return currentDailyChallengeDay;
    const GameData& run = saves->gameData;
    if (run.gameMode != static_cast<int>(GameMode::DAILY_CHALLENGE) || !run.activeDailyChallengeIds)
        return currentDailyChallengeDay;
    // A run started on slot 4 and continued when the current day is 5 still gives 4. When no slot
    // is found for the ids, the current day is used.
    return DailyChallenges::SlotOfIds(*run.activeDailyChallengeIds).value_or(currentDailyChallengeDay);
}

// A stored day slot or array outside the 21 slots must not index past the array: reads give 0
// and the increase fills the array up to 21 entries first.
int PlayerData::GetDailyChallengeDifficulty() const {
    const int day = DailyChallengeDayOfRun();
    // Compared with the array's real length, not with 21: for an array of 10 entries, day 15 reads
    // 0. IncreaseDailyChallengeDifficulty then extends the array and sets entry 15 to 1, after
    // which this returns 1.
    if (!dailyChallengeDifficulties || day < 0 || day >= static_cast<int>(dailyChallengeDifficulties->size()))
        return 0;
    return (*dailyChallengeDifficulties)[static_cast<size_t>(day)];
}

void PlayerData::IncreaseDailyChallengeDifficulty() {
    const int day = DailyChallengeDayOfRun();
    // Checked before the array is created or resized, so an invalid day leaves the record
    // untouched.
    if (day < 0 || day >= DAILY_CHALLENGE_DAYS) return;
    if (!dailyChallengeDifficulties) dailyChallengeDifficulties.emplace();
    // Growing keeps the entries already there and adds zeros; a longer array is not cut.
    if (dailyChallengeDifficulties->size() < DAILY_CHALLENGE_DAYS)
        dailyChallengeDifficulties->resize(DAILY_CHALLENGE_DAYS, 0);
    Increment((*dailyChallengeDifficulties)[static_cast<size_t>(day)]);
}

Json PlayerData::ToJson() const {
    return ToStored(*this);
}

PlayerData PlayerData::FromJson(const Json& json) {
    return ReadRecord<PlayerData>(json);
}

Json RelicData::ToJson() const {
    return ToStored(*this);
}

RelicData RelicData::FromJson(const Json& json) {
    // Both members are constructor parameters, so there is nothing left for ReadMembers to fill.
    return RelicData(IntParameter(json, "relicType"), IntParameter(json, "X"));
}

Json CurseData::ToJson() const {
    return ToStored(*this);
}

CurseData CurseData::FromJson(const Json& json) {
    return CurseData(IntParameter(json, "curseType"), IntParameter(json, "X"));
}

Json MapStateData::ToJson() const {
    return ToStored(*this);
}

MapStateData MapStateData::FromJson(const Json& json) {
    return ReadRecord<MapStateData>(json);
}

Json EventSaveData::ToJson() const {
    return ToStored(*this);
}

EventSaveData EventSaveData::FromJson(const Json& json) {
    return ReadRecord<EventSaveData>(json);
}

CardBuildData& CardBuildData::Initialize() {
    // Replaces whatever group was there with four zero counts and returns the record itself, so
    // the call can be chained. FromJson does not call this, so a record read without a group keeps
    // the type's default.
    group = std::vector<int>{0, 0, 0, 0};
    return *this;
}

Json CardBuildData::ToJson() const {
    return ToStored(*this);
}

CardBuildData CardBuildData::FromJson(const Json& json) {
    return ReadRecord<CardBuildData>(json);
}

// Null means the card has no entry, which differs from a stored weight of 0. The pointer leads
// into the entries themselves, so do not hold it across a Set, which may append.
const float* CardWeightDictionary::Find(std::string_view cardName) const {
    for (const Entry& e : entries)
        if (e.first == cardName) return &e.second;
    return nullptr;
}

// Keeps one entry per name: an existing weight is changed in place and keeps its position, a new
// name goes to the end. Names are compared exactly, including case.
void CardWeightDictionary::Set(std::string_view cardName, float weight) {
    for (Entry& e : entries) {
        if (e.first == cardName) {
            e.second = weight;
            return;
        }
    }
    entries.emplace_back(std::string(cardName), weight);
}

Json GameData::ToJson() const {
    return ToStored(*this);
}

GameData GameData::FromJson(const Json& json) {
    return ReadRecord<GameData>(json);
}

Json CardData::ToJson() const {
    return ToStored(*this);
}

CardData CardData::FromJson(const Json& json) {
    // ToJson writes the flag as isUnlocked, so in records written here "unlocked" is absent and
    // the constructor gets false; ReadMembers then sets the flag from isUnlocked. When both keys
    // are present and fitting, isUnlocked wins because it is read last.
    CardData c(StringParameter(json, "cardName"), BoolParameter(json, "unlocked"));
    ReadMembers(json, c);
    return c;
}

Json CardsData::ToJson() const {
    return ToStored(*this);
}

CardsData CardsData::FromJson(const Json& json) {
    return ReadRecord<CardsData>(json);
}

Json AchievementSaveData::ToJson() const {
    return ToStored(*this);
}

AchievementSaveData AchievementSaveData::FromJson(const Json& json) {
    return AchievementSaveData(StringParameter(json, "title"), IntParameter(json, "currentProgress"));
}

Json AchievementSaveData::ListToJson(const std::vector<AchievementSaveData>& list) {
    // Wrapped in an optional to reuse the list overload, at the price of a copy. The optional is
    // always filled, so an empty list gives [] and never null.
    return ToStored(std::optional(list));
}

std::vector<AchievementSaveData> AchievementSaveData::ListFromJson(const Json& array) {
    // Any other kind of value gives an empty list without a warning; unfitting elements inside an
    // array are reported by ElementsFrom and keep their place.
    if (!array.is_array()) return {};
    return ElementsFrom<AchievementSaveData>(array, SaveLoadManager::achievementDataKey);
}

// Takes the texts from the store as they stand, without parsing them, so it shows what was last
// saved and not changes that exist only in the live records.
CustomData CustomData::FromStore() {
    CustomData c;
    c.gameDataJson = engine::Prefs::GetString(SaveLoadManager::gameDataKey);
    c.playerDataJson = engine::Prefs::GetString(SaveLoadManager::playerDataKey);
    c.achievementDataJson = engine::Prefs::GetString(SaveLoadManager::achievementDataKey);
    c.cardDataJson = engine::Prefs::GetString(SaveLoadManager::ownedCardsDataKey);
    return c;
}

Json CustomData::ToJson() const {
    return ToStored(*this);
}

std::string CustomData::ToIndentedJson() const {
    return engine::WriteJsonIndented(ToJson());
}

// Stops at the first problem by throwing a ContentError that names the file and, past the parsing
// step, the field. The properties are returned after all fields have been read, so a caller never
// receives a half-filled object.
std::shared_ptr<ClassProperties> ClassProperties::LoadAsset(const engine::AssetFile& file) {
    std::string error;
    const std::optional<Json> json = engine::ParseJson(file.ReadText(), &error);
    // Text that parses but is, say, a list also fails here; the parser then has no error to
    // report, which is why the detail is added only when there is one.
    if (!json || !json->is_object())
        throw engine::ContentError(file.filePath + ": not a JSON object" +
                                   (error.empty() ? "" : ": " + error));
    const auto fail = [&](std::string_view field, std::string_view what) {
        throw engine::ContentError(file.filePath + ": field '" + std::string(field) + "' " +
                                   std::string(what));
    };
    const auto requiredInt = [&](std::string_view field, int& out) {
        if (!ReadMember(*json, field, out)) fail(field, "is missing or not an integer");
    };
    // `required` decides only whether the field may be absent. A list that is present must be well
    // formed in either case, and a single entry that is not a string fails the whole load.
    const auto names = [&](std::string_view field, std::vector<std::string>& out, bool required) {
        const Json* member = engine::FindMember(*json, field);
        if (member == nullptr) {
            if (required) fail(field, "is missing");
            return;
        }
        if (!member->is_array()) fail(field, "is not a list of names");
        for (const Json& e : *member) {
            if (!e.is_string()) fail(field, "holds an entry that is not a name");
            out.push_back(e.get<std::string>());
        }
    };

    auto props = std::make_shared<ClassProperties>();
    // The result is deliberately not checked, unlike in the required fields below: without a
    // readable playerClass the default of ClassProperties stays.
    ReadMember(*json, "playerClass", props->playerClass);
    requiredInt("startingEnergy", props->startingEnergy);
    requiredInt("startingHP", props->startingHP);
    requiredInt("startingGold", props->startingGold);
    requiredInt("baseDrawCount", props->baseDrawCount);
    names("startingCards", props->startingCards, true);
    names("buildNames", props->buildNames, false);
    return props;
}

}  // namespace mb
