/*
 * Answers fight queries from plain public fields and records the requests made of it, with no
 * fight logic in between. A test sets the fields, runs the code under test, then reads the
 * counters and the panel list. Nothing resets the records, so they add up over the life of the
 * object.
 */
#pragma once
// A fight whose answers a test sets and whose requests it counts, standing in for the board.
#include <functional>
#include <utility>
#include <vector>

#include "core/FightView.hpp"

namespace mb::test {

class StubFight final : public FightView {
public:
    // A fight exists by default but is not running and is nobody's turn, so a test must switch on
    // the phase it needs.
    bool exists = true;
    bool running = false;
    bool playerTurn = false;
    bool enemyTurn = false;
    bool balanced = false;
    std::vector<engine::Ref<Character>> enemies;
    int handSize = 0;
    int livingArmorUsage = 0;
    int depleteCount = 0;
    // Independent of the enemies list: adding two enemies there still leaves EnemyCount() at 0
    // until this is set too.
    int enemyCount = 0;
    int totalUniqueDebuffs = 0;
    int numberOfMulticasts = 0;
    int turnCount = 0;

    int takeDamageAnimations = 0;
    int shieldDamageAnimations = 0;
    int armorUsed = 0;
    // Each zoom panel shown: the owner and the status.
    std::vector<std::pair<Character*, CharacterBuffDebuff*>> zoomPanels;

    bool Exists() const override { return exists; }
    bool IsRunning() const override { return running; }
    bool IsPlayerTurn() const override { return playerTurn; }
    bool IsEnemyTurn() const override { return enemyTurn; }
    std::vector<engine::Ref<Character>> Enemies() const override { return enemies; }
    bool IsBalanced() const override { return balanced; }
    int HandSize() const override { return handSize; }
    int LivingArmorUsage() const override { return livingArmorUsage; }
    int DepleteCount() const override { return depleteCount; }
    int EnemyCount() const override { return enemyCount; }
    int TotalUniqueDebuffs() const override { return totalUniqueDebuffs; }
    int NumberOfMulticasts() const override { return numberOfMulticasts; }
    int TurnCount() const override { return turnCount; }
    void PlayTakeDamageAnimation() override { ++takeDamageAnimations; }
    void PlayTakeShieldDamageAnimation() override { ++shieldDamageAnimations; }
    // Sums amounts rather than calls: requests of 3 and 4 leave armorUsed at 7.
    void AddTotalArmorUsed(int amount) override { armorUsed += amount; }
    void ShowBuffDebuffZoomPanel(Character& owner, CharacterBuffDebuff& status) override {
        // Keeps only addresses, so both objects must still be alive if a test looks through them.
        zoomPanels.emplace_back(&owner, &status);
    }
};

}  // namespace mb::test
