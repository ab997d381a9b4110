#include "combat/Encounter.hpp"

namespace mb {

std::optional<int> Encounter::CurrentAct() const {
    return std::nullopt;
}

void Encounter::AddMuggedGold(int) {}

void Encounter::EncounterWon() {}

Encounter& Encounter::Current() {
    static Encounter nothing;
    return current ? *current : nothing;
}

void Encounter::Install(std::shared_ptr<Encounter> encounter) {
    current = std::move(encounter);
}

}  // namespace mb
