#pragma once
// The base scene: the application core's managers and the screen fade, built from code and the
// settings in content/Scenes/BaseScene.json. It stays loaded for the whole life of the game.
#include <string_view>

namespace mb {

inline constexpr std::string_view kBaseSceneName = "BaseScene";

// Registers the base scene's builder. Loading it throws a ContentError naming the file and
// field when its settings are broken.
void RegisterBaseScene();

}  // namespace mb
