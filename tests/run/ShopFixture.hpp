#pragma once
// A booted run on the map that opens the shop or the treasure room through the scene flow with
// its streams seeded as a node press would, and reads back what the site offers.
#include "EventFixture.hpp"

#include <string>
#include <vector>

#include "cards/Deck.hpp"
#include "engine/Input.hpp"
#include "engine/ui/UiSystem.hpp"
#include "run/ShopManager.hpp"
#include "run/TreasureManager.hpp"

namespace mb::test {

class ShopFixture : public EventFixture {
public:
    static ShopManager& Shop() { return *ShopManager::instance; }
    static TreasureManager& Treasure() { return *TreasureManager::instance; }

    struct Goods {
        std::vector<std::string> cards;
        std::vector<int> cardPrices;
        std::vector<RelicType> relics;
        std::vector<int> relicPrices;
        bool operator==(const Goods&) const = default;
    };
    static Goods Stock() {
        Goods goods;
        for (size_t i = 0; i < Shop().cardPickers.size(); ++i) {
            const CardPicker* picker = Shop().cardPickers[i].get();
            goods.cards.push_back(picker && picker->card ? picker->card->name : "");
            goods.cardPrices.push_back(Shop().cardPrices[i]);
        }
        for (size_t i = 0; i < Shop().relics.size(); ++i) {
            goods.relics.push_back(Shop().relics[i]);
            goods.relicPrices.push_back(Shop().relicPrices[i]);
        }
        return goods;
    }

    // A fresh game on the main menu: what a run held is gone.
    void Restart() {
        game.reset();
        SetUp();
    }

    // The streams as the press of a node with this seed leaves them.
    static void Seed(int seed) { RandomManager::instance->InitializeFromSeed(seed); }

    void OpenShop(int seed) {
        Seed(seed);
        Master().StartShop();
        ASSERT_TRUE(game->RunUntil([] { return Settled() && ShopManager::instance; }));
        game->RunFrames(1);
    }
    // Leaves the shop by its button and waits for the map.
    void LeaveShop() {
        ASSERT_TRUE(game->Press("ReturnToMapButton"));
        ASSERT_TRUE(
            game->RunUntil([] { return Settled() && Master().currentState == MasterManager::State::MAP; }));
    }

    // Into the treasure room; it has run its first step when this returns.
    void OpenTreasure(int seed) {
        Seed(seed);
        Master().StartTreasure();
        ASSERT_TRUE(game->RunUntil([] { return TreasureManager::instance != nullptr; }));
        game->RunFrames(1);
    }
    // A tap on the chest, as a finger would give it.
    void TapChest() {
        const engine::Vec2 at = engine::UiSystem::ScreenCenterOf(Treasure().gameObject());
        game->Tap(at.x, at.y);
    }
    // Waits out the first second, taps, and waits for the loot popup.
    void OpenChest() {
        ASSERT_TRUE(game->RunUntil([] { return Treasure().isClickable; }, 120));
        TapChest();
        RunUntilLootOpen();
    }
    // Closes the loot popup unclaimed, which ends the room.
    void LeaveTreasure() {
        Loot().SetActive(false);
        ASSERT_TRUE(
            game->RunUntil([] { return Settled() && Master().currentState == MasterManager::State::MAP; }));
    }
};

}  // namespace mb::test
