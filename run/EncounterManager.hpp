#pragma once
// EncounterManager: the reward settings of one fight line-up, made in the line-up scene, the
// fight's tally of mugged gold, and the end of a won fight: it fills the reward popups, opens them
// after a pause and, once they are closed, returns to the map, starts the next act or ends the run
// after the third act's boss. One per line-up scene, reached through `instance`.
#include <memory>
#include <string>
#include <string_view>

#include "cards/Deck.hpp"
#include "core/EnumNames.hpp"
#include "core/RelicType.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace mb {

class EncounterManager : public engine::Component {
    ENGINE_COMPONENT(EncounterManager)
public:
    enum class EncounterType { NORMAL = 0, ELITE = 1, BOSS = 2, EVENT = 3, FINALACT = 4 };
    static constexpr EnumNames<EncounterType, 5> encounterTypeNames{
        "encounter type", {"NORMAL", "ELITE", "BOSS", "EVENT", "FINALACT"}};

    static inline engine::Ref<EncounterManager> instance;
    // The pause between the won fight and its rewards (or the way back to the map).
    static constexpr float REWARD_DELAY = 0.75f;
    // Set by an event so that the next won fight pays one extra gold reward.
    static inline std::string customCase;

    EncounterType encounterType = EncounterType::NORMAL;
    RarityChances card1RarityChances;
    RarityChances card2RarityChances;
    RarityChances card3RarityChances;
    RarityChances relicRarityChances;
    bool isGettingRelicRewardFromEvent = false;
    bool isRelicRewardRandom = false;
    int relicType = 0;
    bool isGettingGoldReward = false;
    // The extra gold's range: x the minimum, y the maximum (excluded).
    int extraGoldRewardX = 0;
    int extraGoldRewardY = 0;
    int eventGoldAmount = 0;
    int currentAct = 0;
    int muggedGold = 0;
    bool muggersEscaped = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    const engine::MethodTable& Methods() const override;

    // Called by the fight at ENDOFCOMBAT: the gold, the card choice and the relics of the win.
    void EncounterWon();
    void ActivateLootManager();
    void EndEncounter();
    // An offered card drawn with the weights of card slot `cardIndex` (0..2).
    std::shared_ptr<Card> GetCard(int cardIndex, bool useBuildWeights) const;
    // 0 common, 1 uncommon, 2 rare, from relicRarityChances on the Loot stream.
    int GetRelicRarity() const;
    RelicType GetRelic() const;
    // A development button's way to see the card choice: no gold, no relic.
    void ShowRewardsForTest();

private:
    void UnlockDifficulty();
    void FillCardChoice() const;
};

}  // namespace mb
