#include "combat/DeckView.hpp"

namespace mb {

void DeckView::Open() {}

DeckView& DeckView::Current() {
    static DeckView absent;
    return current ? *current : absent;
}

void DeckView::Install(std::shared_ptr<DeckView> deckView) {
    current = std::move(deckView);
}

}  // namespace mb
