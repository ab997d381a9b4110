#include "core/DailyChallenges.hpp"

namespace mb {

void DailyChallenges::InitializeIds() {}

DailyChallenges& DailyChallenges::Current() {
    static DailyChallenges absent;
    return current ? *current : absent;
}

void DailyChallenges::Install(std::shared_ptr<DailyChallenges> dailyChallenges) {
    current = std::move(dailyChallenges);
}

}  // namespace mb
