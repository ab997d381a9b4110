#pragma once
// Encounter: what the fight asks of the fight's site in the run (the line-up's EncounterManager):
// its act, keeping the gold that dying enemies carried, and handing out the rewards of a won
// fight. The run answers, through a view installed at boot; without it (and in bare tests)
// nothing answers, so a fight simply ends at ENDOFCOMBAT.
#include <optional>

#include "core/Seam.hpp"

namespace mb {

class Encounter : public Seam<Encounter> {
public:
    virtual ~Encounter() = default;

    // The encounter's act; nullopt without an encounter.
    virtual std::optional<int> CurrentAct() const;
    // Whether the fight is a boss encounter; false without an encounter.
    virtual bool IsBossFight() const;
    virtual void AddMuggedGold(int gold);
    // A mugger got away: the won fight gives no reward.
    virtual void MuggersEscaped();
    virtual void EncounterWon();
};

}  // namespace mb
