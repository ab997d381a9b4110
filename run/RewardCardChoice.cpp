/*
 * Passes a card choice's close on to the current PickCardManager, if any.
 */
#include "run/RewardCardChoice.hpp"

#include "run/PickCardManager.hpp"

namespace mb {

void RewardCardChoice::Close() {
    if (PickCardManager* pick = PickCardManager::instance.get()) pick->SetActive(false);
}

}  // namespace mb
