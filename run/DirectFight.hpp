#pragma once
// A fight entered straight from wherever the game is (tests, the simulator), without the map:
// the run's tutorial is over as at any run start, then the scene flow opens the line-up. The
// tutorial's own line-up is the exception: a store that has not finished the tutorial plays it
// there, with the tutorial's hands.
#include <string>
#include <string_view>

namespace mb {

inline constexpr std::string_view kTutorialLineup = "Tutorial";

void StartFightDirectly(const std::string& lineupName, bool isBossScene = false);

}  // namespace mb
