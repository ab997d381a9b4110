/*
 * Empty default answers, so an upgrade press needs no grid.
 */
#include "cards/CardGrid.hpp"

namespace mb {

void CardGrid::HideUpgradeButton() {}

void CardGrid::CardUpgraded(int) {}

void CardGrid::DisableUpgradeButton() {}

void CardGrid::UpgradePointsChanged() {}

}  // namespace mb
