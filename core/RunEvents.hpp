#pragma once
// RunEvents: what the scene flow and the saves ask of the event sites' manager: its start-up, its
// dictionary, the fresh lists of a new run, the live list a save stores, and forgetting what an
// event left for its fight when the run ends. The event manager
// answers, through a view installed at boot; until then there are no events and a save leaves the
// stored list as it is.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Seam.hpp"
#include "core/TextTargets.hpp"

namespace mb {

class RunEvents : public Seam<RunEvents> {
public:
    virtual ~RunEvents() = default;

    // Start-up, step 5.
    virtual void Initialize();
    // EventManager.InitializeDictionary, before the run record loads.
    virtual void InitializeDictionary();
    // EventManager.InitializeAvailableEventLists for a new run record.
    virtual std::vector<std::string> InitializeAvailableLists();
    // EventManager.availableEvents; nullopt without an event manager.
    virtual std::optional<std::vector<std::string>> AvailableEvents() const;
    // The event definitions the language writes their texts into.
    virtual std::vector<EventTextTarget> LocalisableEvents() const;
    // The run is over (the game-over transition).
    virtual void RunEnded();
};

}  // namespace mb
