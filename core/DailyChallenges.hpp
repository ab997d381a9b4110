#pragma once
// DailyChallenges: the day's place in the 21-day cycle of daily challenges and the two rule
// changes each slot switches on. MasterManager fixes the slot once at start-up from the UTC clock;
// the run set-up, the menu and the fight read the result from it.
#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace mb {

class DailyChallenges {
public:
    static constexpr int SLOTS = 21;

    // Whole days since 2020-01-01 00:00 UTC, the fraction dropped (toward zero).
    static std::int64_t DaysSinceBase(std::chrono::system_clock::time_point utc);
    // Always 0..20: a clock set before 2020 gives a negative day count, which still has a slot.
    static int SlotOfDay(std::int64_t days);
    // The slot's two ids, first id first; every pair of different ids belongs to one slot.
    static std::array<int, 2> IdsOfSlot(int slot);
    // The one slot that holds this pair of ids, in either order; none for anything else.
    static std::optional<int> SlotOfIds(const std::vector<int>& ids);
};

}  // namespace mb
