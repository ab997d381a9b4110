#include "run/FightEncounter.hpp"

#include "run/EncounterManager.hpp"

namespace mb {

std::optional<int> FightEncounter::CurrentAct() const {
    if (const EncounterManager* encounter = EncounterManager::instance.get()) return encounter->currentAct;
    return std::nullopt;
}

void FightEncounter::AddMuggedGold(int gold) {
    if (EncounterManager* encounter = EncounterManager::instance.get()) encounter->muggedGold += gold;
}

void FightEncounter::MuggersEscaped() {
    if (EncounterManager* encounter = EncounterManager::instance.get()) encounter->muggersEscaped = true;
}

// The rewards of a won fight come with the map; until then the fight ends at ENDOFCOMBAT.
void FightEncounter::EncounterWon() {}

}  // namespace mb
