/*
 * Default answers when no achievement manager is installed: lists are empty, nothing is complete,
 * and reported events are dropped.
 */
#include "core/Achievements.hpp"

namespace mb {

std::vector<std::string> Achievements::Titles() const {
    return {};
}

void Achievements::InitializeDictionary() {}

std::optional<std::vector<AchievementSaveData>> Achievements::Progress() const {
    // No table at all, which callers can tell from an empty one.
    return std::nullopt;
}

void Achievements::ReportProgress(std::string_view, int) {}

void Achievements::CheckProgress(std::string_view, int) {}

bool Achievements::IsComplete(std::string_view) const {
    return false;
}

std::vector<TitleTarget> Achievements::LocalisableTitles() const {
    return {};
}

void Achievements::CreateManager() {}

}  // namespace mb
