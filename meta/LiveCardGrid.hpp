#pragma once
// LiveCardGrid: the card grid screen's and the main menu's answer to a card widget's permanent
// upgrade, through their single instances. Installed at boot.
#include "cards/CardGrid.hpp"

namespace mb {

class LiveCardGrid final : public CardGrid {
public:
    void HideUpgradeButton() override;
    void CardUpgraded(int shopIndex) override;
    void DisableUpgradeButton() override;
    void UpgradePointsChanged() override;
};

}  // namespace mb
