/*
 * Answers player queries straight from public fields that a test can change at any moment, since
 * no value is cached. The fields are not tied to each other: health may exceed maxHealth.
 */
#pragma once
// The player's counters as a test sets them, standing in for PlayerManager.
#include <functional>

#include "cards/BuffDebuffType.hpp"
#include "core/PlayerView.hpp"

namespace mb::test {

class StubPlayer final : public PlayerView {
public:
    int power = 0;
    int armor = 0;
    int debuffCount = 0;
    int health = 0;
    int maxHealth = 0;
    int fullyBlockedAttackCount = 0;
    // Computes the stacks per status type; while left empty, the query answers 0 instead of
    // calling an empty function, which would throw.
    std::function<int(BuffDebuffType)> statusStacks;
    int auraStacks = 0;
    int uniqueAuraCount = 0;

    bool Exists() const override { return true; }
    int Power() const override { return power; }
    int Armor() const override { return armor; }
    int DebuffCount() const override { return debuffCount; }
    int Health() const override { return health; }
    int MaxHealth() const override { return maxHealth; }
    int FullyBlockedAttackCount() const override { return fullyBlockedAttackCount; }
    int StatusStacks(BuffDebuffType type) const override { return statusStacks ? statusStacks(type) : 0; }
    int AuraStacks() const override { return auraStacks; }
    int UniqueAuraCount() const override { return uniqueAuraCount; }
};

}  // namespace mb::test
