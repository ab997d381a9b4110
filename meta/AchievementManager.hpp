#pragma once
// AchievementManager: keeps the achievement table for the whole application and counts progress
// into it. The table (static) is built at start-up and after a language change from the
// definitions and the stored progress. The component lives in the player scene, so only during a
// run: it listens to the fight events that count and receives the fight code's direct reports.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "meta/Achievement.hpp"

namespace mb {

struct AchievementData;

class AchievementManager : public engine::Component {
    ENGINE_COMPONENT(AchievementManager)
public:
    static constexpr std::string_view DEPLETE_EVENT = "DepleteEvent";
    static constexpr std::string_view ENEMY_KILL_EVENT = "EnemyKillEvent";
    static constexpr std::string_view SINGLE_ARMOR_EVENT = "SingleArmorEvent";

    static inline engine::Ref<AchievementManager> instance;
    // Key -> entry, in the definitions' load order: the stored list is written in this order.
    static inline std::vector<std::pair<std::string, Achievement>> achievementDictionary;
    // The table has been built at least once.
    static inline bool isDictionaryBuilt = false;

    // Rebuilds the table: definition i takes the progress of entry i of the stored list
    // (SaveLoadManager::achievementSaveDataList), or 0 beyond its end.
    static void InitializeDictionary(const std::vector<std::shared_ptr<AchievementData>>& definitions);
    // The entry of a key; null when the table has none.
    static Achievement* Find(std::string_view key);
    // The entry of a reported key; a key without a definition is a content error.
    static Achievement& Get(std::string_view key);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    const engine::MethodTable& Methods() const override;

    void ReportAchievementProgress(std::string_view achievementName, int amount);
    void CheckAchievementProgress(std::string_view achievementName, int amount);
    void IncrementCardDepleteCount();
    void CheckSingleTurnArmorAmount();
    void IncrementKilledEnemyCount();
};

}  // namespace mb
