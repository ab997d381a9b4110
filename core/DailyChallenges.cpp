/*
 * Turns a moment into a day count, the count into a slot and the slot into two ids, and searches
 * back from ids to their slot. Nothing here keeps changing state.
 */
#include "core/DailyChallenges.hpp"

#include <stdexcept>
#include <string>

namespace mb {
namespace {
// These are the 21 unordered pairs of the ids 1 to 7 (7 * 6 / 2), each written once. SlotOfIds
// returns the first match, so a repeated pair would hide its later slot.
constexpr std::array<std::array<int, 2>, DailyChallenges::SLOTS> kSlotIds = {{
    {1, 2}, {3, 4}, {5, 6}, {1, 7}, {2, 3}, {4, 5}, {6, 7},  //
    {1, 3}, {2, 4}, {3, 5}, {5, 7}, {1, 4}, {2, 5}, {3, 6},  //
    {4, 7}, {1, 5}, {2, 6}, {3, 7}, {1, 6}, {2, 7}, {4, 6},
}};
}  // namespace

std::int64_t DailyChallenges::DaysSinceBase(std::chrono::system_clock::time_point utc) {
    using namespace std::chrono;
    const sys_days base = year{2020} / January / 1;
    // Integer division of the seconds truncates toward zero, as dropping the fraction does.
    return duration_cast<seconds>(utc - base).count() / (24 * 60 * 60);
}

int DailyChallenges::SlotOfDay(std::int64_t days) {
    // In C++ the remainder takes the sign of the dividend: day -1 gives -1, then -1 + 21 = 20. The
    // outer remainder brings day 22 back from 1 + 21 to 1.
    return static_cast<int>(((days % SLOTS) + SLOTS) % SLOTS);
}

std::array<int, 2> DailyChallenges::IdsOfSlot(int slot) {
    if (slot < 0 || slot >= SLOTS)
        throw std::out_of_range("DailyChallenges: no slot " + std::to_string(slot));
    return kSlotIds[static_cast<size_t>(slot)];
}

std::optional<int> DailyChallenges::SlotOfIds(const std::vector<int>& ids) {
    if (ids.size() != 2) return std::nullopt;
    for (int slot = 0; slot < SLOTS; ++slot) {
        const std::array<int, 2>& pair = kSlotIds[static_cast<size_t>(slot)];
        if ((pair[0] == ids[0] && pair[1] == ids[1]) || (pair[0] == ids[1] && pair[1] == ids[0])) return slot;
    }
    return std::nullopt;
}

}  // namespace mb
