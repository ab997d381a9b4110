#include "core/DailyChallenges.hpp"

namespace mb {

void DailyChallenges::InitializeIds() {}

}  // namespace mb
