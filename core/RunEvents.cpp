/*
 * Fallback for a game with no event manager: start-up calls do nothing and new runs get an empty
 * event list.
 */
#include "core/RunEvents.hpp"

namespace mb {

void RunEvents::Initialize() {}

void RunEvents::InitializeDictionary() {}

std::vector<std::string> RunEvents::InitializeAvailableLists() {
    return {};
}

// Unlike an empty list, nullopt keeps SaveGameData from replacing the stored events.
std::optional<std::vector<std::string>> RunEvents::AvailableEvents() const {
    return std::nullopt;
}

std::vector<EventTextTarget> RunEvents::LocalisableEvents() const {
    return {};
}

void RunEvents::RunEnded() {}

}  // namespace mb
