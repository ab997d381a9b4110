/*
 * Builds the static achievement table and turns fight events into progress on its entries. Start
 * subscribes three methods to the event bus by name; each passes its value on to
 * ReportAchievementProgress or CheckAchievementProgress, and both look the entry up with Get.
 * InitializeDictionary has to run before the first event, since Get throws for a key the table
 * lacks. The table is static and so outlives the component, which registers itself as instance in
 * Awake and withdraws in OnDestroy.
 */
#include "meta/AchievementManager.hpp"

#include <algorithm>

#include "combat/PlayerManager.hpp"
#include "core/ObserverManager.hpp"
#include "core/SaveLoadManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "meta/AchievementData.hpp"

namespace mb {
namespace {
using Event = ObserverManager::EventType;
}  // namespace

const engine::MethodTable& AchievementManager::Methods() const {
    // Ties the names that Start hands to the bus to the member functions, so a name must be
    // spelled the same in both places. As a function static it is built once, on the first call,
    // on top of the base class's entries.
    static const engine::MethodTable table =
        engine::MethodTable(Component::Methods())
            .Add("IncrementCardDepleteCount", &AchievementManager::IncrementCardDepleteCount)
            .Add("CheckSingleTurnArmorAmount", &AchievementManager::CheckSingleTurnArmorAmount)
            .Add("IncrementKilledEnemyCount", &AchievementManager::IncrementKilledEnemyCount);
    return table;
}

void AchievementManager::InitializeDictionary(
    const std::vector<std::shared_ptr<AchievementData>>& definitions) {
    // Position alone links stored progress to a definition: with 5 and 9 stored, a new definition
    // that loads first would take the 5 and push the others along by one.
    const std::vector<AchievementSaveData>& stored = SaveLoadManager::Get().achievementSaveDataList;
    std::vector<std::pair<std::string, Achievement>> table;
    for (size_t i = 0; i < definitions.size(); ++i) {
        const AchievementData& definition = *definitions[i];
        if (std::any_of(table.begin(), table.end(),
                        [&](const auto& entry) { return entry.first == definition.name; }))
            throw engine::ContentError("Achievements: two definitions of \"" + definition.name + "\"");
        // A target lowered in the content since the progress was stored still completes.
        const int progress =
            i < stored.size() ? std::min(stored[i].currentProgress, definition.targetProgress) : 0;
        table.emplace_back(definition.name,
                           Achievement(definition.title, definition.targetProgress, progress));
    }
    // Replaced only once the loop has finished, so a duplicate name that throws leaves the old
    // table as it was. Pointers and references obtained earlier from Find or Get are no longer
    // valid after this.
    achievementDictionary = std::move(table);
    isDictionaryBuilt = true;
}

Achievement* AchievementManager::Find(std::string_view key) {
    for (auto& [name, achievement] : achievementDictionary)
        if (name == key) return &achievement;
    return nullptr;
}

Achievement& AchievementManager::Get(std::string_view key) {
    if (Achievement* achievement = Find(key)) return *achievement;
    throw engine::ContentError("Achievements: no definition for the progress key \"" + std::string(key) +
                               "\"");
}

void AchievementManager::Awake() {
    instance = this;
}

void AchievementManager::Start() {
    ObserverManager& bus = ObserverManager::GetInstance();
    bus.AddObserver(ObserverManager::Key(Event::ONCARDDEPLETED), "IncrementCardDepleteCount", &gameObject());
    bus.AddObserver(ObserverManager::Key(Event::ENDOFPLAYERTURN2), "CheckSingleTurnArmorAmount",
                    &gameObject());
    bus.AddObserver(ObserverManager::Key(Event::ONENEMYDEATH), "IncrementKilledEnemyCount", &gameObject());
}

void AchievementManager::OnDestroy() {
    // Another component may have taken over instance in its own Awake; that registration must
    // survive the end of this one.
    if (instance.get() == this) instance = {};
}

void AchievementManager::ReportAchievementProgress(std::string_view achievementName, int amount) {
    Get(achievementName).ReportProgress(amount);
}

void AchievementManager::CheckAchievementProgress(std::string_view achievementName, int amount) {
    Get(achievementName).CheckAmount(amount);
}

void AchievementManager::IncrementCardDepleteCount() {
    ReportAchievementProgress(DEPLETE_EVENT, 1);
}

// Posted after the hand was discarded and before the enemies act: the armor the turn ends with.
void AchievementManager::CheckSingleTurnArmorAmount() {
    if (const PlayerManager* player = PlayerManager::instance.get())
        CheckAchievementProgress(SINGLE_ARMOR_EVENT, player->currentArmor);
}

void AchievementManager::IncrementKilledEnemyCount() {
    ReportAchievementProgress(ENEMY_KILL_EVENT, 1);
}

}  // namespace mb
