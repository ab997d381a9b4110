#pragma once
// EncounterManager: the reward settings of one fight line-up, made in the line-up scene, and the
// fight's tally of mugged gold. One per line-up scene, reached through `instance`; its won-fight
// handling (rewards, the way back to the map) comes with the map.
#include <string>
#include <string_view>

#include "cards/Deck.hpp"
#include "core/EnumNames.hpp"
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
};

}  // namespace mb
