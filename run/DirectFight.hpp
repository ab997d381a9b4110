#pragma once
// A fight entered straight from wherever the game is (tests, the simulator), without the map:
// the run's tutorial is over as at any run start, then the scene flow opens the line-up.
#include <string>

namespace mb {

void StartFightDirectly(const std::string& lineupName, bool isBossScene = false);

}  // namespace mb
