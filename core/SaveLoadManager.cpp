#include "core/SaveLoadManager.hpp"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <thread>
#include <utility>

#include "core/Achievements.hpp"
#include "core/CardCatalogue.hpp"
#include "core/FightView.hpp"
#include "core/MasterManager.hpp"
#include "core/PlayerView.hpp"
#include "core/RandomManager.hpp"
#include "core/RunEvents.hpp"
#include "core/Sound.hpp"
#include "engine/Device.hpp"
#include "engine/Json.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "engine/Resources.hpp"
#include "engine/Time.hpp"

namespace mb {

using engine::Json;
using engine::Prefs;

namespace {

// The daily challenge that starts the run with the cursed relics.
constexpr int CURSE_CHALLENGE_ID = 3;
constexpr int ENCOUNTER_ACTS = 3;
// Health above any maximum: the run's load caps it, so the player starts at full health.
constexpr int FULL_HEALTH_MARKER = 1000;
// An act after which the run still refills the player's health.
constexpr int LAST_REFILLED_ACT = 4;

constexpr auto STORE_RETRY_PAUSE = std::chrono::milliseconds(50);

// Reads a value, retrying what the store fails to read. A read error must never pass for an
// absent key: that would wipe the store (the reset marker) or build a fresh record that the next
// save writes over the real one.
template <class Read>
auto ReadRetried(std::string_view key, const Read& read) {
    for (int attempt = 1;; ++attempt) {
        if (auto value = read()) return std::move(*value);
        if (attempt == SaveLoadManager::STORE_READ_ATTEMPTS)
            throw SaveStoreError("cannot read the save store '" + Prefs::Path() + "': '" + std::string(key) +
                                 "' failed " + std::to_string(attempt) +
                                 " times; loading stops so that no save is replaced");
        std::this_thread::sleep_for(STORE_RETRY_PAUSE);
    }
}

std::string ReadText(std::string_view key) {
    return ReadRetried(key, [key] { return Prefs::TryGetString(key); });
}

int ReadInt(std::string_view key, int defaultValue) {
    return ReadRetried(key, [key, defaultValue] { return Prefs::TryGetInt(key, defaultValue); });
}

// Each level counts as at least 1: a stored level of 0 reads as 1, and the grant for earlier
// levels must not go below nothing.
int UpgradePointsForLevels(const PlayerData& p) {
    const auto counted = [](int level) { return std::max<std::int64_t>(level, 1); };
    return SaturatedInt(counted(p.level) + counted(p.warlockLevel) + counted(p.paladinLevel) - 3);
}

// The version text is a plain decimal number such as "1.57".
float VersionNumber(const std::string& version) {
    float value = 0;
    const auto [end, ec] = std::from_chars(version.data(), version.data() + version.size(), value);
    if (ec != std::errc() || end != version.data() + version.size()) {
        engine::Log::Warning("SaveLoadManager: application version '" + version +
                             "' is not a decimal number");
        return 0;
    }
    return value;
}

bool UnlockedByRule(const CardSummary& card) {
    return card.isUnlocked && !card.isStartingCard;
}

std::string_view ClassMemberName(int playerClass) {
    if (playerClass < 0 || playerClass >= static_cast<int>(playerClassNames.size()))
        throw std::invalid_argument("SaveLoadManager: no class " + std::to_string(playerClass));
    return playerClassNames[static_cast<size_t>(playerClass)];
}

}  // namespace

SaveLoadManager& SaveLoadManager::Get() {
    SaveLoadManager* saves = instance.get();
    if (!saves) throw std::logic_error("the SaveLoadManager of the base scene is missing");
    return *saves;
}

void SaveLoadManager::Awake() {
    instance = this;
    mapSeedList = {2,  3,  5,  6,  9,  10, 11, 12, 13, 14, 15, 19, 20,
                   25, 26, 27, 28, 35, 38, 39, 40, 49, 50, 51, 52, 53};
}

void SaveLoadManager::LoadSettingsData() {
    if (const auto json = ReadStored(settingsDataKey, StoredShape::OBJECT)) {
        settingsSaveData = SettingsSaveData::FromJson(*json);
    } else {
        settingsSaveData = SettingsSaveData(0, 0, 1, false);
    }
    if (settingsSaveData.musicOption == 1) Sound::Current().MuteMusic();
}

void SaveLoadManager::LoadPlayerData() {
    if (ReadText(resetVersionKey) != resetVersion) {
        Shuffle(mapSeedList);
        // The wipe and the new marker go together: a store wiped but unmarked would be wiped
        // again, one marked but not wiped would keep records of another marker.
        Prefs::Transaction wipe;
        Prefs::DeleteAll();
        Prefs::SetString(resetVersionKey, resetVersion);
        // Start-up saves the settings (the default language) before this wipe; the settings in
        // use this launch must not exist in memory only.
        SaveSettingsData();
        if (wipe.Commit()) uncopiedUnreadable.clear();
    }

    if (const auto json = ReadStored(playerDataKey, StoredShape::OBJECT)) {
        playerData = PlayerData::FromJson(*json);
        if (!playerData.initialUpgradePointsAwarded) {
            playerData.initialUpgradePointsAwarded = true;
            playerData.availableUpgradePoints = UpgradePointsForLevels(playerData);
            SavePlayerData();
        }
    } else {
        playerData = PlayerData();
        playerData.initialUpgradePointsAwarded = true;
        playerData.level = 1;
        playerData.warlockLevel = 1;
        playerData.paladinLevel = 1;
        playerData.installVersion = VersionNumber(engine::Device::AppVersion());
    }

    if (!playerData.dailyChallengeDifficulties)
        playerData.dailyChallengeDifficulties = std::vector<int>(PlayerData::DAILY_CHALLENGE_DAYS, 0);
}

void SaveLoadManager::LoadGameData() {
    RunEvents::Current().InitializeDictionary();
    if (const auto json = ReadStored(gameDataKey, StoredShape::OBJECT)) {
        gameData = GameData::FromJson(*json);
        if (!gameData.cardWeightDictionary) gameData.cardWeightDictionary.emplace();
        if (!gameData.buildCardDataList) gameData.buildCardDataList.emplace();
    } else {
        InitializeGameData();
    }
}

void SaveLoadManager::InitializeGameData() {
    GameData fresh;
    fresh.curseDataList.emplace();
    fresh.baseLibraryCardList.emplace();
    fresh.currentAct = 0;
    EventSaveData events;
    events.availableEvents = RunEvents::Current().InitializeAvailableLists();
    fresh.eventSaveData = std::move(events);
    fresh.difficultyLocked = false;
    fresh.isResurrected = false;
    fresh.mapStateData.emplace();
    fresh.normalEncountersCount = std::vector<int>(ENCOUNTER_ACTS, 0);
    fresh.eventEncountersCount = std::vector<int>(ENCOUNTER_ACTS, 0);
    fresh.eliteEncountersCount = std::vector<int>(ENCOUNTER_ACTS, 0);
    fresh.cardWeightDictionary.emplace();
    fresh.buildCardDataList.emplace();
    gameData = std::move(fresh);

    gameData.mapStateData->seed = GetNewMapSeed();
    gameData.mapStateData->visualSeed = GetNewVisualMapSeed();
    gameData.mapStateData->nodeIds.emplace();

    gameData.difficultyLevel = settingsSaveData.difficultyLevel;
    gameData.gameMode = static_cast<int>(GameMode::CLASSIC);

    Prefs::Transaction transaction;
    SaveGameDataJson();
    SavePlayerData();  // the visual-seed index moved
    if (!transaction.Commit()) engine::Log::Error("SaveLoadManager: the fresh run record was not stored");
}

void SaveLoadManager::LoadTutorialState() {
    tutorialState = ReadInt(tutorialStateKey, 1);
}

void SaveLoadManager::LoadAchievementData() {
    if (const auto json = ReadStored(achievementDataKey, StoredShape::ARRAY)) {
        achievementSaveDataList = AchievementSaveData::ListFromJson(*json);
    } else {
        achievementSaveDataList.clear();
        for (std::string& title : Achievements::Current().Titles())
            achievementSaveDataList.emplace_back(std::move(title), 0);
    }
    Achievements::Current().InitializeDictionary();
}

std::vector<CardData> SaveLoadManager::LoadOwnedCardsData() {
    const auto json = ReadStored(ownedCardsDataKey, StoredShape::OBJECT);
    if (!json) {
        std::vector<CardData> owned;
        for (const CardSummary& card : CardCatalogue::Current().Definitions())
            if (!card.isHandicap) owned.emplace_back(card.name, UnlockedByRule(card));
        CardsData record;
        record.cardDataList = owned;
        Store(ownedCardsDataKey, record.ToJson());
        return owned;
    }

    std::vector<CardData> owned = CardsData::FromJson(*json).cardDataList.value_or(std::vector<CardData>{});
    // Catalogue cards not yet in the stored list (content added since) go at its end. Stored
    // entries whose card no longer exists stay.
    const std::vector<CardSummary> catalogue = CardCatalogue::Current().Catalogue();
    std::vector<bool> stored(catalogue.size(), false);
    for (const CardData& card : owned) {
        for (size_t i = 0; i < catalogue.size(); ++i) {
            if (!stored[i] && card.cardName == catalogue[i].name) {
                stored[i] = true;
                break;
            }
        }
    }
    for (size_t i = 0; i < catalogue.size(); ++i)
        if (!stored[i]) owned.emplace_back(catalogue[i].name, UnlockedByRule(catalogue[i]));
    return owned;
}

bool SaveLoadManager::SaveSettingsData() {
    return Store(settingsDataKey, settingsSaveData.ToJson());
}

bool SaveLoadManager::SavePlayerData() {
    return Store(playerDataKey, playerData.ToJson());
}

bool SaveLoadManager::SaveGameDataJson() {
    return Store(gameDataKey, gameData.ToJson());
}

// Without a deck there is no collection to write, and an empty one would replace the stored
// collection.
bool SaveLoadManager::SaveOwnedCardsData() {
    std::optional<std::vector<CardData>> owned = CardCatalogue::Current().OwnedCards();
    if (!owned) return false;
    CardsData record;
    record.cardDataList = std::move(owned);
    return Store(ownedCardsDataKey, record.ToJson());
}

// Without a live achievement table the list as last loaded or saved is written again.
bool SaveLoadManager::SaveAchievementData() {
    if (auto progress = Achievements::Current().Progress()) achievementSaveDataList = std::move(*progress);
    return Store(achievementDataKey, AchievementSaveData::ListToJson(achievementSaveDataList));
}

// The stored JSON under a key, or nullopt for a fresh record. Text that does not read as its
// record must not stop start-up at every launch, nor be lost when the fresh record is written
// over it, so it is logged and kept under a side key first.
std::optional<Json> SaveLoadManager::ReadStored(std::string_view key, StoredShape shape) {
    std::string text = ReadText(key);
    // Whatever the key holds now is what a write would replace.
    std::erase_if(uncopiedUnreadable, [key](const auto& entry) { return entry.first == key; });
    if (text.empty()) return std::nullopt;
    std::string error;
    std::optional<Json> json = StoredText::Parse(text, shape, &error);
    if (json) return json;

    const std::string sideKey = std::string(key) + std::string(unreadableSuffix);
    if (Prefs::SetString(sideKey, text)) {
        engine::Log::Exception("stored '" + std::string(key) + "' is unreadable (" + error +
                                   "); kept under '" + sideKey + "', continuing with a fresh record",
                               "SaveLoadManager");
    } else {
        engine::Log::Exception("stored '" + std::string(key) + "' is unreadable (" + error +
                                   ") and could not be kept under '" + sideKey +
                                   "'; it stays under its key, and the fresh record in use is not written "
                                   "over it",
                               "SaveLoadManager");
        uncopiedUnreadable.emplace_back(std::string(key), std::move(text));
    }
    return std::nullopt;
}

// A key whose unreadable text is not yet kept elsewhere gets another try at the side copy first.
// The entry stays until the key is read again: the copy may be part of a save that is rolled
// back, and then the next save must copy again, which it sees in the side key.
bool SaveLoadManager::MayReplace(std::string_view key) {
    const auto it = std::find_if(uncopiedUnreadable.begin(), uncopiedUnreadable.end(),
                                 [key](const auto& entry) { return entry.first == key; });
    if (it == uncopiedUnreadable.end()) return true;
    const std::string sideKey = std::string(key) + std::string(unreadableSuffix);
    if (Prefs::GetString(sideKey) == it->second) return true;
    if (Prefs::SetString(sideKey, it->second)) {
        engine::Log::Warning("SaveLoadManager: the unreadable '" + std::string(key) +
                             "' is now kept under '" + sideKey + "'");
        return true;
    }
    engine::Log::Error("SaveLoadManager: '" + std::string(key) +
                       "' not written: it holds the only copy of an unreadable text");
    return false;
}

// The store logs a refused write with its key and keeps the old value.
bool SaveLoadManager::Store(std::string_view key, const Json& json) {
    Prefs::Transaction transaction;
    return MayReplace(key) && Prefs::SetString(key, engine::WriteJson(json)) && transaction.Commit();
}

bool SaveLoadManager::SaveTutorialState() {
    return Prefs::SetInt(tutorialStateKey, tutorialState);
}

void SaveLoadManager::InitializeClass() {
    const std::string path = "ClassProperties/" + std::string(ClassMemberName(gameData.playerClass));
    const std::shared_ptr<ClassProperties> props = engine::Resources::Load<ClassProperties>(path);
    if (!props) throw engine::ContentError(path + ": no such class asset");

    gameData.maxEnergy = props->startingEnergy;
    gameData.maxHp = props->startingHP;
    gameData.currentHp = gameData.maxHp;
    gameData.gold = props->startingGold;
    gameData.drawCount = props->baseDrawCount;

    std::vector<RelicData>& relics = gameData.relicDataList.emplace();
    if (gameData.playerClass == Stored(PlayerClass::WARRIOR)) {
        relics.emplace_back(Stored(RelicType::COGWHEEL), 0);
    } else if (gameData.playerClass == Stored(PlayerClass::PALADIN)) {
        relics.emplace_back(Stored(RelicType::HOLYSYMBOL), 0);
        relics.emplace_back(Stored(RelicType::BOOKOFPRAYERS), 0);
    }

    gameData.baseLibraryCardList = props->startingCards;
}

void SaveLoadManager::InitializeGameMode() {
    if (gameData.gameMode != static_cast<int>(GameMode::DAILY_CHALLENGE)) return;
    if (!MasterManager::instance)
        throw std::logic_error("SaveLoadManager: a daily run needs the MasterManager");
    const std::vector<int>& ids = MasterManager::instance->activeDailyChallengeIds;
    gameData.activeDailyChallengeIds = ids;

    if (std::find(ids.begin(), ids.end(), CURSE_CHALLENGE_ID) == ids.end()) return;
    if (!gameData.relicDataList) gameData.relicDataList.emplace();
    for (const auto& [type, x] : {std::pair{Stored(RelicType::ALHAZREDSRING), 0},
                                  {Stored(RelicType::CURSEDCHEST), 1},
                                  {Stored(RelicType::CURSEDCROWN), 0},
                                  {Stored(RelicType::CURSEDRING), 0},
                                  {Stored(RelicType::HEXBAG), 0},
                                  {Stored(RelicType::RAVENSDIADEM), 0},
                                  {Stored(RelicType::RITUALCANDLE), 0}})
        gameData.relicDataList->emplace_back(type, x);
    gameData.currentHp = FULL_HEALTH_MARKER;
}

void SaveLoadManager::SaveGameData() {
    // Every record of a run save reaches the store in one transaction: a kill or a failed write
    // halfway leaves the save before it whole, never a run from one save with a player from another.
    Prefs::Transaction transaction;
    PlayerView& livePlayer = PlayerView::Current();
    if (const std::optional<LivePlayerStats> player = livePlayer.Stats()) {
        gameData.maxEnergy = player->baseMaxEnergy;
        gameData.maxHp = player->baseMaxHealth;
        gameData.currentHp = player->currentHealth;
        gameData.gold = player->goldAmount;
        gameData.drawCount = player->baseDrawCount;
    }

    if (const std::optional<int> act = FightView::Current().EncounterAct()) gameData.currentAct = *act;

    if (std::optional<std::vector<RelicData>> relics = livePlayer.Relics()) {
        for (size_t i = 0; i < relics->size(); ++i) {
            if ((*relics)[i].relicType != Stored(RelicType::CURSEDCHEST)) continue;
            livePlayer.SetRelicCounter(i, 0);
            (*relics)[i].X = 0;
        }
        gameData.relicDataList = std::move(*relics);
    }

    if (std::optional<std::vector<CurseData>> curses = livePlayer.Curses())
        gameData.curseDataList = std::move(*curses);

    if (std::optional<std::vector<std::string>> deck = CardCatalogue::Current().BaseLibraryNames())
        gameData.baseLibraryCardList = std::move(*deck);

    SaveOwnedCardsData();

    if (std::optional<std::vector<std::string>> events = RunEvents::Current().AvailableEvents()) {
        if (!gameData.eventSaveData) gameData.eventSaveData.emplace();
        gameData.eventSaveData->availableEvents = std::move(*events);
    }

    SaveAchievementData();

    if (tutorialState > 0) {
        tutorialState = 0;
        SaveTutorialState();
    }

    SaveGameDataJson();

    // Only the time since the last count is added. A run started or continued since then
    // restamped the MasterManager's starting time, which moves the count past the gap.
    const float now = engine::Time::time;
    if (MasterManager::instance && MasterManager::instance->startingTime > playTimeCountedUntil)
        playTimeCountedUntil = MasterManager::instance->startingTime;
    playerData.timeElapsed += now - playTimeCountedUntil;
    playTimeCountedUntil = now;

    SavePlayerData();
    if (!transaction.Commit())
        engine::Log::Error("SaveLoadManager: the run was not saved; the store keeps the save before it");
}

void SaveLoadManager::RefreshMapData() {
    if (!gameData.mapStateData) gameData.mapStateData.emplace();
    gameData.mapStateData->seed = GetNewMapSeed();
    gameData.mapStateData->visualSeed = GetNewVisualMapSeed();
    gameData.mapStateData->nodeIds = std::vector<int>{};
    SaveGameData();
}

void SaveLoadManager::ActFinished() {
    if (gameData.currentAct <= LAST_REFILLED_ACT) PlayerView::Current().RefillHealth();
    RefreshMapData();
}

void SaveLoadManager::ResetGameData() {
    if (gameData.hasTimeCapsule) {
        std::vector<int> candidates;
        for (const RelicData& relic : PlayerView::Current().Relics().value_or(std::vector<RelicData>{}))
            if (relic.relicType != Stored(RelicType::COGWHEEL) &&
                relic.relicType != Stored(RelicType::TIMECAPSULE))
                candidates.push_back(relic.relicType);
        if (candidates.empty()) {
            playerData.timeCapsuleRelicType = Stored(RelicType::NONE);
        } else {
            if (!RandomManager::instance)
                throw std::logic_error("SaveLoadManager: the run's end needs the RandomManager");
            const int count = static_cast<int>(candidates.size());
            const int index = RandomManager::instance->Range(0, count, RandomManager::RandomType::Loot);
            playerData.timeCapsuleRelicType = candidates.at(static_cast<size_t>(index));
        }
    } else {
        playerData.timeCapsuleRelicType = Stored(RelicType::NONE);
    }

    Prefs::Transaction transaction;
    SavePlayerData();
    // Progress made since the last run save (the last fight, a retire) would otherwise live
    // only in the achievement table.
    SaveAchievementData();
    if (MayReplace(gameDataKey)) Prefs::DeleteKey(gameDataKey);
    if (!transaction.Commit())
        engine::Log::Error("SaveLoadManager: the run's end was not stored; the store keeps the run");
}

int SaveLoadManager::GetNewMapSeed() const {
    return engine::Random::Range(0, MAP_SEED_RANGE);
}

int SaveLoadManager::GetNewVisualMapSeed() {
    if (mapSeedList.empty()) throw std::logic_error("SaveLoadManager: the visual-seed list is empty");
    const int count = static_cast<int>(mapSeedList.size());
    int& index = playerData.visualSeedIndex;
    // A stored index outside the list starts the walk again instead of reading past it.
    if (index < 0 || index >= count) index = 0;
    const int value = mapSeedList[static_cast<size_t>(index)];
    ++index;
    if (index >= count) index = 0;
    return value;
}

}  // namespace mb
