/*
 * Tracks progress towards a target, capped there, and saves the achievement data when the target
 * is reached. Progress short of it changes only memory here.
 */
#include "meta/Achievement.hpp"

#include <algorithm>
#include <utility>

#include "core/SaveLoadManager.hpp"

namespace mb {

Achievement::Achievement(std::string title, int targetProgress, int currentProgress)
    : title(std::move(title)), targetProgress(targetProgress), currentProgress(currentProgress) {}

// Adds to the count: at 8 of 10, reporting 5 gives 10 and saves.
void Achievement::ReportProgress(int amount) {
    if (IsComplete()) return;
    currentProgress = std::min(targetProgress, currentProgress + amount);
    if (IsComplete()) EarnAchievement();
}

// Takes a total, not an increment, and never lowers progress: at 8, a total of 5 changes nothing.
void Achievement::CheckAmount(int amount) {
    if (currentProgress >= amount || IsComplete()) return;
    if (amount >= targetProgress) {
        currentProgress = targetProgress;
        EarnAchievement();
        return;
    }
    currentProgress = amount;
}

void Achievement::EarnAchievement() const {
    SaveLoadManager::Get().SaveAchievementData();
}

std::string Achievement::ShownTitle() const {
    const std::string target = std::to_string(targetProgress);
    std::string shown;
    for (const char c : title) {
        if (c == '[')
            shown += target;
        else
            shown += c;
    }
    return shown;
}

}  // namespace mb
