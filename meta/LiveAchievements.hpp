#pragma once
// LiveAchievements: the saves', the language's and the fight code's view of the achievements,
// answered by AchievementManager's table and, for the fight's reports, its instance in the player
// scene (no instance, no counting). Installed at boot.
#include "core/Achievements.hpp"

namespace mb {

class LiveAchievements final : public Achievements {
public:
    std::vector<std::string> Titles() const override;
    void InitializeDictionary() override;
    std::optional<std::vector<AchievementSaveData>> Progress() const override;
    void ReportProgress(std::string_view event, int amount) override;
    void CheckProgress(std::string_view event, int amount) override;
    bool IsComplete(std::string_view key) const override;
    std::vector<TitleTarget> LocalisableTitles() const override;
    void CreateManager() override;
};

}  // namespace mb
