#pragma once
// LiveDeckView: the card grid screen's answer to the run's deck button and to the rest site. The
// deck button's grid is built on first use in the screen in front and goes with it; the rest
// site's grid, with removal on, is built with the site's scene. Installed at boot.
#include "cards/CardRemoval.hpp"
#include "combat/DeckView.hpp"
#include "engine/Object.hpp"

namespace mb {

class DeckMenuManager;

class LiveDeckView final : public DeckView, public CardRemoval {
public:
    void Open() override;
    engine::Ref<engine::GameObject> Build() override;
    void Open(engine::GameObject& grid) override;

private:
    engine::Ref<DeckMenuManager> deckView_;
};

}  // namespace mb
