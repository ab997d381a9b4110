#pragma once
// A booted game in a fight of a chosen kind, for the rewards of a won fight and their popups:
// line-ups made here with one weak enemy, the player's relics and curses, the Loot stream's state
// to replay a draw, and the popups' presses through the pointer routing.
#include "../combat/FightFixture.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "cards/CardPicker.hpp"
#include "core/RandomManager.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "relics/Relic.hpp"
#include "run/EncounterManager.hpp"
#include "run/LootManager.hpp"
#include "run/PickCardManager.hpp"
#include "run/PickRelicManager.hpp"

namespace mb::test {

// A line-up of one enemy with 1 health, with the reward settings given as JSON members.
inline std::string RewardLineup(const std::string& type, const std::string& settings = "") {
    return R"({"encounterType": ")" + type + R"(", )" + settings + (settings.empty() ? "" : ", ") +
           R"("enemies": [{"kind": "Scarecrow", "creatureName": "Target", "hpFrom": 1, "position": [460, 430],
             "intents": [{"name": "Poke", "intentionType": "ATTACK",
                          "effects": [{"targetType": "PICKEDTARGET", "effectType": "DAMAGE", "value": "1"}]}]}]})";
}

class RewardFixture : public FightFixture {
public:
    using Type = EncounterManager::EncounterType;

    // Into a fight of this kind, in this act, with a warrior deck of Slashes.
    void StartRewardFight(const std::string& type, int act = 0, const std::string& settings = "") {
        SetUpRun(std::vector<std::string>(10, "Slash"));
        GameData& run = SaveLoadManager::Get().gameData;
        run.currentAct = act;
        run.maxHp = run.currentHp = 70;
        run.mapStateData = MapStateData{5, 6, std::vector<int>{0, 1}};
        RegisterLineupScene("Reward" + type, *engine::ParseJson(RewardLineup(type, settings)),
                            "Reward" + type);
        StartFight("Reward" + type);
    }

    // Plays a Slash on the enemy, which wins the fight.
    void WinByPlay() {
        HandAt(0)->PlayCard(EnemyAt(0));
        ASSERT_TRUE(
            game->RunUntil([] { return GameManager::instance->currentState == GameState::ENDOFCOMBAT; }));
    }

    static EncounterManager& Encounter() { return *EncounterManager::instance; }
    static LootManager& Loot() { return *LootManager::instance; }
    static PickCardManager& Pick() { return *PickCardManager::instance; }
    static PickRelicManager& Choice() { return *PickRelicManager::instance; }
    static MasterManager& Master() { return *MasterManager::instance; }

    // Runs until the loot popup takes claims (open and fully faded in).
    void RunUntilLootOpen() {
        ASSERT_TRUE(game->RunUntil([] { return Loot().isActivated && Loot().canvasGroup->alpha >= 1; }, 300));
    }
    void RunUntilPickOpen() {
        ASSERT_TRUE(game->RunUntil([] { return Pick().isActivated && Pick().canvasGroup->alpha >= 1; }, 300));
    }
    // The scene flow has left the fight for the map.
    bool LeftForMap() const { return Master().currentState == MasterManager::State::MAP; }

    static void Hold(RelicType type) { Player().GainRelic(type, -1); }
    static void HoldCurse(CurseType type) { Player().GainCurse(type, 0); }

    static int InPool(RelicType type) {
        return static_cast<int>(
            std::count(Relic::availableRelics.begin(), Relic::availableRelics.end(), type));
    }

    // Makes the next Loot draw of [min, max) give `value`, by trying seeds for the streams.
    static void NextLootDraw(int min, int max, int value) {
        RandomManager& random = *RandomManager::instance;
        for (int seed = 0; seed < 10000; ++seed) {
            random.InitializeFromSeed(seed);
            if (random.Range(min, max, RandomManager::RandomType::Loot) == value) {
                random.InitializeFromSeed(seed);
                return;
            }
        }
        FAIL() << "no seed draws " << value;
    }

    // The Loot stream as it is now, to replay its next draws after the code under test made them.
    struct LootReplay {
        std::vector<engine::RandomState> saved = RandomManager::instance->randomStateList;
        int Draw(int min, int max) {
            RandomManager& random = *RandomManager::instance;
            std::vector<engine::RandomState> now = random.randomStateList;
            random.randomStateList = saved;
            const int value = random.Range(min, max, RandomManager::RandomType::Loot);
            saved = random.randomStateList;
            random.randomStateList = now;
            return value;
        }
        float Draw(float min, float max) {
            RandomManager& random = *RandomManager::instance;
            std::vector<engine::RandomState> now = random.randomStateList;
            random.randomStateList = saved;
            const float value = random.Range(min, max, RandomManager::RandomType::Loot);
            saved = random.randomStateList;
            random.randomStateList = now;
            return value;
        }
    };

    // The offered widgets' card names, in order.
    static std::vector<std::string> Offered() {
        std::vector<std::string> names;
        for (const engine::Ref<CardPicker>& picker : Pick().cardPickers)
            if (picker) names.push_back(picker->card->name);
        return names;
    }
};

}  // namespace mb::test
