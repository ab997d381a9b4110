#pragma once
// LiveRunEvents: the run's answer to the scene flow's event questions, over EventManager's
// statics: start-up, the event dictionary, the fresh list of a new run, the live list a save
// stores and the definitions the language writes into. At the run's end an event's bonus gold
// for its fight is forgotten, so a fight lost after it cannot hand the bonus to the first won
// fight of the next run.
#include "core/RunEvents.hpp"

namespace mb {

class LiveRunEvents final : public RunEvents {
public:
    void Initialize() override;
    void InitializeDictionary() override;
    std::vector<std::string> InitializeAvailableLists() override;
    std::optional<std::vector<std::string>> AvailableEvents() const override;
    std::vector<EventTextTarget> LocalisableEvents() const override;
    void RunEnded() override;
};

}  // namespace mb
