// The warlock's and the paladin's statuses in a real fight: the turn machine posts the events and
// the board's queue resolves what the statuses queued.
#include "../combat/FightFixture.hpp"

namespace mb::test {
namespace {

using T = BuffDebuffType;

class PaladinAndWarlockInAFight : public FightFixture {
protected:
    void EndTurn() {
        ASSERT_TRUE(game->Press("EndTurnButton"));
        ASSERT_TRUE(game->RunUntil([this] { return Idle(GameState::PLAYERTURN); }));
    }
};

TEST_F(PaladinAndWarlockInAFight, DiseaseAndPainTickAtTheTurnEndAndCrippledBluntsABlowForOneTurn) {
    SetUpRun(std::vector<std::string>(10, "Slash"));
    StartFight("TwoEnemies");
    Enemy* left = EnemyAt(0);
    Enemy* right = EnemyAt(1);
    left->ApplyBuffDebuff(T::DISEASE, 5);
    game->RunFrames(1);
    // The first run shows the poison cloud over the diseased enemy.
    EXPECT_NE(engine::SceneManager::GetActiveScene()->Find("PoisonCloudEffect"), nullptr);
    left->ApplyBuffDebuff(T::PAIN, 10);
    right->ApplyBuffDebuff(T::CRIPPLED, 2);
    EndTurn();
    EXPECT_EQ(left->currentHealth, 30 - 5 - 4);
    EXPECT_EQ(left->GetBuffDebuffFromType(T::PAIN)->X, 6);
    EXPECT_EQ(left->GetBuffDebuffFromType(T::DISEASE)->X, 5);
    // Only the left enemy's poke landed; the crippling wore off at the player's turn start.
    EXPECT_EQ(Player().currentHealth, 68);
    EXPECT_EQ(right->GetBuffDebuffFromType(T::CRIPPLED), nullptr);
}

TEST_F(PaladinAndWarlockInAFight, DivineInterventionSavesThePlayerFromALethalBlowInTheEnemyTurn) {
    SetUpRun(std::vector<std::string>(10, "Slash"));
    StartFight("TwoEnemies");
    const T auras[] = {T::HEALAURA, T::AVENGERAURA, T::WISDOMAURA, T::MIGHTAURA, T::HOLYAURA, T::ENERGYAURA};
    for (const T aura : auras)
        Player().ApplyBuffDebuff(aura, 1);
    Player().ApplyBuffDebuff(T::DIVINEINTERVENTION, 1);
    Player().currentHealth = 1;
    EndTurn();
    // Healed to 2 by the heal aura, knocked to 0 by the first poke, rescued with half of 70, and
    // invincible against the second poke.
    EXPECT_EQ(Player().currentHealth, 35);
    EXPECT_FALSE(Player().isDead);
    EXPECT_EQ(Player().GetBuffDebuffFromType(T::DIVINEINTERVENTION), nullptr);
    for (const T aura : auras)
        EXPECT_EQ(Player().GetBuffDebuffFromType(aura), nullptr);
}

}  // namespace
}  // namespace mb::test
