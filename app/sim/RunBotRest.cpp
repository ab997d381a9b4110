#include <string>
#include <vector>

#include "app/sim/BotUi.hpp"
#include "app/sim/RunBot.hpp"
#include "cards/CardPicker.hpp"
#include "combat/PlayerManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "meta/DeckMenuManager.hpp"
#include "run/RestManager.hpp"

namespace mb::sim {

// The rest site as a player takes it: now and then a look through the deck first, removing a card
// while the price is within reach (the first is free), then a rest, the heal when low on health.
// The grid fills one place per frame and fades in, so the bot waits until it stands still.
void RunBot::ActInRest() {
    const RestManager* rest = RestManager::instance.get();
    const PlayerManager* player = PlayerManager::instance.get();
    if (!rest || !player) return;
    DeckMenuManager* grid = rest->deckMenu ? rest->deckMenu->GetComponent<DeckMenuManager>() : nullptr;
    if (grid && grid->gameObject().activeInHierarchy()) {
        if (grid->cardRemovePanel && grid->cardRemovePanel->activeInHierarchy()) {
            engine::Button* yes = grid->cardRemoveYesButton.get();
            if (yes && yes->interactable) {
                Press(yes->gameObject());
            } else if (engine::GameObject* no = FindBelow(*grid->cardRemovePanel, "CardRemoveNoButton")) {
                Press(*no);
            }
            return;
        }
        if (!grid->IsFilled() || !grid->canvasGroup || grid->canvasGroup->alpha < 1) return;
        const int cost = grid->cardRemoveCost;
        const bool remove = cost == 0 || (cost <= 200 && player->GetGoldAmount() >= cost && Draw(3) == 0);
        std::vector<engine::GameObject*> shown;
        for (const engine::Ref<CardPicker>& place : grid->cardPickerArray)
            if (place && place->gameObject().activeInHierarchy())
                if (engine::GameObject* face = FindBelow(place->gameObject(), "Press")) shown.push_back(face);
        // Only what shows in the grid's window can be pressed; the first one that can after the drawn one.
        if (remove && shown.size() > 5) {
            const size_t first = static_cast<size_t>(Draw(static_cast<int>(shown.size())));
            for (size_t i = 0; i < shown.size(); ++i)
                if (Press(*shown[(first + i) % shown.size()])) return;
        }
        if (engine::GameObject* close = FindBelow(grid->gameObject(), "DeckMenuCloseButton")) Press(*close);
        return;
    }
    // A grid never opened on this visit has no counts yet.
    if (grid && grid->cardCount.empty() && Draw(2) == 0) {
        Press("MeditateButton");
        return;
    }
    const bool low = player->GetCurrentHealth() * 2 < player->GetMaxHealth();
    const bool raise = rest->maxHpOption && rest->maxHpOption->activeInHierarchy() && !low && Draw(2) == 0;
    Press(raise ? "MaxHpButton" : "HealButton");
}

}  // namespace mb::sim
