#include "core/SaveRecords.hpp"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>

#include "core/MasterManager.hpp"
#include "core/SaveLoadManager.hpp"
#include "engine/Prefs.hpp"
#include "engine/Resources.hpp"

namespace mb {

using engine::Json;
using engine::ReadMember;

namespace {

template <class T, class F>
Json ListToJson(const std::optional<std::vector<T>>& list, F&& element) {
    if (!list) return nullptr;
    Json out = Json::array();
    for (const T& item : *list)
        out.push_back(element(item));
    return out;
}

Json IntListToJson(const std::optional<std::vector<int>>& list) {
    return ListToJson(list, [](int v) { return Json(v); });
}

Json StringListToJson(const std::optional<std::vector<std::string>>& list) {
    return ListToJson(list, [](const std::string& v) { return Json(v); });
}

template <class T>
Json RecordListToJson(const std::optional<std::vector<T>>& list) {
    return ListToJson(list, [](const T& v) { return v.ToJson(); });
}

Json OptionalToJson(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json(nullptr);
}

// Array elements of the wrong kind read as the element's default, so that lists paired by
// position (daily difficulties, achievements) keep their positions.
int IntFrom(const Json& element) {
    if (element.is_number_unsigned()) {
        const auto raw = element.get<std::uint64_t>();
        return std::in_range<int>(raw) ? static_cast<int>(raw) : 0;
    }
    if (element.is_number_integer()) {
        const auto raw = element.get<std::int64_t>();
        return std::in_range<int>(raw) ? static_cast<int>(raw) : 0;
    }
    if (element.is_number_float()) {
        const double raw = element.get<double>();
        if (std::isfinite(raw) && raw == std::trunc(raw) && raw >= std::numeric_limits<int>::min() &&
            raw <= std::numeric_limits<int>::max())
            return static_cast<int>(raw);
    }
    return 0;
}

std::string StringFrom(const Json& element) {
    return element.is_string() ? element.get<std::string>() : std::string();
}

// A member present as null becomes nullopt; an absent member, or one of another kind, keeps the
// constructor's value.
template <class T, class F>
void ReadList(const Json& obj, std::string_view key, std::optional<std::vector<T>>& out, F&& element) {
    const Json* member = engine::FindMember(obj, key);
    if (member == nullptr) return;
    if (member->is_null()) {
        out.reset();
        return;
    }
    if (!member->is_array()) return;
    std::vector<T> list;
    list.reserve(member->size());
    for (const Json& e : *member)
        list.push_back(element(e));
    out = std::move(list);
}

void ReadIntList(const Json& obj, std::string_view key, std::optional<std::vector<int>>& out) {
    ReadList(obj, key, out, IntFrom);
}

void ReadStringList(const Json& obj, std::string_view key, std::optional<std::vector<std::string>>& out) {
    ReadList(obj, key, out, StringFrom);
}

template <class T>
T RecordFrom(const Json& element) {
    return T::FromJson(element.is_object() ? element : Json::object());
}

template <class T>
void ReadRecordList(const Json& obj, std::string_view key, std::optional<std::vector<T>>& out) {
    ReadList(obj, key, out, RecordFrom<T>);
}

template <class T>
void ReadRecord(const Json& obj, std::string_view key, std::optional<T>& out) {
    const Json* member = engine::FindMember(obj, key);
    if (member == nullptr) return;
    if (member->is_null()) {
        out.reset();
    } else if (member->is_object()) {
        out = T::FromJson(*member);
    }
}

void ReadOptionalString(const Json& obj, std::string_view key, std::optional<std::string>& out) {
    const Json* member = engine::FindMember(obj, key);
    if (member == nullptr) return;
    if (member->is_null()) {
        out.reset();
    } else if (member->is_string()) {
        out = member->get<std::string>();
    }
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
    ReadOptionalString(obj, key, value);
    return value;
}

// The member of the class's own copy of a per-class value (warrior, warlock, paladin).
template <class P, class M>
auto PerClass(P& p, int playerClass, M warrior, M warlock, M paladin) -> decltype(&(p.*warrior)) {
    switch (playerClass) {
        case StoredClass::WARRIOR:
            return &(p.*warrior);
        case StoredClass::WARLOCK:
            return &(p.*warlock);
        case StoredClass::PALADIN:
            return &(p.*paladin);
        default:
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

const GameData& LiveRun() {
    if (!SaveLoadManager::instance)
        throw std::logic_error("PlayerData: no SaveLoadManager holds the run record");
    return SaveLoadManager::instance->gameData;
}

}  // namespace

Json SettingsSaveData::ToJson() const {
    Json j = Json::object();
    j["soundOption"] = soundOption;
    j["musicOption"] = musicOption;
    j["cameraShakeOption"] = cameraShakeOption;
    j["difficultyLevel"] = difficultyLevel;
    j["languageString"] = OptionalToJson(languageString);
    j["fastMode"] = fastMode;
    return j;
}

SettingsSaveData SettingsSaveData::FromJson(const Json& json) {
    SettingsSaveData s(IntParameter(json, "soundOption"), IntParameter(json, "musicOption"),
                       IntParameter(json, "cameraShakeOption"), BoolParameter(json, "fastMode"));
    ReadMember(json, "difficultyLevel", s.difficultyLevel);
    ReadOptionalString(json, "languageString", s.languageString);
    return s;
}

int PlayerData::GetLevel() {
    int* lvl = LevelMember(*this, LiveRun().playerClass);
    if (lvl == nullptr) return 0;
    if (*lvl == 0) *lvl = 1;
    return *lvl;
}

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
    if (modeIndex == static_cast<int>(GameMode::DAILY_CHALLENGE)) return GetDailyChallengeDifficulty();
    if (modeIndex != static_cast<int>(GameMode::CLASSIC)) return 0;
    const int* highest = HighestDifficultyMember(*this, playerClass);
    return highest ? *highest : 0;
}

void PlayerData::IncrementHighestDifficulty() {
    const GameData& run = LiveRun();
    if (run.gameMode == static_cast<int>(GameMode::DAILY_CHALLENGE)) {
        IncreaseDailyChallengeDifficulty();
    } else if (run.gameMode == static_cast<int>(GameMode::CLASSIC)) {
        if (int* highest = HighestDifficultyMember(*this, run.playerClass)) ++*highest;
    }
}

// A stored day slot or array outside the 21 slots must not index past the array: reads give 0
// and the increase fills the array up to 21 entries first.
int PlayerData::GetDailyChallengeDifficulty() const {
    if (!dailyChallengeDifficulties || currentDailyChallengeDay < 0 ||
        currentDailyChallengeDay >= static_cast<int>(dailyChallengeDifficulties->size()))
        return 0;
    return (*dailyChallengeDifficulties)[static_cast<size_t>(currentDailyChallengeDay)];
}

void PlayerData::IncreaseDailyChallengeDifficulty() {
    if (currentDailyChallengeDay < 0 || currentDailyChallengeDay >= DAILY_CHALLENGE_DAYS) return;
    if (!dailyChallengeDifficulties) dailyChallengeDifficulties.emplace();
    if (dailyChallengeDifficulties->size() < DAILY_CHALLENGE_DAYS)
        dailyChallengeDifficulties->resize(DAILY_CHALLENGE_DAYS, 0);
    ++(*dailyChallengeDifficulties)[static_cast<size_t>(currentDailyChallengeDay)];
}

Json PlayerData::ToJson() const {
    Json j = Json::object();
    j["level"] = level;
    j["currentXp"] = currentXp;
    j["highestDifficultyUnlock"] = highestDifficultyUnlock;
    j["warlockLevel"] = warlockLevel;
    j["warlockCurrentXp"] = warlockCurrentXp;
    j["warlockHighestDifficultyUnlock"] = warlockHighestDifficultyUnlock;
    j["paladinLevel"] = paladinLevel;
    j["paladinCurrentXp"] = paladinCurrentXp;
    j["paladinHighestDifficultyUnlock"] = paladinHighestDifficultyUnlock;
    j["dailyDifficultyScore"] = dailyDifficultyScore;
    j["currentDailyChallengeDay"] = currentDailyChallengeDay;
    j["dailyChallengeDifficulties"] = IntListToJson(dailyChallengeDifficulties);
    j["lastPaladinLevelEventSent"] = lastPaladinLevelEventSent;
    j["lastWarlockLevelEventSent"] = lastWarlockLevelEventSent;
    j["lastWarriorLevelEventSent"] = lastWarriorLevelEventSent;
    j["highScore"] = highScore;
    j["timeElapsed"] = timeElapsed;
    j["ratePressCount"] = ratePressCount;
    j["visualSeedIndex"] = visualSeedIndex;
    j["installVersion"] = installVersion;
    j["timeCapsuleRelicType"] = timeCapsuleRelicType;
    j["availableUpgradePoints"] = availableUpgradePoints;
    j["initialUpgradePointsAwarded"] = initialUpgradePointsAwarded;
    return j;
}

PlayerData PlayerData::FromJson(const Json& json) {
    PlayerData p;
    ReadMember(json, "level", p.level);
    ReadMember(json, "currentXp", p.currentXp);
    ReadMember(json, "highestDifficultyUnlock", p.highestDifficultyUnlock);
    ReadMember(json, "warlockLevel", p.warlockLevel);
    ReadMember(json, "warlockCurrentXp", p.warlockCurrentXp);
    ReadMember(json, "warlockHighestDifficultyUnlock", p.warlockHighestDifficultyUnlock);
    ReadMember(json, "paladinLevel", p.paladinLevel);
    ReadMember(json, "paladinCurrentXp", p.paladinCurrentXp);
    ReadMember(json, "paladinHighestDifficultyUnlock", p.paladinHighestDifficultyUnlock);
    ReadMember(json, "dailyDifficultyScore", p.dailyDifficultyScore);
    ReadMember(json, "currentDailyChallengeDay", p.currentDailyChallengeDay);
    ReadIntList(json, "dailyChallengeDifficulties", p.dailyChallengeDifficulties);
    ReadMember(json, "lastPaladinLevelEventSent", p.lastPaladinLevelEventSent);
    ReadMember(json, "lastWarlockLevelEventSent", p.lastWarlockLevelEventSent);
    ReadMember(json, "lastWarriorLevelEventSent", p.lastWarriorLevelEventSent);
    ReadMember(json, "highScore", p.highScore);
    ReadMember(json, "timeElapsed", p.timeElapsed);
    ReadMember(json, "ratePressCount", p.ratePressCount);
    ReadMember(json, "visualSeedIndex", p.visualSeedIndex);
    ReadMember(json, "installVersion", p.installVersion);
    ReadMember(json, "timeCapsuleRelicType", p.timeCapsuleRelicType);
    ReadMember(json, "availableUpgradePoints", p.availableUpgradePoints);
    ReadMember(json, "initialUpgradePointsAwarded", p.initialUpgradePointsAwarded);
    return p;
}

Json RelicData::ToJson() const {
    Json j = Json::object();
    j["relicType"] = relicType;
    j["X"] = X;
    return j;
}

RelicData RelicData::FromJson(const Json& json) {
    RelicData r(IntParameter(json, "relicType"), IntParameter(json, "X"));
    return r;
}

Json CurseData::ToJson() const {
    Json j = Json::object();
    j["curseType"] = curseType;
    j["X"] = X;
    return j;
}

CurseData CurseData::FromJson(const Json& json) {
    return CurseData(IntParameter(json, "curseType"), IntParameter(json, "X"));
}

Json MapStateData::ToJson() const {
    Json j = Json::object();
    j["seed"] = seed;
    j["visualSeed"] = visualSeed;
    j["nodeIds"] = IntListToJson(nodeIds);
    return j;
}

MapStateData MapStateData::FromJson(const Json& json) {
    MapStateData m;
    ReadMember(json, "seed", m.seed);
    ReadMember(json, "visualSeed", m.visualSeed);
    ReadIntList(json, "nodeIds", m.nodeIds);
    return m;
}

Json EventSaveData::ToJson() const {
    Json j = Json::object();
    j["availableEvents"] = StringListToJson(availableEvents);
    j["canMeetGondarf"] = canMeetGondarf;
    j["canMeetKnight"] = canMeetKnight;
    return j;
}

EventSaveData EventSaveData::FromJson(const Json& json) {
    EventSaveData e;
    ReadStringList(json, "availableEvents", e.availableEvents);
    ReadMember(json, "canMeetGondarf", e.canMeetGondarf);
    ReadMember(json, "canMeetKnight", e.canMeetKnight);
    return e;
}

CardBuildData& CardBuildData::Initialize() {
    group = std::vector<int>{0, 0, 0, 0};
    return *this;
}

Json CardBuildData::ToJson() const {
    Json j = Json::object();
    j["group"] = IntListToJson(group);
    return j;
}

CardBuildData CardBuildData::FromJson(const Json& json) {
    CardBuildData b;
    ReadIntList(json, "group", b.group);
    return b;
}

const float* CardWeightDictionary::Find(std::string_view cardName) const {
    for (const Entry& e : entries)
        if (e.first == cardName) return &e.second;
    return nullptr;
}

void CardWeightDictionary::Set(std::string_view cardName, float weight) {
    for (Entry& e : entries) {
        if (e.first == cardName) {
            e.second = weight;
            return;
        }
    }
    entries.emplace_back(std::string(cardName), weight);
}

namespace {

Json WeightsToJson(const std::optional<CardWeightDictionary>& weights) {
    if (!weights) return nullptr;
    Json j = Json::object();
    for (const auto& [name, weight] : *weights)
        j[name] = weight;
    return j;
}

// The map's keys are card names, matched exactly; values that are not numbers are dropped.
void ReadWeights(const Json& obj, std::string_view key, std::optional<CardWeightDictionary>& out) {
    const Json* member = engine::FindMember(obj, key);
    if (member == nullptr) return;
    if (member->is_null()) {
        out.reset();
        return;
    }
    if (!member->is_object()) return;
    CardWeightDictionary weights;
    for (auto it = member->begin(); it != member->end(); ++it) {
        const Json& value = it.value();
        if (!value.is_number()) continue;
        const double raw = value.get<double>();
        if (!std::isfinite(raw) || std::fabs(raw) > std::numeric_limits<float>::max()) continue;
        weights.Set(it.key(), static_cast<float>(raw));
    }
    out = std::move(weights);
}

}  // namespace

Json GameData::ToJson() const {
    Json j = Json::object();
    j["normalEncountersCount"] = IntListToJson(normalEncountersCount);
    j["eliteEncountersCount"] = IntListToJson(eliteEncountersCount);
    j["eventEncountersCount"] = IntListToJson(eventEncountersCount);
    j["difficultyLevel"] = difficultyLevel;
    j["difficultyLocked"] = difficultyLocked;
    j["gameMode"] = gameMode;
    j["activeDailyChallengeIds"] = IntListToJson(activeDailyChallengeIds);
    j["playerClass"] = playerClass;
    j["currentAct"] = currentAct;
    j["currentHp"] = currentHp;
    j["maxHp"] = maxHp;
    j["gold"] = gold;
    j["maxEnergy"] = maxEnergy;
    j["drawCount"] = drawCount;
    j["isResurrected"] = isResurrected;
    j["relicDataList"] = RecordListToJson(relicDataList);
    j["baseLibraryCardList"] = StringListToJson(baseLibraryCardList);
    j["mapStateData"] = mapStateData ? mapStateData->ToJson() : Json(nullptr);
    j["eventSaveData"] = eventSaveData ? eventSaveData->ToJson() : Json(nullptr);
    j["curseDataList"] = RecordListToJson(curseDataList);
    j["cardWeightDictionary"] = WeightsToJson(cardWeightDictionary);
    j["buildCardDataList"] = RecordListToJson(buildCardDataList);
    j["hasTimeCapsule"] = hasTimeCapsule;
    return j;
}

GameData GameData::FromJson(const Json& json) {
    GameData g;
    ReadIntList(json, "normalEncountersCount", g.normalEncountersCount);
    ReadIntList(json, "eliteEncountersCount", g.eliteEncountersCount);
    ReadIntList(json, "eventEncountersCount", g.eventEncountersCount);
    ReadMember(json, "difficultyLevel", g.difficultyLevel);
    ReadMember(json, "difficultyLocked", g.difficultyLocked);
    ReadMember(json, "gameMode", g.gameMode);
    ReadIntList(json, "activeDailyChallengeIds", g.activeDailyChallengeIds);
    ReadMember(json, "playerClass", g.playerClass);
    ReadMember(json, "currentAct", g.currentAct);
    ReadMember(json, "currentHp", g.currentHp);
    ReadMember(json, "maxHp", g.maxHp);
    ReadMember(json, "gold", g.gold);
    ReadMember(json, "maxEnergy", g.maxEnergy);
    ReadMember(json, "drawCount", g.drawCount);
    ReadMember(json, "isResurrected", g.isResurrected);
    ReadRecordList(json, "relicDataList", g.relicDataList);
    ReadStringList(json, "baseLibraryCardList", g.baseLibraryCardList);
    ReadRecord(json, "mapStateData", g.mapStateData);
    ReadRecord(json, "eventSaveData", g.eventSaveData);
    ReadRecordList(json, "curseDataList", g.curseDataList);
    ReadWeights(json, "cardWeightDictionary", g.cardWeightDictionary);
    ReadRecordList(json, "buildCardDataList", g.buildCardDataList);
    ReadMember(json, "hasTimeCapsule", g.hasTimeCapsule);
    return g;
}

Json CardData::ToJson() const {
    Json j = Json::object();
    j["isBlocked"] = isBlocked;
    j["isUpgraded"] = isUpgraded;
    j["cardName"] = OptionalToJson(cardName);
    j["isUnlocked"] = isUnlocked;
    return j;
}

CardData CardData::FromJson(const Json& json) {
    CardData c(StringParameter(json, "cardName"), BoolParameter(json, "unlocked"));
    ReadMember(json, "isBlocked", c.isBlocked);
    ReadMember(json, "isUpgraded", c.isUpgraded);
    ReadMember(json, "isUnlocked", c.isUnlocked);
    return c;
}

Json CardsData::ToJson() const {
    Json j = Json::object();
    j["cardDataList"] = RecordListToJson(cardDataList);
    return j;
}

CardsData CardsData::FromJson(const Json& json) {
    CardsData c;
    ReadRecordList(json, "cardDataList", c.cardDataList);
    return c;
}

Json AchievementSaveData::ToJson() const {
    Json j = Json::object();
    j["title"] = OptionalToJson(title);
    j["currentProgress"] = currentProgress;
    return j;
}

AchievementSaveData AchievementSaveData::FromJson(const Json& json) {
    return AchievementSaveData(StringParameter(json, "title"), IntParameter(json, "currentProgress"));
}

Json AchievementSaveData::ListToJson(const std::vector<AchievementSaveData>& list) {
    Json out = Json::array();
    for (const AchievementSaveData& a : list)
        out.push_back(a.ToJson());
    return out;
}

std::vector<AchievementSaveData> AchievementSaveData::ListFromJson(const Json& array) {
    std::vector<AchievementSaveData> out;
    if (!array.is_array()) return out;
    for (const Json& e : array)
        out.push_back(RecordFrom<AchievementSaveData>(e));
    return out;
}

CustomData CustomData::FromStore() {
    CustomData c;
    c.gameDataJson = engine::Prefs::GetString(SaveLoadManager::gameDataKey);
    c.playerDataJson = engine::Prefs::GetString(SaveLoadManager::playerDataKey);
    c.achievementDataJson = engine::Prefs::GetString(SaveLoadManager::achievementDataKey);
    c.cardDataJson = engine::Prefs::GetString(SaveLoadManager::ownedCardsDataKey);
    return c;
}

Json CustomData::ToJson() const {
    Json j = Json::object();
    j["gameDataJson"] = gameDataJson;
    j["playerDataJson"] = playerDataJson;
    j["achievementDataJson"] = achievementDataJson;
    j["cardDataJson"] = cardDataJson;
    return j;
}

std::string CustomData::ToIndentedJson() const {
    return engine::WriteJsonIndented(ToJson());
}

std::shared_ptr<ClassProperties> ClassProperties::LoadAsset(const engine::AssetFile& file) {
    std::string error;
    const std::optional<Json> json = engine::ParseJson(file.ReadText(), &error);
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
