#pragma once
// Registers the game's scenes and loads its base scene.
#include <string>

namespace mb {

bool BootGame(std::string& error);

}  // namespace mb
