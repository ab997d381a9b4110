/*
 * Forwards a card upgrade's effects to the deck menu and the main menu, looking up each instance
 * at the time of the call and skipping one that is absent.
 */
#include "meta/LiveCardGrid.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "meta/DeckMenuManager.hpp"
#include "meta/MainMenuManager.hpp"

namespace mb {
namespace {
engine::Button* UpgradeButton() {
    DeckMenuManager* menu = DeckMenuManager::instance.get();
    return menu ? menu->upgradeButton.get() : nullptr;
}
}  // namespace

void LiveCardGrid::HideUpgradeButton() {
    // Hides the button's parent, so whatever else sits in that holder disappears with it.
    if (engine::Button* button = UpgradeButton())
        if (engine::GameObject* holder = button->gameObject().parent()) holder->SetActive(false);
}

void LiveCardGrid::CardUpgraded(int shopIndex) {
    if (DeckMenuManager* menu = DeckMenuManager::instance.get()) menu->CardUpgraded(shopIndex);
}

void LiveCardGrid::DisableUpgradeButton() {
    if (engine::Button* button = UpgradeButton()) button->interactable = false;
}

void LiveCardGrid::UpgradePointsChanged() {
    // The two menus are checked separately, since either may exist alone.
    if (MainMenuManager* menu = MainMenuManager::instance.get()) menu->UpdateUpgradeNotification();
    if (DeckMenuManager* menu = DeckMenuManager::instance.get()) menu->UpdateUgradePointsText();
}

}  // namespace mb
