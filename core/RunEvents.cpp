#include "core/RunEvents.hpp"

namespace mb {

void RunEvents::Initialize() {}

void RunEvents::InitializeDictionary() {}

std::vector<std::string> RunEvents::InitializeAvailableLists() {
    return {};
}

std::optional<std::vector<std::string>> RunEvents::AvailableEvents() const {
    return std::nullopt;
}

std::vector<EventTextTarget> RunEvents::LocalisableEvents() const {
    return {};
}

RunEvents& RunEvents::Current() {
    static RunEvents absent;
    return current ? *current : absent;
}

void RunEvents::Install(std::shared_ptr<RunEvents> runEvents) {
    current = std::move(runEvents);
}

}  // namespace mb
