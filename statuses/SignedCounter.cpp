#include "statuses/SignedCounter.hpp"

#include "combat/Character.hpp"

namespace mb {

void SignedCounter::UpdateText() {
    // Hiding is for a counter on an object of its own, never the combatant itself.
    const bool ownObject = !character || &character->gameObject() != &gameObject();
    if (ownObject) gameObject().SetActive(X != 0);
    if (X == 0 || !xText) return;
    const engine::Color wanted = X < 0 ? negativeColor : positiveColor;
    if (xText->color != wanted) xText->color = wanted;
}

}  // namespace mb
