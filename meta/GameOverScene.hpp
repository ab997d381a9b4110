#pragma once
// The "GameOverScene": the game-over screen, built from code: the score, the experience bar with
// its level, the advertisement offer, the row of unlocked cards and the exit button, all wired to
// the scene's GameOverManager. The scene manager owns what it builds.
#include <string_view>

namespace mb {

inline constexpr std::string_view kGameOverSceneName = "GameOverScene";

// Registers the builder under "GameOverScene", replacing any stand-in of that name.
void RegisterGameOverScene();

}  // namespace mb
