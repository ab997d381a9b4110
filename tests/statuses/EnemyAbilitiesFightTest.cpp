// The enemies' abilities in a real fight: the turn machine posts the events and the board's queue
// resolves what the statuses queued.
#include "../combat/FightFixture.hpp"

namespace mb::test {
namespace {

using T = BuffDebuffType;
using Event = ObserverManager::EventType;

class EnemyAbilitiesInAFight : public FightFixture {
protected:
    void EndTurn() {
        ASSERT_TRUE(game->Press("EndTurnButton"));
        ASSERT_TRUE(game->RunUntil([this] { return Idle(GameState::PLAYERTURN); }));
    }
};

TEST_F(EnemyAbilitiesInAFight, ExplodeBlastsThePlayerAndKillsItsOwnerBeforeTheEnemiesAct) {
    SetUpRun(std::vector<std::string>(10, "Slash"));
    SaveLoadManager::Get().gameData.maxHp = SaveLoadManager::Get().gameData.currentHp = 300;
    StartFight("TwoEnemies");
    const engine::Ref<Enemy> left(EnemyAt(0));
    left->ApplyBuffDebuff(T::EXPLODE, 1);
    EndTurn();
    // 100 from the blast and 2 from the one enemy left to act.
    EXPECT_EQ(Player().currentHealth, 300 - 100 - 2);
    EXPECT_TRUE(left == nullptr || left->isDead);
    ASSERT_EQ(Board().enemyList.size(), 1u);
    EXPECT_EQ(EnemyAt(0)->creatureName, "Right");
}

TEST_F(EnemyAbilitiesInAFight, CautionArmoursThePlayerThroughTheEnemyTurnAndAnEnemyForItsOwnTurn) {
    SetUpRun(std::vector<std::string>(10, "Slash"));
    StartFight("TwoEnemies");
    Player().ApplyBuffDebuff(T::CAUTION, 5);
    Enemy* left = EnemyAt(0);
    left->ApplyBuffDebuff(T::CAUTION, 3);
    EndTurn();
    // The player's armour took both pokes.
    EXPECT_EQ(Player().currentHealth, 70);
    EXPECT_EQ(Player().currentArmor, 0);  // gone again at its own turn start
    EXPECT_EQ(left->currentArmor, 3);     // kept through the player's turn, lost at the next enemy turn end
}

TEST_F(EnemyAbilitiesInAFight, MinionsDieWithTheirSummonerAndTheFightIsWon) {
    SetUpRun(std::vector<std::string>(10, "Slash"));
    Listen({Event::ONENEMYDEATH, Event::ENDOFCOMBAT});
    StartFight("TwoEnemies");
    Enemy* summoner = EnemyAt(0);
    const engine::Ref<Enemy> minion(EnemyAt(1));
    minion->summonerId = summoner->id;
    minion->ApplyBuffDebuff(T::MINION, 0);
    game->RunFrames(1);
    summoner->LoseHealth(100, &Player(), true, false);
    ASSERT_NE(minion, nullptr);
    EXPECT_TRUE(minion->isDead);
    EXPECT_EQ(minion->currentHealth, 30);  // died without being hurt
    RunUntilSettled();
    EXPECT_EQ(Keys(), (std::vector<std::string>{"ONENEMYDEATH", "ONENEMYDEATH", "ENDOFCOMBAT"}));
}

}  // namespace
}  // namespace mb::test
