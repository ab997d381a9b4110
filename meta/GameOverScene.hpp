#pragma once
// The "GameOverScene": the game-over screen, built from code: the score, the experience bar with
// its level, the advertisement offer, the row of unlocked cards and the exit button, all wired to
// the scene's GameOverManager. The scene manager owns what it builds.
#include <string_view>

namespace engine {
class GameObject;
}

namespace mb {

inline constexpr std::string_view kGameOverSceneName = "GameOverScene";

// Registers the builder under "GameOverScene", replacing any stand-in of that name.
void RegisterGameOverScene();

// An unlocked card's widget (UnlockedCardView) in this screen's look, centred in `parent` and
// hidden until it shows a card; the main menu's reward card view uses the same.
engine::GameObject* BuildUnlockedCard(engine::GameObject* parent);

}  // namespace mb
