#pragma once
// CardGrid: what a card widget asks of the card grid screen and the main menu when its card is
// upgraded for good: the upgrade button's state, the grid's own bookkeeping and the upgrade-point
// counters. The menus answer once they exist; until then nothing answers.
#include <memory>

#include "core/Seam.hpp"

namespace mb {

class CardGrid : public Seam<CardGrid> {
public:
    virtual ~CardGrid() = default;

    // Hides the panel that holds the upgrade button.
    virtual void HideUpgradeButton();
    // DeckMenuManager.CardUpgraded(shopIndex).
    virtual void CardUpgraded(int shopIndex);
    virtual void DisableUpgradeButton();
    // The main menu's upgrade notification and the grid's upgrade-point text.
    virtual void UpgradePointsChanged();
};

}  // namespace mb
