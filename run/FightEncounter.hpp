#pragma once
// FightEncounter: the run's answer to the fight's Encounter questions, given by the line-up's
// EncounterManager of the fight that is running (nothing when no line-up is loaded).
#include "combat/Encounter.hpp"

namespace mb {

class FightEncounter final : public Encounter {
public:
    std::optional<int> CurrentAct() const override;
    bool IsBossFight() const override;
    void AddMuggedGold(int gold) override;
    void MuggersEscaped() override;
    void EncounterWon() override;
};

}  // namespace mb
