// The bot in the shop and in the treasure room.
#include "app/sim/RunBot.hpp"

#include <vector>

#include "combat/PlayerManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSystem.hpp"
#include "run/ShopManager.hpp"
#include "run/TreasureManager.hpp"

namespace mb::sim {
namespace {
// The plate a price label sits on is what buys the good.
engine::GameObject* BuyButtonOf(const engine::Ref<engine::Text>& price) {
    return price ? price->gameObject().parent() : nullptr;
}
}  // namespace

// One good it can afford at a time, chosen by its generator, until none is left; then it leaves.
void RunBot::ActInShop() {
    const ShopManager& shop = *ShopManager::instance;
    const int gold = PlayerManager::instance ? PlayerManager::instance->goldAmount : 0;
    std::vector<engine::GameObject*> affordable;
    for (size_t i = 0; i < shop.cardPrices.size(); ++i)
        if (shop.cardPrices[i] >= 0 && shop.cardPrices[i] <= gold)
            if (engine::GameObject* button = BuyButtonOf(shop.cardPriceTexts[i]))
                affordable.push_back(button);
    for (size_t i = 0; i < shop.relicPrices.size(); ++i)
        if (shop.relics[i] != RelicType::NONE && shop.relicPrices[i] >= 0 && shop.relicPrices[i] <= gold)
            if (engine::GameObject* button = BuyButtonOf(shop.relicPriceTexts[i]))
                affordable.push_back(button);
    if (affordable.empty()) {
        if (!Press("ReturnToMapButton")) fault_ = "shop: cannot leave";
        return;
    }
    if (!Press(*affordable[static_cast<size_t>(Draw(static_cast<int>(affordable.size())))]))
        fault_ = "shop: cannot press an affordable good";
}

// A tap on the chest once it can be opened; the rewards it shows are taken like any others.
void RunBot::ActInTreasure() {
    const TreasureManager& treasure = *TreasureManager::instance;
    if (!treasure.isClickable || treasure.lootOpened) return;
    const engine::Vec2 at = engine::UiSystem::ScreenCenterOf(treasure.gameObject());
    engine::Input::QueuePointerMove(at);
    engine::Input::QueueButton(0, true);
    engine::Input::QueueButton(0, false);
    pause_ = PAUSE;
}

}  // namespace mb::sim
