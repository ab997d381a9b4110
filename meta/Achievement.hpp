#pragma once
// Achievement: one entry of the achievement table, its title, target and the progress counted
// towards it over every run. Owned by AchievementManager's table.
#include <string>

namespace mb {

class Achievement {
public:
    Achievement(std::string title, int targetProgress, int currentProgress);

    std::string title;
    int targetProgress = 0;
    int currentProgress = 0;

    bool IsComplete() const { return currentProgress == targetProgress; }
    // Cumulative progress: adds `amount`, up to the target; reaching it saves the record.
    void ReportProgress(int amount);
    // Best-value progress: keeps the highest `amount` seen, up to the target; reaching it saves.
    void CheckAmount(int amount);
    // Stores the achievement record (every achievement's progress).
    void EarnAchievement() const;
    // The title with every "[" replaced by the target number.
    std::string ShownTitle() const;
};

}  // namespace mb
