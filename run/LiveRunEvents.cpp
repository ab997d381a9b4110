/*
 * Forwards the event questions of a run to the static data of EventManager, EventData and
 * EncounterManager, so the object itself holds no state.
 */
#include "run/LiveRunEvents.hpp"

#include "core/LanguageManager.hpp"
#include "core/SaveLoadManager.hpp"
#include "run/EncounterManager.hpp"
#include "run/EventManager.hpp"

namespace mb {

void LiveRunEvents::Initialize() {
    EventManager::Initialize();
}

void LiveRunEvents::InitializeDictionary() {
    EventManager::InitializeDictionary();
}

std::vector<std::string> LiveRunEvents::InitializeAvailableLists() {
    return EventManager::InitializeAvailableEventLists();
}

std::optional<std::vector<std::string>> LiveRunEvents::AvailableEvents() const {
    // nullopt tells the caller that no list exists yet, which differs from a list that is empty.
    if (!SaveLoadManager::instance || EventManager::eventDictionary.empty()) return std::nullopt;
    return EventManager::AvailableEvents();
}

std::vector<EventTextTarget> LiveRunEvents::LocalisableEvents() const {
    // The language loads before the run record builds the dictionary; the definitions are the same
    // shared objects either way.
    std::vector<EventTextTarget> targets;
    for (const std::shared_ptr<EventData>& data : EventData::LoadAll()) {
        // The counts tell the caller how many texts the event needs. The callback holds the shared
        // pointer, so the definition lives as long as the target does.
        targets.push_back({data->name, data->buttonString.size(), data->resultString.size(),
                           [data](const EventLanguageData& texts) {
                               data->titleString = texts.title;
                               data->eventString = texts.eventString;
                               // If there are fewer texts than buttons, at() throws after the
                               // title and event text have been replaced; surplus texts are
                               // ignored.
                               for (size_t i = 0; i < data->buttonString.size(); ++i)
                                   data->buttonString[i] = texts.buttonStrings.at(i);
                               for (size_t i = 0; i < data->resultString.size(); ++i)
                                   data->resultString[i] = texts.resultStrings.at(i);
                           }});
    }
    return targets;
}

void LiveRunEvents::RunEnded() {
    EncounterManager::customCase.clear();
}

}  // namespace mb
