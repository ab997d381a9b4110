#pragma once
// A booted run on the event screen: the map entered from a run record made here, the screen
// opened through the scene flow, then made to show a chosen event; presses of its choices, the
// Event stream forced to chosen draws, and what each press handed out.
#include "RewardFixture.hpp"

#include <string>
#include <vector>

#include "engine/ui/Button.hpp"
#include "run/EventManager.hpp"

namespace mb::test {

class EventFixture : public RewardFixture {
public:
    static EventManager& Events() { return *EventManager::instance; }

    // Nothing loading, queued or fading: the screen the state names is up.
    static bool Settled() {
        return !Master().isLoading && Master().lockCount == 0 && Master().sceneLoadQueue.empty() &&
               Master().sceneUnloadQueue.empty();
    }

    // A run record in `act` on the map, with `health` of `maxHealth` and `gold` gold.
    void EnterMap(int act = 0, int gold = 200, int playerClass = 0, int health = 50, int maxHealth = 70) {
        SetUpRun(std::vector<std::string>(10, "Slash"));
        GameData& run = SaveLoadManager::Get().gameData;
        run.playerClass = playerClass;
        run.currentAct = act;
        run.maxHp = maxHealth;
        run.currentHp = health;
        run.gold = gold;
        run.mapStateData = MapStateData{5, 6, std::vector<int>{0}};
        Master().StartMap();
        ASSERT_TRUE(game->RunUntil(Settled));
    }

    // The event screen as the map opens it, with its own draw.
    void OpenScreen() {
        Master().StartEvent();
        ASSERT_TRUE(game->RunUntil(Settled));
        ASSERT_NE(EventManager::instance, nullptr);
    }

    // The screen showing `key` in place of what it drew; an open screen is reused.
    void Show(const std::string& key) {
        if (!EventManager::instance) OpenScreen();
        Events().currentEventData = EventManager::eventDictionary.at(key);
        Events().StartEvent(true);
    }

    // A press of choice `button` through the pointer routing; false when it could not be pressed.
    bool PressChoice(int button) { return game->Press("EventButton" + std::to_string(button)); }

    struct Draw {
        int min, max, value;
    };
    // Makes the next Event draws give these values, by trying seeds for the streams.
    static void NextEventDraws(const std::vector<Draw>& draws) {
        RandomManager& random = *RandomManager::instance;
        for (int seed = 0; seed < 100000; ++seed) {
            random.InitializeFromSeed(seed);
            bool fits = true;
            for (const Draw& d : draws)
                fits = fits && random.Range(d.min, d.max, RandomManager::RandomType::Event) == d.value;
            if (fits) {
                random.InitializeFromSeed(seed);
                return;
            }
        }
        FAIL() << "no seed gives these draws";
    }

    // What the loot popup offers now.
    struct Offer {
        int gold = 0;  // 0: no gold slot
        RelicType relic = RelicType::NONE;
        int cards = 0;
        bool leaves = false;
    };
    static Offer Offered() {
        Offer offer;
        if (!Loot().isActivated) return offer;
        if (Loot().goldLootPanel && Loot().goldLootPanel->activeSelf()) offer.gold = Loot().goldAmount;
        offer.relic = Loot().relic1;
        if (Loot().pickCardLootPanel && Loot().pickCardLootPanel->activeSelf())
            offer.cards = static_cast<int>(Pick().cardPickers.size());
        offer.leaves = Loot().changeSceneWhenClosed;
        return offer;
    }

    // Closes the loot popup unclaimed, so the screen under it takes presses again.
    void DismissLoot() {
        if (!Loot().isActivated) return;
        Loot().SetActive(false);
        Pick().ResetCards();
        ASSERT_TRUE(game->RunUntil([] { return Loot().canvasGroup->alpha <= 0; }, 300));
        game->RunFrames(1);
    }

    static bool Greyed(int button) { return Events().IsGreyed(button); }
    static bool Shown(int button) { return Events().IsShown(button); }
    static const std::string& Result(int index) {
        return Events().currentEventData->resultString.at(static_cast<size_t>(index));
    }
};

}  // namespace mb::test
