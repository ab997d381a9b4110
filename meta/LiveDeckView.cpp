/*
 * Opens deck grids built by BuildDeckMenuScreen, keeping the viewing one for reuse and handing the
 * removal one to its caller.
 */
#include "meta/LiveDeckView.hpp"

#include "engine/GameObject.hpp"
#include "meta/DeckMenuManager.hpp"
#include "meta/DeckMenuScreen.hpp"

namespace mb {

void LiveDeckView::Open() {
    // Built only when no live grid is held; the library is filled anew on each opening.
    if (!deckView_) deckView_ = engine::Ref<DeckMenuManager>(BuildDeckMenuScreen({.cardRemoval = false}));
    deckView_->InitializeLibrary();
}

engine::Ref<engine::GameObject> LiveDeckView::Build() {
    return engine::Ref<engine::GameObject>(&BuildDeckMenuScreen({.cardRemoval = true})->gameObject());
}

void LiveDeckView::Open(engine::GameObject& grid) {
    if (auto* menu = grid.GetComponent<DeckMenuManager>()) menu->InitializeLibrary();
}

}  // namespace mb
