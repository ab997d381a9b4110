#pragma once
// SaveLoadManager: owns the live save records and moves them between memory and the preferences
// store. It loads or creates each record at start-up, writes each under its key when asked,
// builds the run record of a new run, snapshots the whole run when a site is left, merges the
// owned cards with the catalogue and ends a run. A single instance of the base scene, reached
// through `instance`, set in its creation step.
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/SaveRecords.hpp"
#include "core/StoredText.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/Random.hpp"

namespace mb {

// A store that keeps failing to read: loading stops rather than let a fresh record replace a
// stored one.
class SaveStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SaveLoadManager : public engine::Component {
    ENGINE_COMPONENT(SaveLoadManager)
public:
    static inline engine::Ref<SaveLoadManager> instance;
    // The base scene's instance; a programming error when there is none.
    static SaveLoadManager& Get();

    static constexpr std::string_view settingsDataKey = "settingsData";
    static constexpr std::string_view playerDataKey = "playerData";
    static constexpr std::string_view gameDataKey = "gameData";
    static constexpr std::string_view ownedCardsDataKey = "ownedCardsData";
    static constexpr std::string_view achievementDataKey = "achievementData";
    static constexpr std::string_view tutorialStateKey = "tutorialState";
    static constexpr std::string_view resetVersionKey = "resetVersion";
    static constexpr std::string_view resetVersion = "beta8";
    // Where a stored text that does not read as its record is kept, after the record's key.
    static constexpr std::string_view unreadableSuffix = "_unreadable";
    static constexpr int MAP_SEED_RANGE = 10000;
    // A read the store fails (locked by another program, an I/O error) is tried this often before
    // the load stops with an error naming the store; it never counts as an absent key.
    static constexpr int STORE_READ_ATTEMPTS = 3;

    GameData gameData;
    PlayerData playerData;
    std::vector<AchievementSaveData> achievementSaveDataList;
    SettingsSaveData settingsSaveData{0, 0, 1, false};
    int tutorialState = 1;
    std::vector<int> mapSeedList;

    void Awake() override;

    void LoadSettingsData();
    void LoadPlayerData();
    void LoadGameData();
    void LoadTutorialState();
    void LoadAchievementData();
    std::vector<CardData> LoadOwnedCardsData();

    // Each writes one key; false when nothing was written: the store refused the write (the old
    // value stays), there is no deck whose collection could be written, or the key holds a text
    // that did not read and could not be kept under its side key.
    bool SaveSettingsData();
    bool SavePlayerData();
    bool SaveGameDataJson();
    bool SaveOwnedCardsData();
    bool SaveAchievementData();
    bool SaveTutorialState();

    void InitializeGameData();
    void InitializeClass();
    void InitializeGameMode();
    void SaveGameData();
    void RefreshMapData();
    void ActFinished();
    void ResetGameData();

    int GetNewMapSeed() const;
    int GetNewVisualMapSeed();

    template <class T>
    static void Shuffle(std::vector<T>& list) {
        for (size_t i = 0; i + 1 < list.size(); ++i) {
            const auto j = static_cast<size_t>(
                engine::Random::Range(static_cast<int>(i), static_cast<int>(list.size())));
            std::swap(list[i], list[j]);
        }
    }

private:
    std::optional<engine::Json> ReadStored(std::string_view key, StoredShape shape);
    bool Store(std::string_view key, const engine::Json& json);
    bool MayReplace(std::string_view key);

    // The moment up to which play time is already in playerData.timeElapsed; in memory only.
    float playTimeCountedUntil = 0;
    // Unreadable stored texts whose copy to the side key failed, by key: until a copy succeeds,
    // the only copy is the one under the key, and no write may replace it.
    std::vector<std::pair<std::string, std::string>> uncopiedUnreadable;
};

}  // namespace mb
