/*
 * The neutral answers: no act, no boss fight, and notices that change nothing.
 */
#include "combat/Encounter.hpp"

namespace mb {

std::optional<int> Encounter::CurrentAct() const {
    return std::nullopt;
}

bool Encounter::IsBossFight() const {
    return false;
}

void Encounter::AddMuggedGold(int) {}

void Encounter::MuggersEscaped() {}

void Encounter::EncounterWon() {}

}  // namespace mb
