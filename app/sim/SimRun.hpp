#pragma once
// One simulated run: the game booted headless on a fresh store with the device clock fixed, a run
// of one class started as a player starts it, and the run bot playing map, fights, rewards and
// sites until the player dies or the third act's boss falls. Every save of the run record is
// hashed into the run's digest and every saved record is read back and compared. Test tooling.
#include <chrono>
#include <cstdint>
#include <string>

namespace mb::sim {

struct RunSetup {
    int playerClass = 0;
    long long seed = 1;
    int difficulty = 0;
    bool fast = false;
    bool daily = false;
    std::string dataDir;  // the store's folder; its old store is removed first
    std::string contentDir = "content";
    long long maxFrames = 3000000;
    std::chrono::system_clock::time_point date;
};

struct RunOutcome {
    bool passed = false;
    std::string result;  // "won", "died" or "failed"
    std::string fault;
    int act = 0;  // the act the run ended in, from 1
    int nodes = 0;
    int score = 0;
    long long frames = 0;
    int fights = 0;
    std::uint64_t digest = 0;
};

class SimRun {
public:
    // The day the device clock shows when no date is given.
    static constexpr int DEFAULT_YEAR = 2026;
    static constexpr unsigned DEFAULT_MONTH = 3;
    static constexpr unsigned DEFAULT_DAY = 14;

    // Noon UTC of a "YYYY-MM-DD" date; false for anything else.
    static bool ParseDate(const std::string& text, std::chrono::system_clock::time_point& out);
    static std::chrono::system_clock::time_point DefaultDate();
    static RunOutcome Run(const RunSetup& setup);
};

}  // namespace mb::sim
