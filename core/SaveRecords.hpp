#pragma once
// The records the game keeps in the preferences store, one JSON text per key. Members are
// declared in the order they are written; that order, the compact form and the ".0" on whole
// floats are part of the stored format, so reordering a member changes every save. A member
// that is a reference in the stored form (a list, a nested record, a text) is optional here:
// nullopt is written as null, and a record read without the key keeps its constructor default.
// SaveLoadManager owns the live instances; everything else reads and changes them through it.
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/PlayerClass.hpp"
#include "core/RelicType.hpp"
#include "engine/Json.hpp"

namespace engine {
struct AssetFile;
}

namespace mb {

// Sums and products over stored numbers are made in 64 bits and brought back into the int range,
// so that a huge stored value can neither wrap around nor stop the game.
constexpr int SaturatedInt(std::int64_t value) {
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// Records hold enumerations as their stored numbers, so that a store reads without the families.
constexpr int Stored(RelicType type) {
    return static_cast<int>(type);
}
constexpr int Stored(PlayerClass playerClass) {
    return static_cast<int>(playerClass);
}

// The player's settings. Only a parameter constructor, as in the stored form's reader: a text
// without "cameraShakeOption" reads as 0, while a fresh record (no text at all) is built as
// (0, 0, 1, false) by SaveLoadManager.
struct SettingsSaveData {
    SettingsSaveData(int soundOption, int musicOption, int cameraShakeOption, bool fastMode)
        : soundOption(soundOption),
          musicOption(musicOption),
          cameraShakeOption(cameraShakeOption),
          fastMode(fastMode) {}

    int soundOption;
    int musicOption;
    int cameraShakeOption;
    int difficultyLevel = 0;
    std::optional<std::string> languageString;
    bool fastMode;

    engine::Json ToJson() const;
    static SettingsSaveData FromJson(const engine::Json& json);
    bool operator==(const SettingsSaveData&) const = default;
};

// Lifetime progress of the player across runs. The level and difficulty operations act on the
// class of the live run record (SaveLoadManager::instance->gameData).
struct PlayerData {
    int level = 0;
    int currentXp = 0;
    int highestDifficultyUnlock = 0;
    int warlockLevel = 0;
    int warlockCurrentXp = 0;
    int warlockHighestDifficultyUnlock = 0;
    int paladinLevel = 0;
    int paladinCurrentXp = 0;
    int paladinHighestDifficultyUnlock = 0;
    int dailyDifficultyScore = 0;
    int currentDailyChallengeDay = 0;
    std::optional<std::vector<int>> dailyChallengeDifficulties;
    int lastPaladinLevelEventSent = 0;
    int lastWarlockLevelEventSent = 0;
    int lastWarriorLevelEventSent = 0;
    int highScore = 0;
    float timeElapsed = 0;
    int ratePressCount = 0;
    int visualSeedIndex = 0;
    float installVersion = 0;
    int timeCapsuleRelicType = Stored(RelicType::NONE);
    int availableUpgradePoints = 0;
    bool initialUpgradePointsAwarded = false;

    static constexpr int DAILY_CHALLENGE_DAYS = 21;

    int GetLevel();
    void SetLevel(int lvl);
    int GetCurrentXp() const;
    void SetCurrentXp(int xp);
    int GetHighestDifficulty(int modeIndex) const;
    int GetHighestDifficulty(int playerClass, int modeIndex) const;
    void IncrementHighestDifficulty();
    // The slot of the live daily run when there is one, else the slot of the last start.
    int DailyChallengeDayOfRun() const;
    int GetDailyChallengeDifficulty() const;
    void IncreaseDailyChallengeDifficulty();

    engine::Json ToJson() const;
    static PlayerData FromJson(const engine::Json& json);
    bool operator==(const PlayerData&) const = default;
};

struct RelicData {
    RelicData(int relicType, int X) : relicType(relicType), X(X) {}

    int relicType;
    int X;

    engine::Json ToJson() const;
    static RelicData FromJson(const engine::Json& json);
    bool operator==(const RelicData&) const = default;
};

struct CurseData {
    CurseData(int curseType, int X) : curseType(curseType), X(X) {}

    int curseType;
    int X;

    engine::Json ToJson() const;
    static CurseData FromJson(const engine::Json& json);
    bool operator==(const CurseData&) const = default;
};

// The current act's map: nothing else of the map is saved.
struct MapStateData {
    int seed = 0;
    int visualSeed = 0;
    std::optional<std::vector<int>> nodeIds;

    engine::Json ToJson() const;
    static MapStateData FromJson(const engine::Json& json);
    bool operator==(const MapStateData&) const = default;
};

struct EventSaveData {
    std::optional<std::vector<std::string>> availableEvents;
    bool canMeetGondarf = false;
    bool canMeetKnight = false;

    engine::Json ToJson() const;
    static EventSaveData FromJson(const engine::Json& json);
    bool operator==(const EventSaveData&) const = default;
};

// The build counters of one build group.
struct CardBuildData {
    std::optional<std::vector<int>> group;

    CardBuildData& Initialize();

    engine::Json ToJson() const;
    static CardBuildData FromJson(const engine::Json& json);
    bool operator==(const CardBuildData&) const = default;
};

// Card offer weights by card name. Kept in insertion order because that is the order the stored
// object lists them in.
class CardWeightDictionary {
public:
    using Entry = std::pair<std::string, float>;

    const float* Find(std::string_view cardName) const;
    // Replaces the weight of a known name in place, otherwise appends it.
    void Set(std::string_view cardName, float weight);
    bool Contains(std::string_view cardName) const { return Find(cardName) != nullptr; }
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    void clear() { entries.clear(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    bool operator==(const CardWeightDictionary&) const = default;

private:
    std::vector<Entry> entries;
};

// The run in progress. Fields first, then the properties, as stored.
struct GameData {
    std::optional<std::vector<int>> normalEncountersCount;
    std::optional<std::vector<int>> eliteEncountersCount;
    std::optional<std::vector<int>> eventEncountersCount;
    int difficultyLevel = 0;
    bool difficultyLocked = false;
    int gameMode = 0;
    std::optional<std::vector<int>> activeDailyChallengeIds;
    int playerClass = 0;
    int currentAct = 0;
    int currentHp = 0;
    int maxHp = 0;
    int gold = 0;
    int maxEnergy = 0;
    int drawCount = 0;
    bool isResurrected = false;
    std::optional<std::vector<RelicData>> relicDataList;
    std::optional<std::vector<std::string>> baseLibraryCardList;
    std::optional<MapStateData> mapStateData;
    std::optional<EventSaveData> eventSaveData;
    std::optional<std::vector<CurseData>> curseDataList;
    std::optional<CardWeightDictionary> cardWeightDictionary;
    std::optional<std::vector<CardBuildData>> buildCardDataList;
    bool hasTimeCapsule = false;

    engine::Json ToJson() const;
    static GameData FromJson(const engine::Json& json);
    bool operator==(const GameData&) const = default;
};

struct CardData {
    CardData(std::optional<std::string> cardName, bool unlocked)
        : cardName(std::move(cardName)), isUnlocked(unlocked) {}

    bool isBlocked = false;
    bool isUpgraded = false;
    std::optional<std::string> cardName;
    bool isUnlocked;

    engine::Json ToJson() const;
    static CardData FromJson(const engine::Json& json);
    bool operator==(const CardData&) const = default;
};

// The player's card collection.
struct CardsData {
    std::optional<std::vector<CardData>> cardDataList;

    engine::Json ToJson() const;
    static CardsData FromJson(const engine::Json& json);
    bool operator==(const CardsData&) const = default;
};

// Progress of one achievement. Paired with the definitions by position; the title is only the
// text shown when it was written.
struct AchievementSaveData {
    AchievementSaveData(std::optional<std::string> title, int currentProgress)
        : title(std::move(title)), currentProgress(currentProgress) {}

    std::optional<std::string> title;
    int currentProgress;

    engine::Json ToJson() const;
    static AchievementSaveData FromJson(const engine::Json& json);
    bool operator==(const AchievementSaveData&) const = default;

    static engine::Json ListToJson(const std::vector<AchievementSaveData>& list);
    static std::vector<AchievementSaveData> ListFromJson(const engine::Json& array);
};

// The four stored texts gathered for the clipboard export and the map-node log line; the only
// record written indented.
struct CustomData {
    std::string gameDataJson;
    std::string playerDataJson;
    std::string achievementDataJson;
    std::string cardDataJson;

    // Reads the texts from the store; absent keys give empty texts.
    static CustomData FromStore();
    engine::Json ToJson() const;
    std::string ToIndentedJson() const;
};

// A class's starting values, a content asset at "ClassProperties/" + the class's member name.
// The starting cards are listed by card name; the deck resolves them.
struct ClassProperties {
    int playerClass = 0;
    int startingEnergy = 0;
    int startingHP = 0;
    int startingGold = 0;
    int baseDrawCount = 0;
    std::vector<std::string> startingCards;
    std::vector<std::string> buildNames;

    // Throws engine::ContentError naming the file and the field when the asset is malformed.
    static std::shared_ptr<ClassProperties> LoadAsset(const engine::AssetFile& file);
    static constexpr std::string_view kExtension = ".json";
};

}  // namespace mb
