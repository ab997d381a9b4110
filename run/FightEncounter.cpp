/*
 * Passes the fight's questions and reports on to the current EncounterManager. The instance is
 * looked up on every call and never stored, so a line-up that comes or goes is noticed at once.
 */
#include "run/FightEncounter.hpp"

#include "run/EncounterManager.hpp"

namespace mb {

// An empty result means no line-up, which a plain 0 could not tell from an act numbered 0.
std::optional<int> FightEncounter::CurrentAct() const {
    if (const EncounterManager* encounter = EncounterManager::instance.get()) return encounter->currentAct;
    return std::nullopt;
}

bool FightEncounter::IsBossFight() const {
    const EncounterManager* encounter = EncounterManager::instance.get();
    return encounter != nullptr && encounter->encounterType == EncounterManager::EncounterType::BOSS;
}

// Adds to the total, so repeated thefts of 10 and 15 count as 25.
void FightEncounter::AddMuggedGold(int gold) {
    if (EncounterManager* encounter = EncounterManager::instance.get()) encounter->muggedGold += gold;
}

void FightEncounter::MuggersEscaped() {
    if (EncounterManager* encounter = EncounterManager::instance.get()) encounter->muggersEscaped = true;
}

void FightEncounter::EncounterWon() {
    if (EncounterManager* encounter = EncounterManager::instance.get()) encounter->EncounterWon();
}

}  // namespace mb
