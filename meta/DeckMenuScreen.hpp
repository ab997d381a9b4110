#pragma once
// The card grid screen drawn by code: a scrolling grid of card widgets with the counter and a
// close button, the zoom view with the upgrade preview and the keyword rows, and the removal
// confirmation. The main menu builds it into its collection panel; the run's deck button and the
// rest site build it on a canvas of its own.
namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace mb {

class DeckMenuManager;

struct DeckMenuLook {
    bool cardRemoval = false;
    bool upgrades = false;
};

// The screen inside `panel`; the manager sits on the group's object, a full-screen layer that
// also holds the zoom view and the confirmation. The layer is hidden until the grid opens.
DeckMenuManager* BuildDeckMenu(engine::CanvasGroup& group, engine::GameObject& panel, DeckMenuLook look);
// The whole screen on a canvas of its own above the site's screen, in the scene being built or the
// active scene.
DeckMenuManager* BuildDeckMenuScreen(DeckMenuLook look);

}  // namespace mb
