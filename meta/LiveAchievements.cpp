/*
 * Answers the Achievements interface from two sources. Titles come from the definitions that
 * AchievementData loads, while progress and completion come from AchievementManager's static
 * table, which InitializeDictionary fills from those definitions. Reports of progress go to the
 * manager's instance.
 */
#include "meta/LiveAchievements.hpp"

#include "engine/GameObject.hpp"
#include "meta/AchievementData.hpp"
#include "meta/AchievementManager.hpp"

namespace mb {

std::vector<std::string> LiveAchievements::Titles() const {
    std::vector<std::string> titles;
    for (const auto& definition : AchievementData::LoadAll())
        titles.push_back(definition->title);
    return titles;
}

void LiveAchievements::InitializeDictionary() {
    AchievementManager::InitializeDictionary(AchievementData::LoadAll());
}

std::optional<std::vector<AchievementSaveData>> LiveAchievements::Progress() const {
    // No value means the table has not been built yet, which a caller must not take for an empty
    // list of achievements.
    if (!AchievementManager::isDictionaryBuilt) return std::nullopt;
    std::vector<AchievementSaveData> progress;
    for (const auto& [key, achievement] : AchievementManager::achievementDictionary)
        progress.emplace_back(achievement.title, achievement.currentProgress);
    return progress;
}

void LiveAchievements::ReportProgress(std::string_view event, int amount) {
    if (AchievementManager* manager = AchievementManager::instance.get())
        manager->ReportAchievementProgress(event, amount);
}

void LiveAchievements::CheckProgress(std::string_view event, int amount) {
    if (AchievementManager* manager = AchievementManager::instance.get())
        manager->CheckAchievementProgress(event, amount);
}

bool LiveAchievements::IsComplete(std::string_view key) const {
    // A key that is not in the table counts as not complete.
    const Achievement* achievement = AchievementManager::Find(key);
    return achievement && achievement->IsComplete();
}

std::vector<TitleTarget> LiveAchievements::LocalisableTitles() const {
    std::vector<TitleTarget> targets;
    // Each target pairs a definition's name with a setter. The setter holds its own copy of the
    // pointer, so it can be called after this loop has ended.
    for (const auto& definition : AchievementData::LoadAll())
        targets.push_back(
            {definition->name, [definition](const std::string& title) { definition->title = title; }});
    return targets;
}

void LiveAchievements::CreateManager() {
    engine::GameObject::Create("AchievementManager")->AddComponent<AchievementManager>();
}

}  // namespace mb
