#pragma once
// The main menu's achievements panel and its reward card view, built from code into the menu's
// canvas: one row per achievement with its reward card, and the view that shows a claimed card.
// Both start hidden; the menu fades them in and out. The menu scene owns what it builds.
namespace engine {
class GameObject;
}

namespace mb {

class MainMenuManager;

// Builds both panels under `root` and wires the menu's panels, card view and the lists of
// achievements and reward cards (the same pairs as the rows).
void BuildAchievementPanels(engine::GameObject* root, MainMenuManager& menu);

}  // namespace mb
