#include "core/Achievements.hpp"

namespace mb {

std::vector<std::string> Achievements::Titles() const {
    return {};
}

void Achievements::InitializeDictionary() {}

std::optional<std::vector<AchievementSaveData>> Achievements::Progress() const {
    return std::nullopt;
}

void Achievements::ReportProgress(std::string_view, int) {}

void Achievements::CheckProgress(std::string_view, int) {}

std::vector<TitleTarget> Achievements::LocalisableTitles() const {
    return {};
}

}  // namespace mb
