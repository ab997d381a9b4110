#pragma once
// The simulator's bot: plays the game headless through the same entry points a player uses and
// watches for the faults a player would meet: an exception, a screen that never unlocks (a
// soft-lock), or saves that do not read back.
#include <string>
#include <vector>

#include "engine/Component.hpp"

namespace mb::sim {

struct SimReport {
    std::vector<std::string> faults;
    long long frames = 0;
    bool reachedMenu = false;
    // Screens the bot saw settle, in order ("MAINMENU", "MAP", ...).
    std::vector<std::string> visited;
};

class SimBot : public engine::Component {
    ENGINE_COMPONENT(SimBot)
public:
    // Frames the global lock may stay taken before the run counts as soft-locked.
    long long lockBudget = 60 * 30;
    int playerClass = 0;

    void Update() override;
    static SimReport& Report();

private:
    // The next step of the bot's run, taken once the screen has settled.
    void Act();

    long long lockedSince_ = -1;
    int step_ = 0;
};

// Every stored record must read back as its record; returns the faults found.
std::vector<std::string> CheckStoredRecords();

}  // namespace mb::sim
